/*
 * Keeps five nail tips with a bouncing hint each, and cuts a tip when the probe at the cutter's
 * jaws meets it. layOut prepares a leg and sets the direction the cutter faces, so it must come
 * before pick and move. The carried tool and the probe are shared with other steps, hence
 * release() hands both back.
 */
#include "levels/nailcare/leg/toenail_cutter.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/text.h"

namespace velmaris {
namespace {
constexpr const char* kOpen = "Legv_NailAnim1.png";  // both pictures face left
constexpr const char* kShut = "Legv_NailAnim2.png";
constexpr Vec2 kCutterOffset{0, 20};
constexpr float kJawReach = 60;  // ahead of the finger, and above it
}  // namespace

ToenailCutter::ToenailCutter(Node& character, const Wash::Tools& tools) : tools_(tools) {
  for (int toe = 1; nails_.size() < kToeCount; ++toe) {
    nails_.push_back({addSprite(character, numbered("Legv_NailCut%d.png", toe)),
                      addSprite(character, "Hv_HintIndication.png")});
  }
}

void ToenailCutter::layOut(const LegLayout& layout) {
  facesRight_ = !layout.mirrored;
  for (std::size_t toe = 0; toe < kToeCount; ++toe) {
    auto& [tip, hint, isCut] = nails_[toe];
    isCut = false;
    tip.stopActions();  // it may still be falling from the other leg
    tip.setFlippedX(layout.mirrored);
    tip.setPosition(layout.longNails[toe]);
    tip.setOpacity(0);
    hint.stopActions();
    hint.setPosition(layout.nailHints[toe]);
    hint.hide();
    // The bounce runs on while the hint is hidden, so pick only has to make it visible.
    hint.run(forever(jumpInPlace(0.5F, 10)));
  }
}

void ToenailCutter::showNails(float seconds) const {
  for (const Nail& nail : nails_) nail.tip.run(fadeIn(seconds));
}

void ToenailCutter::pick(Node& slot, Vec2 point) const {
  tools_.carried.pick(kOpen, point, &slot);
  tools_.carried.sprite().setFlippedX(facesRight_);
  tools_.probe.setScale(1.6F);
  // A cutter dropped halfway can be picked up again, and then only the uncut nails show a hint.
  for (const Nail& nail : nails_) nail.hint.setVisible(!nail.isCut);
}

bool ToenailCutter::move(Vec2 point) {
  tools_.carried.moveTo(point + kCutterOffset);
  // The probe sits at the jaws, not under the finger: for a finger at (300, 200) and a cutter
  // facing right it goes to (360, 260), and facing left to (240, 260).
  tools_.probe.moveTo(point + Vec2{facesRight_ ? kJawReach : -kJawReach, kJawReach});
  // The loop does not stop at the first hit, so one move may cut several nails. A tip that is
  // already cut still makes the jaws snap, but isCut keeps it from falling twice.
  for (Nail& nail : nails_) {
    if (!tools_.probe.meets(nail.tip)) continue;
    tools_.carried.sprite().run(animate(0.23F, {kShut, kOpen}));
    if (!nail.isCut) cut(nail);
  }
  if (!std::ranges::all_of(nails_, &Nail::isCut)) return false;
  release();
  return true;
}

void ToenailCutter::cut(Nail& nail) {
  nail.isCut = true;
  nail.hint.hide();
  playSound("Nail cutter.mp3");
  // The tip ends up transparent and 60 lower; layOut restores its place for the next leg.
  nail.tip.run(together(fadeOut(1.5F), moveBy(1, {0, -60})));
}

void ToenailCutter::release() const {
  tools_.carried.putBack();
  // The next tool may be the other leg's oil bottle, which must not pour backwards.
  tools_.carried.sprite().setFlippedX(false);
  tools_.probe.park();
  for (const Nail& nail : nails_) nail.hint.hide();
}

}  // namespace velmaris
