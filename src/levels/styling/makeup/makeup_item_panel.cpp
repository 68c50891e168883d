/*
 * Builds the thumbnails of all nine slots once, hidden, on one scrolling list, where the slots lie
 * over each other in nearly the same places. Offering a slot therefore hides everything, brings
 * the panel in if need be, shows that slot and then calls back. For the same reason the search for
 * a pressed thumbnail skips the hidden ones.
 */
#include "levels/styling/makeup/makeup_item_panel.h"

#include <algorithm>
#include <array>

#include "engine/actions.h"
#include "engine/text.h"

namespace velmaris {
namespace {

struct ItemKind {
  int number;  // of its unlock counter
  MakeupSlot slot;
  const char* thumbnails;
  float firstY;
  float spacing;
};

constexpr std::array<ItemKind, 9> kKinds{{
    {1, MakeupSlot::Hair, "makeup_hair_panel_%d.png", 70, 155},
    {2, MakeupSlot::EyeLens, "makeup_eyeball_panel_%d.png", 80, 150},
    {3, MakeupSlot::Eyeshadow, "makeup_eyeshadow_panel_%d.png", 80, 150},
    {4, MakeupSlot::Eyelash, "makeup_panel_eyelash%d.png", 80, 150},
    {5, MakeupSlot::Blush, "makeup_blush_panel_%d.png", 80, 150},
    {6, MakeupSlot::Lipstick, "makeup_lipsh_panel_%d.png", 80, 150},
    {7, MakeupSlot::Necklace, "makeup_neckless_panel_%d.png", 63, 153},
    {8, MakeupSlot::Earring, "makeup_earring_panel_%d.png", 63, 153},
    {9, MakeupSlot::Crown, "makeup_thumbcrown_%d.png", 63, 153},
}};
constexpr int kItems = 10;
// Items 1 to 8 are handed to the unlock, 9 and 10 are not.
constexpr int kFirstFreeItem = 9;
// Must hold the farthest thumbnail: the tenth hair item lies at 70 + 9 * 155 = 1465.
constexpr float kListHeight = 1550;
constexpr Vec2 kIn{700, 560};
constexpr Vec2 kOut{1200, 560};

}  // namespace

MakeupItemPanel::MakeupItemPanel(Node& level, RewardedUnlock& unlock)
    : panel_(addSprite(level, "makeup_sidepanel.png", {.at = kOut, .z = 4})),
      list_(panel_.add<ScrollView>(
          {.at = {10, 10}}, Size{panel_.size().width, panel_.size().height - 20}, kListHeight)) {
  for (const ItemKind& kind : kKinds) {
    for (int item = 1; item <= kItems; ++item) {
      const Vec2 at{list_.size().width / 2,
                    kind.firstY + kind.spacing * static_cast<float>(item - 1)};
      Sprite& sprite =
          addSprite(list_.content(), numbered(kind.thumbnails, item), {.at = at, .hidden = true});
      if (item < kFirstFreeItem) unlock.lock(sprite, {"MakeupViewKey%d", kind.number});
      thumbnails_.push_back({kind.slot, item, &sprite});
    }
  }
}

void MakeupItemPanel::offer(MakeupSlot slot, const std::function<void()>& shown) {
  list_.setOffset(list_.topOffset());
  HideAllSidePanelItem();
  // A panel that is not exactly at kIn, even one halfway there, gets the slide; one in place just
  // pauses briefly between the two sets of items.
  const Action arrive = panel_.position() == kIn ? delay(0.1F) : moveTo(0.5F, kIn);
  panel_.run(sequence(arrive, call([this, slot] { ShowSidePanelItem(slot); }), call(shown)));
}

void MakeupItemPanel::slideOut() const {
  if (panel_.position() == kIn) panel_.run(moveTo(0.5F, kOut));
  HideAllSidePanelItem();
}

void MakeupItemPanel::ShowSidePanelItem(MakeupSlot slot) const {
  for (const Thumbnail& thumbnail : thumbnails_) {
    thumbnail.sprite->setVisible(thumbnail.slot == slot);
  }
  list_.scrollTo(1, 0);
}

void MakeupItemPanel::HideAllSidePanelItem() const {
  for (const Thumbnail& thumbnail : thumbnails_) thumbnail.sprite->hide();
}

const MakeupItemPanel::Thumbnail* MakeupItemPanel::thumbnailUnder(const Touch& touch) const {
  // Thumbnails scrolled out of the list's window keep their places, so a touch outside the window
  // has to be turned away first.
  if (!list_.isUnder(touch)) return nullptr;
  const auto found = std::ranges::find_if(thumbnails_, [&touch](const Thumbnail& thumbnail) {
    return thumbnail.sprite->isVisible() && thumbnail.sprite->isUnder(touch);
  });
  // The pointer stays good as long as the panel lives, since thumbnails_ grows in the constructor
  // alone.
  return found != thumbnails_.end() ? &*found : nullptr;
}

}  // namespace velmaris
