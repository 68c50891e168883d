/*
 * Wears spots off the car as a tool rubs over them. Progress is kept in the opacity of the sprites
 * alone: zero means gone, and the hints, the rubbing and the final check read it. Spots are
 * numbered from 1 in the order of their placements, and the same number picks a spot's hint arrow.
 */
#include "levels/preparation/car/car_spots.h"

#include <algorithm>

namespace velmaris {
namespace {
constexpr int kFadePerMove = 2;
constexpr int kLastOpacity = 150;  // a fainter spot vanishes at the next move

bool remains(const Sprite* spot) { return spot->opacity() != 0; }
}  // namespace

CarSpots::CarSpots(CarKit& kit, const char* picture, std::span<const Placement> placements)
    : kit_(kit) {
  for (const Placement& placement : placements) {
    spots_.push_back(&addSprite(kit.level, picture, placement));
  }
}

void CarSpots::showHints() const {
  for (int number = 1; number <= std::ssize(spots_); ++number) {
    if (!remains(&spot(number))) continue;
    kit_.hints.HandIndication_Action(spot(number).position() + kHintLift, number);
  }
}

void CarSpots::rub() const {
  const int number = firstUnderProbe();
  if (number == 0) return;
  kit_.hints.HandIndication_StopAction(number);
  Sprite& rubbed = spot(number);
  // A spot at 151 drops to 149 here, and the next rub falls through and clears it.
  if (rubbed.opacity() >= kLastOpacity) {
    rubbed.setOpacity(rubbed.opacity() - kFadePerMove);
    return;
  }
  rubbed.setOpacity(0);
  kit_.ShowToolCompletePar(rubbed.position());
}

// True for an empty list too.
bool CarSpots::areGone() const { return std::ranges::none_of(spots_, remains); }

int CarSpots::firstUnderProbe() const {
  for (int number = 1; number <= std::ssize(spots_); ++number) {
    if (remains(&spot(number)) && kit_.probe.meets(spot(number))) return number;
  }
  return 0;
}

// Number 0 stands for no spot, so callers rule it out first: here it would make at() throw.
Sprite& CarSpots::spot(int number) const {
  return *spots_.at(static_cast<std::size_t>(number - 1));
}

}  // namespace velmaris
