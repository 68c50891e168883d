/*
 * Shows picked pieces in the venue and remembers which kinds have been changed. A gate or a set of
 * pillars appears at once, while a carpet is first unrolled by a progress bar lying on the floor.
 * All three end in change(), which is what isDone() counts.
 */
#include "levels/preparation/venue/furnishing.h"

namespace velmaris {

Furnishing::Furnishing(Level& level, const VenueLayout& venue)
    : level_(level),
      venue_(venue),
      unrolling_(venue.floor().add<ProgressBar>({.at = VenueLayout::kCarpet, .hidden = true},
                                                "decor_use_carpet_8.png",
                                                ProgressBar::Fill::Upwards)),
      carpetReward_(level, {.at = VenueLayout::kCarpet + Vec2{0, 80}, .z = 200}, "dress.plist"),
      gateReward_(level, {.at = VenueLayout::kCentrePiece + Vec2{0, 230}, .z = 200},
                  "1successSparkle_small.plist") {
  for (const VenueLayout::Corner& corner : VenueLayout::kCorners) {
    pillarRewards_.emplace_back(level, Placement{.at = corner.pillar, .z = 200},
                                "activitySelection.plist");
  }
}

void Furnishing::apply(VenueSlot slot, int item) {
  switch (slot) {
    case VenueSlot::Gate:
      return raiseGate(item);
    case VenueSlot::Carpet:
      return unrollCarpet(item);
    case VenueSlot::Pillars:
      return raisePillars(item);
  }
}

void Furnishing::raiseGate(int item) {
  level_.lock().hold(0.4F);
  change(VenueSlot::Gate, item);
  gateReward_.burst();
}

// The strip starts after 0.2 s and takes 1 s to fill, which the 1.3 s lock outlasts. The venue's
// own carpet and the tally change only when it is full.
void Furnishing::unrollCarpet(int item) {
  level_.lock().hold(1.3F);
  // A strip from an earlier pick is still showing, and would otherwise take on the new picture
  // fully unrolled.
  unrolling_.hide();
  unrolling_.setPicture(VenueLayout::picture(VenueSlot::Carpet, item));
  unrolling_.run(sequence(delay(0.2F), appear(), progress(1, 0, 100), call([this, item] {
                            change(VenueSlot::Carpet, item);
                            carpetReward_.burst();
                          })));
}

void Furnishing::raisePillars(int item) {
  level_.lock().hold(0.4F);
  change(VenueSlot::Pillars, item);
  for (const RewardBurst& reward : pillarRewards_) reward.burst();
  playSound("particlesDornel1.mp3");
}

// changed_ is a set, so changing the gate twice still counts as one of the three kinds.
void Furnishing::change(VenueSlot slot, int item) {
  venue_.show(slot, item);
  changed_.insert(slot);
}

}  // namespace velmaris
