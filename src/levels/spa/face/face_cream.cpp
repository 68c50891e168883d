/*
 * Two steps share the work of creaming the face and hand over through the opacity of the jar on
 * the shelf. CreamJar is carried until its probe meets the hidden dab, grows the dab and flies
 * back, then marks its shelf item with kCreamIsOnFace. FaceCream accepts the finger only while
 * that mark is there, and uncovers the cream mask stroke by stroke. Full coverage clears the mark
 * and offers the next step.
 */
#include "levels/spa/face/face_cream.h"

namespace velmaris {
namespace {
constexpr ShelfStep::Setup kJar{.tool = SpaTool::CreamJar,
                                .picture = "spa_panel_item_12.png",
                                .grip = {0, 90},
                                .tip = {-20, 95}};
constexpr Vec2 kCheek{512, 482};
constexpr Vec2 kHintOverCheek = kCheek + Vec2{0, 50};
constexpr Vec2 kJarAtCheek{547, 391};
constexpr int kCreamIsOnFace = 253;  // the jar's opacity while its cream waits to be spread
}  // namespace

CreamJar::CreamJar(SpaKit& kit)
    : ShelfStep(kit, kJar),
      cream_(addSprite(kit.face.layer, "char_spa_cream.png", {.at = kCheek, .scale = 0})) {}

void CreamJar::begin() { kit_.hint.pulseAt(0.5F, kHintOverCheek); }

void CreamJar::work(const Touch& /*touch*/) {
  if (!kit_.probe.meets(cream_)) return;
  letGo();
  kit_.hint.stop();
  playSound("cream.mp3");
  cream_.run(scaleTo(0.3F, 1));
  carried_.setPosition(kJarAtCheek);
  // The 0.3 s delay matches the growth of the dab, so the jar leaves once the dab has its full
  // size.
  carried_.run(sequence(delay(0.3F), flightTo(home()), call([this] {
                          item().setOpacity(kCreamIsOnFace);
                          kit_.hint.pulseAt(0.1F, kHintOverCheek);
                        })));
}

bool FaceCream::pick(const Touch& touch) {
  // The foam's box is the whole face, the dab included.
  const bool onFace = kit_.face.foam.isUnder(touch);
  if (!onFace || kit_.shelf.item(SpaTool::CreamJar).opacity() != kCreamIsOnFace) return false;
  take();
  kit_.hint.stop();
  cream_.hide();
  kit_.face.closeEyes();
  painting_.VisitMask(kit_.face.creamMask);
  return true;
}

void FaceCream::move(const Touch& touch) {
  kit_.probe.moveTo(kit_.level.dragPointOf(touch));
  // Without a newly reached point there is no result, so the sound and the coverage test are
  // skipped.
  if (!painting_.DrawMask(touch, {})) return;
  kit_.sound.rubOver("cream put.mp3", 1.1F);
  if (!painting_.isCovered()) return;
  release();
  kit_.shelf.item(SpaTool::CreamJar).setOpacity(kWaiting);
  next_.offer();
  painting_.finish();
}

}  // namespace velmaris
