/*
 * Lets the player carry a cutter to overgrown nails and then plays the cutting by itself. pick()
 * shows hints over the uncut tips, move() looks for a tip at the jaws, and a hit hands over to a
 * scripted sequence that ends in finishCut(). That puts the cutter back and, once every tip is
 * cut, calls endStep_. The tips_ vector is filled from kCuts in order, so one index serves both.
 */
#include "levels/nailcare/hand/hand_cutter.h"

#include <algorithm>
#include <array>

#include "engine/actions.h"

namespace velmaris {
namespace {

struct Cut {
  const char* picture;
  Vec2 tip;
  Vec2 hint;
  Vec2 cutter;
  Vec2 swing;  // how the cutter moves between its two snips
  float secondsToFall;
};

// In the order in which a cutter that meets several takes them.
constexpr std::array<Cut, 4> kCuts{{
    {"Hv_LeftNailCut1.png", {188.999F, 307.5F}, {192.999F, 389.5F}, {220, 230}, {-41, -7}, 1},
    {"Hv_RightNaiCut1.png", {500.499F, 305.5F}, {495.999F, 383}, {535, 230}, {-45, -7}, 0.5F},
    {"Hv_LeftNailCut2.png", {96.999F, 408.5F}, {96.499F, 479}, {132, 332}, {-41, -7}, 1},
    {"Hv_RightNaiCut2.png", {614.999F, 326}, {614.499F, 396}, {655, 253}, {-45, -7}, 0.5F},
}};
constexpr float kSecondsUntilGone = 3.5F;
constexpr Vec2 kJaws{-25, 80};  // from the finger
constexpr const char* kOpen = "Hv_NailCutter1.png";
constexpr const char* kShut = "Hv_NailCutter2.png";

}  // namespace

HandCutter::HandCutter(Node& level, const Wash::Tools& tools, std::function<void()> endStep)
    : tools_(tools), endStep_(std::move(endStep)) {
  for (const Cut& cut : kCuts) {
    Sprite& hint = addSprite(level, "Hv_HintIndication.png", {.at = cut.hint, .hidden = true});
    hint.run(forever(jumpInPlace(0.5F, 10)));
    tips_.push_back({.nail = &addSprite(level, cut.picture, {.at = cut.tip}), .hint = &hint});
  }
}

void HandCutter::pick(Node& slot, Vec2 point) const {
  tools_.carried.pick(kOpen, point, &slot);
  tools_.carried.sprite().setRotation(40);
  for (const Tip& tip : tips_) tip.hint->setVisible(!tip.cut);
}

void HandCutter::move(Vec2 point) {
  tools_.carried.moveTo(point);
  // The probe sits at the jaws: a finger at (200, 300) tests (175, 380).
  tools_.probe.moveTo(point + kJaws);
  for (std::size_t i = 0; i < tips_.size(); ++i) {
    // Returning at the first hit gives one cut per approach, even with two tips in reach.
    if (!tips_[i].cut && tools_.probe.meets(*tips_[i].nail)) return NailCutterAction(i);
  }
}

void HandCutter::release() const {
  tools_.carried.putBack();
  tools_.probe.park();
  for (const Tip& tip : tips_) tip.hint->hide();
}

void HandCutter::NailCutterAction(std::size_t tip) {
  const Cut& cut = kCuts.at(tip);
  tips_[tip].cut = true;
  // The wait fills up the 3.5 seconds: a one-second fall starts after 2.5, a half-second one after
  // 3.
  tips_[tip].nail->run(sequence(delay(kSecondsUntilGone - cut.secondsToFall),
                                moveBy(cut.secondsToFall, {0, -400}), vanish()));

  const Action snip = sequence(call([this] { tools_.sound.play("Nail cutter.mp3"); }),
                               repeat(3, animate(0.23F, {kShut, kOpen})));
  tools_.carried.letGo();
  tools_.carried.moveTo(cut.cutter);
  tools_.carried.sprite().run(sequence(snip, together(rotateBy(0.5F, 30), moveBy(0.5F, cut.swing)),
                                       snip, call([this] { finishCut(); })));
}

void HandCutter::finishCut() const {
  release();
  // Tips count as cut from the start of their snip, so a nail may still be falling when the step
  // ends.
  if (std::ranges::all_of(tips_, &Tip::cut)) endStep_();
}

}  // namespace velmaris
