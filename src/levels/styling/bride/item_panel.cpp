/*
 * Shows the thumbnails of one category at a time and reports which item was tapped. All thumbnails
 * are made at the start and hidden by scale; the current category and the arrows' page decide
 * which of them slide in. The records say which item is worn, and that one sways and makes the
 * done button appear. The caller gets the item's number and learns through pressDone() when the
 * choice is finished.
 */
#include "levels/styling/bride/item_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/text.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

using enum BrideItemCategory;

constexpr std::array<std::pair<BrideItemCategory, const char*>, 8> kThumbnails{{
    {Hair, "makeup_hair_panel_%d.png"},
    {Dress, "dv_char_dress_thumb_%d.png"},
    {Earring, "makeup_earring_panel_%d.png"},
    {Necklace, "makeup_neckless_panel_%d.png"},
    {Bracelet, "dresup_thumbbracelet_%d.png"},
    {Crown, "makeup_thumbcrown_%d.png"},
    {Flower, "dv_char_flower_thumb_%d.png"},
    {Shoes, "dv_char_shoes_thumb_%d.png"},
}};
// Ten items at four to a page fill three pages with 4, 4 and 2, so kPages must change along with
// either number.
constexpr int kItems = 10;
constexpr int kFreeItems = 2;
constexpr int kPerPage = 4;
constexpr int kPages = 3;
constexpr Vec2 kOffScreen{768, 0};
constexpr float kDoneScale = 0.7F;

// Items count from 1 and the slots repeat on each page: item 6 gives (6 - 1) % 4 = 1, so it stands
// at 725 - 147 = 578.
Vec2 homeOf(int item) { return {710, 725 - 147 * static_cast<float>((item - 1) % kPerPage)}; }

}  // namespace

BrideItemPanel::BrideItemPanel(Level& level, RewardedUnlock& unlock)
    : level_(level),
      unlock_(unlock),
      layer_(addLayer(level, {.at = kOffScreen, .z = 5})),
      arrows_(addTrayArrows(layer_, {720, 830}, {720, 165}, kPages, 6)),
      done_(addSprite(layer_, "cv_done_button.png",
                      {.at = {641, 822}, .z = 6, .scale = kDoneScale, .opacity = 0})) {
  addSprite(layer_, "makeup_sidepanel.png", {.at = {700, 500}});
  for (const auto& [category, picture] : kThumbnails) {
    for (int item = 1; item <= kItems; ++item) {
      Sprite& sprite =
          addSprite(layer_, numbered(picture, item), {.at = homeOf(item), .z = 4, .scale = 0});
      // Items 1 and 2 are free, while 3 to 10 are registered with a key that carries their
      // category's number.
      if (item > kFreeItems) unlock_.lock(sprite, {"DressupKey%d", static_cast<int>(category)});
      thumbnails_[category].push_back(&sprite);
    }
  }
}

// Takes the item's number within the whole category, from 1 to 10, not its slot on the page. Any
// other number makes at() throw.
Sprite& BrideItemPanel::thumbnail(int item) const {
  return *thumbnails_.at(category_).at(static_cast<std::size_t>(item - 1));
}

void BrideItemPanel::ShowSidePanelItem(BrideItemCategory category) {
  // Must run before category_ changes, or the old category's thumbnails would stay on the panel.
  HideSideItems();
  category_ = category;
  arrows_.setPage(0);
  layer_.run(easeOut(0.5F, moveTo(0.5F, {0, 0})));
  // The thumbnails wait for the half second that the panel itself takes to slide in.
  ShowItemSidePanel(0.5F);
}

void BrideItemPanel::leave(const Action& then) const {
  layer_.run(sequence(delay(0.2F), sound("Panel Exit.mp3"), moveTo(0.5F, kOffScreen), then));
}

std::optional<int> BrideItemPanel::serve(const Touch& touch) {
  if (arrows_.turn(touch)) {
    SideNextPrev();
    return {};
  }
  for (int item = 1; item <= kItems; ++item) {
    Sprite& tapped = thumbnail(item);
    if (!tapped.isUnder(touch)) continue;
    // A touch that the lock takes over returns no item, so a locked thing is not put on.
    if (unlock_.intercept(tapped)) return {};
    TapEffect(tapped);
    offerDone();
    return item;
  }
  return {};
}

bool BrideItemPanel::pressDone(const Touch& touch) {
  if (!isUsable(done_) || done_.isBusy() || !done_.isUnder(touch)) return false;
  playSound("other_button.mp3");
  // Ends at opacity 0, as the button began, so it must be offered again before the next use.
  done_.run(sequence(scaleTo(0.15F, 0.6F), scaleTo(0.15F, kDoneScale), fadeOut(0)));
  return true;
}

void BrideItemPanel::SideNextPrev() {
  // The last of four thumbnails arrives after 0.4 + 0.5 = 0.9 seconds, just within this hold.
  level_.lock().hold(1);
  HideSideItems();
  ShowItemSidePanel(0);
}

void BrideItemPanel::HideSideItems() {
  // Items 1, 5 and 9 share one slot, so those not on the current page have to be kept at scale 0.
  for (Sprite* sprite : thumbnails_.at(category_)) sprite->setScale(0);
}

void BrideItemPanel::ShowItemSidePanel(float entryDelay) {
  ShowSideItems(entryDelay);
  // With something of this category already worn, the player can leave without picking again.
  if (records().DressupItemApply[category_] >= 1) offerDone();
}

void BrideItemPanel::ShowSideItems(float entryDelay) {
  const int before = kPerPage * arrows_.page();
  // The last page starts after item 8 and shows min(4, 10 - 8) = 2 thumbnails.
  for (int k = 1; k <= std::min(kPerPage, kItems - before); ++k) {
    Sprite& sprite = thumbnail(before + k);
    sprite.setScale(1);
    // Each one starts 500 to the right of its slot and sets off 0.1 seconds after the one above
    // it.
    sprite.setPosition(homeOf(k) + Vec2{500, 0});
    sprite.run(sequence(delay(entryDelay + 0.1F * static_cast<float>(k)),
                        sound("Tool Entry & Exit 1.mp3"), easeBackOut(moveTo(0.5F, homeOf(k)))));
  }
}

void BrideItemPanel::TapEffect(Sprite& tapped) {
  playSound("TapButton63.mp3");
  tapped.run(PressBounce(0.15F));
  // The worn item is read from the records when this runs, not at the moment of the tap.
  layer_.scheduleOnce(0.3F, [this] { SideToolEffect(); });
}

void BrideItemPanel::SideToolEffect() {
  for (Sprite* sprite : thumbnails_.at(category_)) {
    // The sway never ends by itself and can be stopped at any angle, so each thumbnail is also set
    // upright before the worn one starts.
    sprite->stopActions();
    sprite->setRotation(0);
  }
  const int worn = records().DressupItemApply[category_];
  // A record of 0 means that nothing is worn, and thumbnail(0) would be out of range.
  if (worn != 0) thumbnail(worn).run(forever(rotateTo(0.9F, -5), rotateTo(0.9F, 5)));
}

void BrideItemPanel::offerDone() { done_.run(fadeIn(0.3F)); }

}  // namespace velmaris
