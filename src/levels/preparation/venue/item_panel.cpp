/*
 * Runs a side panel that lists the gates, carpets or pillars for one slot. The thumbnails of all
 * three lists are made once and kept at scale 0; opening the panel or turning a page grows the
 * ones that match the slot and page. A pick is recorded and handed to the furnishing at once, and
 * the panel stays open for more until the done button is pressed. The tool panel leaves before
 * this one enters and returns after it has gone.
 */
#include "levels/preparation/venue/item_panel.h"

#include <array>
#include <utility>

#include "engine/text.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

struct List {
  VenueSlot slot;
  const char* thumbnails;
  int unlockGroup;
  int count;
  int perPage;
  std::array<Vec2, 2> pageTops;
  float spacing;
};

// Each page has its own top position, and rows go down from it by the spacing: gate 6 is on page 1
// in row 1, at (80, 650).
constexpr std::array<List, 3> kLists{{
    {VenueSlot::Gate, "decor_gate_panel_%d.png", 2, 7, 4, {{{80, 771}, {80, 771}}}, 121},
    {VenueSlot::Carpet, "decor_carpet_panel_%d.png", 1, 8, 4, {{{75, 761}, {75, 765}}}, 122},
    {VenueSlot::Pillars, "decor_pilar_panel_%d.png", 3, 5, 3, {{{75, 747}, {75, 747}}}, 170},
}};
constexpr int kFreeItems = 2;
constexpr float kDoneScale = 0.7F;

}  // namespace

VenueItemPanel::VenueItemPanel(Level& level, RewardedUnlock& unlock, const VenueToolPanel& tools,
                               Furnishing& furnishing)
    : level_(level),
      unlock_(unlock),
      tools_(tools),
      furnishing_(furnishing),
      panel_(addLayer(level, {.at = kVenuePanelAway, .z = 5})),
      done_(addSprite(panel_, "cv_done_button.png",
                      {.at = {135, 835}, .z = 6, .scale = kDoneScale, .opacity = 0})),
      arrows_(addTrayArrows(panel_, {75, 865}, {70, 290}, 2, 6)) {
  addSprite(panel_, "img_panel.png", {.at = {75, 575}}).setScale({0.87F, 0.85F});
  for (const List& list : kLists) {
    for (int number = 1; number <= list.count; ++number) {
      const int page = (number - 1) / list.perPage;
      const auto row = static_cast<float>((number - 1) % list.perPage);
      const Vec2 top = list.pageTops.at(static_cast<std::size_t>(page));
      Sprite& thumbnail = addSprite(panel_, numbered(list.thumbnails, number),
                                    {.at = top - Vec2{0, row * list.spacing}, .scale = 0});
      // The first two of each list are free; the rest share the one key of their list's group.
      if (number > kFreeItems) unlock.lock(thumbnail, {"DeCorationKey%d", list.unlockGroup});
      items_.push_back({list.slot, number, page, &thumbnail});
    }
  }
}

// Setting slot_ makes isOpen() true from the tap on, while the tool panel is still leaving.
// Clearing doneShown_ lets the first pick bring the done button back.
void VenueItemPanel::open(DecorationTool tool, VenueSlot slot) {
  slot_ = slot;
  doneShown_ = false;
  level_.lock().hold(1.5F);
  tools_.leave(tool, [this] { ShowSidePanelItem(); });
}

void VenueItemPanel::ShowSidePanelItem() {
  level_.lock().hold(0.6F);
  panel_.run(easeOut(0.5F, moveTo(0.5F, {})));
  // The page must be reset before the items are drawn, or the panel would open on the page last
  // left.
  arrows_.setPage(0);
  ShowItemSidePanel();
}

void VenueItemPanel::ShowItemSidePanel() {
  for (const Item& item : items_) {
    // One that is still growing would otherwise stay on top of the other page.
    item.thumbnail->stopActions();
    item.thumbnail->setScale(0);
    if (item.slot == slot_ && item.page == arrows_.page()) {
      // Counts by number and not by row, so the second page of gates gets 0.5 to 0.7 where the
      // first gets 0.1 to 0.4.
      item.thumbnail->run(popIn(0.1F * static_cast<float>(item.number)));
    }
  }
}

void VenueItemPanel::serve(const Touch& touch) {
  // The done button overlaps the top thumbnail, which must not be picked through it.
  if (isUsable(done_) && !done_.isBusy() && done_.isUnder(touch)) return close();
  if (arrows_.turn(touch)) {
    level_.lock().hold(1);
    return ShowItemSidePanel();
  }
  // The loop covers all three lists, so it relies on scale 0 to keep thumbnails that aren't on
  // show from being hit.
  for (const Item& item : items_) {
    const bool isNew = records().which_sub_item[item.slot] != item.number;
    if (isNew && item.thumbnail->isUnder(touch)) return pick(item);
  }
}

void VenueItemPanel::pick(const Item& item) {
  if (unlock_.intercept(*item.thumbnail)) return;
  records().which_sub_item[item.slot] = item.number;
  playSound("TapButton63.mp3");
  item.thumbnail->run(PressBounce(0.15F));
  furnishing_.apply(item.slot, item.number);
  // Only the first pick after opening fades the button in; later picks leave it as it is.
  if (!std::exchange(doneShown_, true)) done_.run(fadeTo(0.3F, kUsable));
}

void VenueItemPanel::close() {
  playSound("other_button.mp3");
  done_.run(sequence(scaleTo(0.15F, 0.6F), scaleTo(0.15F, kDoneScale), fadeTo(0, 0)));
  level_.lock().hold(1.5F);
  // slot_ is emptied last, once the tools are back, so until then the level keeps sending touches
  // here and not to the tool panel.
  panel_.run(sequence(delay(0.2F), sound("Panel Entry.mp3"), moveTo(0.5F, kVenuePanelAway),
                      call([this] { tools_.comeBack([this] { slot_.reset(); }); })));
}

}  // namespace velmaris
