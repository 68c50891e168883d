/*
 * Lets the player sweep leaves off the venue floor with a broom dragged from the tool panel.
 * pick() starts the drag, move() counts the strokes that touch a leaf and sends leaves flying, and
 * release() takes the broom back to its thumbnail. dragging_ ties them together: without a pick,
 * the other two do nothing.
 */
#include "levels/preparation/venue/leaf_sweep.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/text.h"

namespace velmaris {
namespace {

constexpr std::array<Vec2, 12> kLeaves{{{309, 373},
                                        {465, 354},
                                        {437, 239},
                                        {342, 273},
                                        {347, 323},
                                        {258, 299},
                                        {491, 257},
                                        {424, 378},
                                        {417, 301},
                                        {356, 391},
                                        {272, 217},
                                        {368, 197}}};
constexpr int kLeavesOfAKind = 4;
// Strokes are moves that touch a leaf, counted over all leaves together: each fifth one removes
// the leaf it touches, so twelve leaves take 60.
constexpr int kStrokesPerLeaf = 5;
// From the finger.
constexpr Vec2 kBroomWhenPicked{0, -90};
constexpr Vec2 kBroom{0, -120};
constexpr Vec2 kBristles{-20, -200};
constexpr const char* kBroomAtRest = "decor_move_tool_1.png";

}  // namespace

LeafSweep::LeafSweep(Level& level, const VenueLayout& venue, Sprite& thumbnail)
    : level_(level),
      thumbnail_(thumbnail),
      broom_(addSprite(level, kBroomAtRest, {.z = 50, .hidden = true})),
      bristles_(level, "cv_close_btn.png", 0.2F),
      reward_(level, {.at = {373, 285}, .z = 200}, "1successSparkle_small.plist"),
      swishing_(level) {
  broom_.setScale({0.87F, 0.94F});
  for (int i = 0; const Vec2 position : kLeaves) {
    // Leaves 0 to 3 use picture 1, 4 to 7 picture 2 and 8 to 11 picture 3.
    const std::string picture = numbered("decor_leaf_%d.png", 1 + i / kLeavesOfAKind);
    // Even leaves fly off to the right and odd ones to the left.
    const Vec2 flight{i % 2 == 0 ? 1000.0F : -1000.0F, 0};
    leaves_.push_back({&addSprite(venue.furniture(), picture, {.at = position}), flight});
    ++i;
  }
}

void LeafSweep::pick(Vec2 finger) {
  dragging_ = true;
  thumbnail_.hide();
  broom_.setPosition(finger + kBroomWhenPicked);
  broom_.show();
}

// Returns true only for the stroke that clears the last leaf, so the caller can act on it once.
bool LeafSweep::move(Vec2 finger) {
  if (!dragging_) return false;
  broom_.setPosition(finger + kBroom);
  bristles_.moveTo(finger + kBristles);
  // Where the bristles touch several leaves, the one earliest in the list is taken.
  const auto leaf = std::ranges::find_if(
      leaves_, [this](const Leaf& lying) { return bristles_.meets(*lying.sprite); });
  if (leaf == leaves_.end()) return false;

  swish();
  if (++strokes_ % kStrokesPerLeaf != 0) return false;
  level_.lock().hold(1);
  leaf->sprite->setOpacity(250);
  leaf->sprite->run(together(moveBy(2, leaf->flight), rotateTo(1.5F, 720)));
  // Erasing ends the leaf's part in the count and makes the iterator invalid, so its flight has to
  // be started first.
  leaves_.erase(leaf);
  if (!isDone()) return false;

  audio().stopEffect(swishSound_);
  reward_.burst();
  // The broom goes home without waiting for the finger; lifting it later finds dragging_ already
  // false.
  release();
  return true;
}

void LeafSweep::swish() {
  // Moves come far faster than the swish plays, so the hold keeps each one from restarting the
  // sound and the animation.
  if (swishing_.isHeld()) return;
  swishing_.hold(0.42F);
  swishSound_ = playSound("Web_Clean.mp3");
  broom_.run(animate(0.1F, {kBroomAtRest, "decor_move_tool_2.png", "decor_move_tool_3.png",
                            "decor_move_tool_4.png"}));
}

// Called at the end of every touch, so it must do nothing when no broom is held.
void LeafSweep::release() {
  if (!std::exchange(dragging_, false)) return;
  level_.lock().hold(0.5F);
  broom_.stopActions();
  // Stopping the swish can leave any of its pictures showing, so the resting one is put back.
  broom_.setPicture(kBroomAtRest);
  bristles_.park();
  // The thumbnail returns only after the broom has reached it and vanished, so the two aren't seen
  // together.
  broom_.run(sequence(sound("Tool Entry & Exit 1.mp3"), moveTo(0.5F, thumbnail_.position()),
                      vanish(), call([this] { thumbnail_.show(); })));
}

}  // namespace velmaris
