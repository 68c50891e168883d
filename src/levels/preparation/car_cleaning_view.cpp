/*
 * Runs a car repair in which each tool is dragged onto the fault it cures. Touch down picks a
 * tool, moves carry it and test it against its target, and lifting the finger gives it back. The
 * three kits open a popup, which takes over the touches while popup_ is set; the cloth and the
 * welder rub spots away on the car itself. The order of the repair is kept by callbacks: finishing
 * one job enables the next tool, and the last one brings in the paint.
 */
#include "levels/preparation/car_cleaning_view.h"

#include "app/state/records.h"
#include "levels/preparation/car/glass_popup.h"
#include "levels/preparation/car/tyre_popup.h"
#include "levels/preparation/car/wire_popup.h"

namespace velmaris {
namespace {

using enum CarRepairTool;

constexpr std::array<Placement, 5> kDust{{{.at = {133, 509}},
                                          {.at = {366, 545}},
                                          {.at = {601, 517}},
                                          {.at = {297, 410}},
                                          {.at = {502, 600}}}};
constexpr std::array<Placement, 3> kCracks{
    {{.at = {624, 493}}, {.at = {283, 540}, .rotation = 20}, {.at = {454, 431}, .rotation = -40}}};
// Shared by the broken glass, the hand hint and the point the headlight kit sinks into, so the
// three move together.
constexpr Vec2 kHeadlight{404, 454};
constexpr Vec2 kBonnet{294, 491};
constexpr Rect kWiringTarget{{302, 497}, {100, 100}};
constexpr Rect kWheelTarget{{519, 391}, {100, 100}};
constexpr Vec2 kClothTip{-40, 70};  // these two from the finger
constexpr Vec2 kWelderTip{-40, 150};

}  // namespace

std::unique_ptr<Scene> Car_Cleaning_View::createScene() {
  return levelSceneOf<Car_Cleaning_View>();
}

// Members are built in the header's order, and this list relies on it: the flame hangs on the
// toolbox's welder sprite and both sets of spots take kit_, so toolbox_ and kit_ must stay
// declared ahead of them.
Car_Cleaning_View::Car_Cleaning_View()
    : Level({.screenName = "CarCleaningView",
             .background = "cv_bg.png",
             .overlayZ = 2,
             .introLock = 2.5F}),
      car_(addSprite(*this, "cv_car_2.png", {.at = {411, 477}})),
      smoke_(addParticles(*this, "beforeBurned_smoke.plist", {.at = {270, 487}, .z = 3})),
      brokenGlass_(addSprite(*this, "cv_glass_brake.png", {.at = kHeadlight})),
      flame_(addParticles(toolbox_.carried(Welder), "welderFire.plist", {.at = {10, 132}})),
      cracks_(kit_, "cv_car_cake.png", kCracks),
      dust_(kit_, "cv_car_dust.png", kDust) {
  smoke_.restart();
  run(sequence(delay(1.95F), call([this] { soundSmoke(); })));
}

bool Car_Cleaning_View::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  if (popup_) {
    popup_->press(touch, pointOf(touch));
    return true;
  }
  paint_.press(touch);
  inHand_ = toolbox_.pick(touch, pointOf(touch));
  if (inHand_) beginJob(*inHand_);
  return true;
}

void Car_Cleaning_View::onTouchesMoved(const Touch& touch) {
  if (lock().isHeld()) return;
  if (popup_) {
    popup_->drag(dragPointOf(touch));
  } else if (inHand_) {
    work(*inHand_, dragPointOf(touch));
  }
}

void Car_Cleaning_View::onTouchesEnded(const Touch& /*touch*/) {
  // Each job that ends in this class empties inHand_ as it takes the lock, so a finger lifted
  // during that lock has no tool left to give up.
  if (lock().isHeld()) return;
  if (popup_) {
    popup_->release();
  } else if (inHand_) {
    lock().hold(0.7F);
    // The tool is read from inHand_ before letGo() empties it. letGo() also silences the shared
    // effect, so the smoke's loop is started again by the callback.
    toolbox_.giveUp(*inHand_, call([this] { soundSmoke(); }));
    letGo();
  }
}

void Car_Cleaning_View::beginJob(CarRepairTool tool) {
  // Smoke, cloth and welder share this one effect, so the smoke's loop has to stop before a tool
  // can be heard.
  kit_.effect.stop();
  switch (tool) {
    case HeadlightKit:
      kit_.hints.HandIndication_Action(kHeadlight + kHintLift);
      break;
    case Cloth:
      dust_.showHints();
      break;
    case WiringKit:
      kit_.hints.HandIndication_Action({312, 524});
      break;
    case WheelKit:
      kit_.hints.HandIndication_Action({518, 406});
      break;
    case Welder:
      cracks_.showHints();
      flame_.restart();
      flame_.show();
      kit_.effect.loop("welder.mp3");
      break;
  }
}

void Car_Cleaning_View::work(CarRepairTool tool, Vec2 point) {
  // The sprite moves first, because the box tests below read its new position.
  toolbox_.carry(tool, point);
  const Sprite& carried = toolbox_.carried(tool);
  switch (tool) {
    case HeadlightKit:
      if (!carried.box().meets(brokenGlass_.box())) break;
      // dropKit() is an argument, so its letGo() and lock take effect before the kit starts to
      // sink. The tool was passed by value and outlives the emptied inHand_.
      toolbox_.sinkInto(tool, kHeadlight, dropKit(&Car_Cleaning_View::open_glass_popup));
      break;
    case Cloth:
      wipe(point);
      break;
    case WiringKit:
      if (!cornerBox(carried, 100).meets(kWiringTarget)) break;
      toolbox_.touchDown(tool, {327, 401}, dropKit(&Car_Cleaning_View::open_wire_popup));
      break;
    case WheelKit:
      if (!cornerBox(carried, 80).meets(kWheelTarget)) break;
      toolbox_.touchDown(tool, {652, 313}, dropKit(&Car_Cleaning_View::open_tyre_popup));
      break;
    case Welder:
      weld(point);
      break;
  }
}

// The probe, not the finger, does the rubbing: a finger at (200, 500) puts it at (160, 570). The
// sound plays only while the probe is over dust.
void Car_Cleaning_View::wipe(Vec2 point) {
  kit_.probe.moveTo(point + kClothTip);
  if (dust_.areUnderProbe()) kit_.effect.rubOver("cotton rub.mp3", 1.13F);
  dust_.rub();
  // Finishing empties the hand, so further moves of the same finger can't finish the job twice.
  if (dust_.areGone()) finishRubbing(Cloth, call([this] { toolbox_.enable(WiringKit); }));
}

void Car_Cleaning_View::weld(Vec2 point) {
  kit_.probe.moveTo(point + kWelderTip);
  cracks_.rub();
  if (!cracks_.areGone()) return;
  const auto bringPaint = [this] {
    paint_.enter();
    toolbox_.leave();
  };
  finishRubbing(Welder, sequence(delay(1), call(bringPaint)));
}

void Car_Cleaning_View::finishRubbing(CarRepairTool tool, const Action& then) {
  lock().hold(1);
  toolbox_.retire(tool, then);
  letGo();
}

// Marks the popup as open while the kit is still dropping, before the popup exists. The member
// pointer chooses which one the returned action opens.
Action Car_Cleaning_View::dropKit(void (Car_Cleaning_View::*open)()) {
  records().isPlayAreaPopupOpen = true;
  letGo();
  lock().hold(2);
  playSound("put sound.mp3");
  return call([this, open] { (this->*open)(); });
}

// Ends a carry whatever the tool was, so it hides the flame even after the cloth. It doesn't move
// the tool's sprite; the callers leave that to the toolbox.
void Car_Cleaning_View::letGo() {
  inHand_.reset();
  flame_.hide();
  kit_.effect.stop();
  kit_.effect.ResetSFX();
  kit_.probe.park();
  kit_.hints.hideAll();
}

// Callers needn't know whether the wiring is mended: once its popup has hidden the smoke, this
// does nothing.
void Car_Cleaning_View::soundSmoke() {
  if (smoke_.isVisible()) kit_.effect.loop("donut_burned.mp3");
}

// Gives a popup its three hooks: the tool is greyed as it closes, mend alters the car once it has
// shrunk, and moveOn unlocks the next step once it is gone.
template <class Popup>
void Car_Cleaning_View::openPopup(CarRepairTool tool, const std::function<void()>& mend,
                                  const std::function<void()>& moveOn) {
  CarPopup::Outcome outcome{.asItCloses = [this, tool] { toolbox_.greyOut(tool); },
                            .onceShrunk = mend,
                            .onceGone = moveOn};
  popup_ = Handle<CarPopup>(add<Popup>({.z = 50}, kit_, std::move(outcome)));
}

void Car_Cleaning_View::open_glass_popup() {
  const auto mend = [this] {
    brokenGlass_.run(fadeOut(0.4F));
    kit_.ShowToolCompletePar({399, 453});
  };
  openPopup<GlassPopup>(HeadlightKit, mend, [this] { toolbox_.enable(Cloth); });
}

void Car_Cleaning_View::open_wire_popup() {
  const auto mend = [this] {
    car_.setPicture("cv_car_1.png");
    kit_.ShowToolCompletePar(kBonnet);
    smoke_.stop();
    // soundSmoke() goes by visibility, so stopping the particles isn't enough to keep the loop
    // silent.
    smoke_.hide();
  };
  openPopup<WirePopup>(WiringKit, mend, [this] { toolbox_.showSecondSet(); });
}

void Car_Cleaning_View::open_tyre_popup() {
  const auto mend = [this] {
    car_.setPicture("cv_car_3.png");
    kit_.ShowToolCompletePar(kBonnet);
  };
  openPopup<TyrePopup>(WheelKit, mend, [this] { toolbox_.enable(Welder); });
}

}  // namespace velmaris
