/*
 * Runs the wheel change as steps held in step_, with one pass over the screws to loosen them and a
 * second to tighten them. Both passes share their code, and newTyreFitted_ decides the direction,
 * the hints and what follows the last screw. Between them a press on the jack raises the car, the
 * old tyre leaves, and the same sprite returns as the new one, to be dragged to the hub. Waiting
 * turns input away while a step plays out, until an action or callback opens the next.
 */
#include "levels/preparation/car/tyre_popup.h"

#include "shell/feedback.h"

namespace velmaris {
namespace {

struct Screw {
  Vec2 hole;
  Vec2 hint;
};

// In the order in which they have to be turned. screw_ indexes this table and screws_ alike.
constexpr std::array<Screw, 4> kScrews{{{{443, 634}, {440, 683}},
                                        {{456, 598}, {458, 637}},
                                        {{421, 588}, {410, 627}},
                                        {{408, 622}, {406, 661}}}};
// Counted in drag events with the tip on the screw, not in full rotations.
constexpr int kTurnsPerScrew = 20;
// How far a loose screw sits from its hole: the first goes from {443, 634} to {444, 632}.
constexpr Vec2 kLoosened{1, -2};
constexpr Vec2 kBoard{384, 607};
constexpr Vec2 kHubBurst{427, 614};
constexpr Vec2 kScrewdriverHome{595, 468};
constexpr Vec2 kScrewdriverOffset{-75, 60};  // these three from the finger
constexpr Vec2 kScrewdriverTip{-160, 130};
constexpr Vec2 kTyreOffset{-1, 60};
constexpr Rect kJackTarget{{262, 569}, {100, 100}};
constexpr Rect kHubTarget{{429, 612}, {100, 100}};
constexpr int kInFrontOfBorder = 1;

}  // namespace

TyrePopup::TyrePopup(CarKit& kit, Outcome outcome)
    : CarPopup(kit, std::move(outcome)),
      ram_(addSprite(pieces(), "cv_tyre_tool_1.png", {.at = {171, 503}})),
      car_(addSprite(pieces(), "cv_tp_car_part.png", {.at = {334, 695}})),
      tyre_(addSprite(pieces(), "cv_tp_puncher_tyre.png", {.at = {432, 615}})),
      jack_(addSprite(pieces(), "cv_tyre_tool_3.png", {.at = {49, 463}, .z = kInFrontOfBorder})),
      handle_(addSprite(jack_, "cv_tyre_tool_2.png", {.at = {64, 74}, .z = -1})),
      screwdriver_(addSprite(pieces(), "cv_tp_screwDriver_tool.png",
                             {.at = kScrewdriverHome, .z = kInFrontOfBorder, .hidden = true})) {
  create_tyre_popup();
  const auto showScrewdriver = [this] {
    screwdriver_.show();
    showHint({603, 524});
  };
  run(sequence(scaleTo(kPopupSeconds, 1), popupOpeningSound(), call(showScrewdriver),
               offer(Step::Screwdriver)));
}

void TyrePopup::create_tyre_popup() {
  addSprite(pieces(), "cv_tp_popupBg.png", {.at = kBoard, .z = -1});
  for (std::size_t i = 0; i < kScrews.size(); ++i) {
    screws_[i] = &addSprite(pieces(), "cv_tp_screw_1.png", {.at = kScrews[i].hole});
  }
  addSprite(pieces(), "cv_tp_popupBorder.png", {.at = kBoard});
  addCloseButton({688, 830}, [this] { close_tyre_popup(); });
  // Anchored at its left edge, the jack spreads to the right as its width grows from 0 to 1.
  jack_.setAnchor({0, 0.5F});
  handle_.setAnchor({0.15F, 0.2F});
  for (Sprite* part : {&jack_, &ram_}) part->setScale({0, 1});
  screwdriver_.run(pulse(0.5F, 0.9F));
}

void TyrePopup::close_tyre_popup() {
  kit().level.lock().restart(1);
  shrinkAway(OverlayFreed::OnceShrunk);
}

// Opens the step without a hint, so whoever uses it has to place the arrow.
Action TyrePopup::offer(Step step) {
  return call([this, step] { step_ = step; });
}

void TyrePopup::pressPiece(const Touch& touch, Vec2 point) {
  if (step_ == Step::Screwdriver && screwdriver_.isUnder(touch)) {
    pickScrewdriver(point);
  } else if (step_ == Step::Jack && kJackTarget.meets({point, {100, 100}})) {
    pumpJack();
    swapTyres();
  } else if (step_ == Step::Tyre && tyre_.isUnder(touch)) {
    step_ = Step::CarryingTyre;
    CarKit::tap_sound();
    tyre_.stopActions();  // caught while rolling in, it would roll on past the hub
    tyre_.setPosition(point + kTyreOffset);
    showHint({426, 689});
  }
}

void TyrePopup::drag(Vec2 point) {
  if (step_ == Step::CarryingScrewdriver) {
    screwdriver_.setPosition(point + kScrewdriverOffset);
    kit().probe.moveTo(point + kScrewdriverTip);
    // Other screws under the tip are ignored until screw_ reaches them.
    const Sprite& screw = *screws_[screw_];
    if (isUsable(screw) && kit().probe.meets(screw)) turnScrew();
  } else if (step_ == Step::CarryingTyre) {
    tyre_.setPosition(point + kTyreOffset);
    // The tyre is held by its right edge for this test, so it fits before its middle reaches the
    // hub.
    const Vec2 rightEdge{tyre_.box().right(), tyre_.position().y};
    if (kHubTarget.meets({rightEdge, {50, 50}})) fitTyre();
  }
}

// screw_ and turns_ are kept, so a screw left after 12 turns needs just 8 more when the
// screwdriver is picked up again.
void TyrePopup::release() {
  if (step_ == Step::CarryingScrewdriver) {
    step_ = Step::Screwdriver;
    sendBack(screwdriver_, {595, 459});
  } else if (step_ == Step::CarryingTyre) {
    step_ = Step::Tyre;
    sendBack(tyre_, {586, 466});
  }
}

void TyrePopup::pickScrewdriver(Vec2 point) {
  step_ = Step::CarryingScrewdriver;
  CarKit::tap_sound();
  screwdriver_.stopActions();
  screwdriver_.setScale(1);  // caught while growing, it would stay tiny
  screwdriver_.setPosition(point + kScrewdriverOffset);
  showHint(kScrews[screw_].hint);
}

void TyrePopup::turnScrew() {
  // The rocking ends at the angle it started from and isn't restarted while it plays, but the turn
  // counts either way.
  if (!screwdriver_.isBusy()) screwdriver_.run(sequence(rotateBy(0.1F, -10), rotateBy(0.1F, 10)));
  hideHint();
  if (++turns_ == kTurnsPerScrew) finishScrew();
}

void TyrePopup::finishScrew() {
  turns_ = 0;
  playSound("screw_driver.mp3");
  Sprite& screw = *screws_[screw_];
  screw.setOpacity(kWaiting);
  // The first pass adds kLoosened and the second takes it away, which brings the screw back into
  // its hole.
  screw.run(sequence(easeOut(0.5F, moveBy(0.5F, kLoosened * (newTyreFitted_ ? -1.0F : 1.0F))),
                     delay(0.2F), call([this] { nextScrew(); })));
  if (&screw == screws_.back()) putScrewdriverAway();
}

void TyrePopup::nextScrew() {
  // Stays on the last screw, so that screw_ remains a valid index when nothing follows.
  if (screw_ + 1 < screws_.size()) ++screw_;
  if (newTyreFitted_) {
    hideHint();
  } else {
    showHint(kScrews[screw_].hint);
  }
}

void TyrePopup::putScrewdriverAway() {
  step_ = Step::Waiting;
  kit().ShowToolCompletePar({431, 608});
  const auto bringJack = [this] {
    setJackWidth(1);
    showHint({240, 603});
  };
  // The jack takes 0.5 s to widen, so its step opens after 0.6 s. On the second pass the popup
  // ends instead.
  const Action next = newTyreFitted_ ? sequence(delay(1), call([this] { celebrate(); }))
                                     : sequence(call(bringJack), delay(0.6F), offer(Step::Jack));
  // The screwdriver shrinks to nothing but isn't hidden, so lowerCar() brings it back by scale
  // alone.
  screwdriver_.run(sequence(moveTo(0.5F, kScrewdriverHome), scaleTo(0.5F, 0), next));
}

void TyrePopup::setJackWidth(float width) const {
  for (Sprite* part : {&jack_, &ram_}) part->run(scaleTo(0.5F, Vec2{width, 1}));
}

// Runs alongside swapTyres(), and the two are timed to fit. The lift waits 0.7 s and takes 2 s, so
// it ends at 2.7 s, while the old tyre starts to come off at 2.5 s.
void TyrePopup::pumpJack() {
  step_ = Step::Waiting;
  hideHint();
  CarKit::tap_sound();
  handle_.run(repeat(3, sequence(rotateTo(0.5F, -5), rotateTo(0.5F, 5))));
  ram_.run(sequence(delay(0.7F), moveBy(2, {0, 15})));
  // lowerCar() takes back the same 5 and the squash, so the two have to change together.
  car_.run(sequence(delay(0.7F), together(moveBy(2, {0, 5}), scaleTo(2, Vec2{1, 0.97F}))));
  pieces().run(repeat(4, sequence(sound("replace_wheel.mp3"), delay(0.5F))));
}

void TyrePopup::swapTyres() {
  const Action comeOff = sequence(delay(2.5F), moveBy(1, {0, -100}));
  const Action rollAway = moveBy(1, {500, 0});
  const auto becomeNew = [this] {
    tyre_.setPicture("cv_tp_tyre.png");
    tyre_.setScale(0.5F);
  };
  // From {432, 615} the old tyre drops to {432, 515} and rolls out to {932, 515}. There it turns
  // into the new one at half size, and its step opens before it rolls back to {432, 515}.
  tyre_.run(sequence(comeOff, CarKit::tool_entry_sound(), rollAway, rewardAt(kHubBurst),
                     call(becomeNew), delay(0.4F), offer(Step::Tyre), CarKit::tool_entry_sound(),
                     moveBy(0.7F, {-500, 0})));
  // The screws leave with the old tyre, and fitTyre() has to fetch them back.
  for (Sprite* screw : screws_) screw->run(sequence(comeOff, rollAway));
}

void TyrePopup::fitTyre() {
  step_ = Step::Waiting;
  newTyreFitted_ = true;
  setJackWidth(0);
  hideHint();
  playSound("put sound.mp3");
  for (std::size_t i = 0; i < kScrews.size(); ++i) {
    // Placed outright, because the screws have rolled 500 away. They start loose, the first at
    // {444, 632}, and fade in after the 0.7 s the tyre needs to reach the hub.
    screws_[i]->setPosition(kScrews[i].hole + kLoosened);
    screws_[i]->setOpacity(0);
    screws_[i]->run(sequence(delay(0.7F), fadeIn(0.3F)));
  }
  pieces().run(sequence(delay(0.25F), sound("replace_wheel.mp3")));
  tyre_.run(
      sequence(together(moveTo(0.7F, {431, 615}), scaleTo(0.7F, 1)), call([this] { lowerCar(); })));
}

void TyrePopup::lowerCar() {
  car_.run(sequence(delay(0.7F), together(moveBy(1, {0, -5}), scaleTo(1, 1))));
  kit().ShowToolCompletePar(kHubBurst);
  step_ = Step::Screwdriver;
  // turns_ needs no reset, as finishScrew() has left it at 0.
  screw_ = 0;
  screwdriver_.run(together(CarKit::tool_entry_sound(), scaleTo(0.5F, 1)));
}

void TyrePopup::celebrate() {
  lockFor(2);
  withdrawCloseButton();
  const auto succeed = [this] {
    // The repair is marked before the popup starts to close.
    markRepaired();
    close_tyre_popup();
    kit().paintBurst.restartAt(kBoard);
    playSound("GOOD_JOB.mp3");
    playSound("PARTICLE1.mp3");
  };
  pieces().run(sequence(delay(1.2F), call(succeed)));
}

}  // namespace velmaris
