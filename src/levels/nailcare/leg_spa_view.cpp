/*
 * Runs the pedicure as a state machine: step_ names what the leg needs next, and slots_ maps it to
 * the panel sprite that starts it. A touch on that slot picks up a tool or opens a panel, and
 * drags go through work(), which returns the next step once a tool is done. Two Leg records hold
 * what is remembered of each leg, with leg_ being the one on show. Switching swaps them and then
 * lays out the sprites and resets the tools.
 */
#include "levels/nailcare/leg_spa_view.h"

#include "app/state/records.h"
#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {

LegSpaView::LegSpaView()
    : Level({.screenName = "LegSpaView", .background = "Legv_Background.png", .overlayZ = 0}),
      switchButton_(addSprite(*this, "Legv_LegButton1.png", {.at = {594.499F, 965}})),
      doneButton_(addSprite(*this, "Legv_LegButton2.png", {.at = {709.499F, 965}})),
      wash_(*this,
            {.foamPoints = kDefaultLeg.foam, .dropPoints = kDefaultLeg.drops, .foamSeconds = 0.5F},
            tools_) {
  overlay().setZ(0);
  createBottomPanel();
  setLeg();
}

void LegSpaView::createBottomPanel() {
  const auto addSlot = [this](int tool, int page, Vec2 position) {
    return &panel_.addTool(numbered("Lgev_PanelTool%d.png", tool), page, position);
  };
  slots_[Step::Oil] = addSlot(1, 1, {143.999F, 150});
  // Not entered in slots_, so a touch on the dish alone starts nothing.
  addSlot(2, 1, {364.999F, 119.5F});  // the soap's dish
  slots_[Step::Soap] = addSlot(3, 1, {354.499F, 165.5F});
  slots_[Step::Shower] = addSlot(4, 1, {568.499F, 105});
  slots_[Step::Towel] = addSlot(5, 2, {275.499F, 110});
  slots_[Step::Soak] = addSlot(6, 2, {506.499F, 130.5F});
  slots_[Step::Cut] = addSlot(7, 3, {233.999F, 120.5F});
  // Both steps share one slot, which lets the player reopen the colours after the first choice.
  // Finished has no slot at all, so route() tests for it before it looks one up.
  slots_[Step::Polish] = slots_[Step::Ready] = addSlot(8, 3, {515.999F, 137.5F});
}

bool LegSpaView::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  // Asked before the popup flag, because colours_.open() sets that flag itself and the panel would
  // otherwise shut out its own touches.
  if (colours_.isOpen()) {
    colours_.serve(touch);
  } else if (camera_.isPreviewOpen()) {
    camera_.servePreview(touch);
  } else if (!records().isPlayAreaPopupOpen) {
    route(touch);
  }
  return true;
}

void LegSpaView::route(const Touch& touch) {
  if (camera_.serveButton(touch) || panel_.turnPage(touch)) return;
  if (switchButton_.isUnder(touch)) {
    switchLegs();
  } else if (step_ == Step::Ready && doneButton_.isUnder(touch)) {
    finishLeg();
  } else if (step_ != Step::Finished && slots_[step_]->isUnder(touch)) {
    useTool(*slots_[step_], pointOf(touch));
  }
}

void LegSpaView::onTouchesMoved(const Touch& touch) {
  // An empty result from work() means the tool is not done yet, and the step stays as it is.
  if (carried_.isDragging()) step_ = work(dragPointOf(touch)).value_or(step_);
}

void LegSpaView::onTouchesEnded(const Touch& /*touch*/) {
  if (!carried_.isDragging()) return;
  if (step_ == Step::Cut) cutter_.release();
  wash_.release();
}

void LegSpaView::useTool(Sprite& slot, Vec2 point) {
  switch (step_) {
    case Step::Oil:
      return oil_.pick(slot, point);
    case Step::Soap:
      return wash_.pickSoap(slot, point);
    case Step::Shower:
      return wash_.pickShower(slot, point);
    case Step::Towel:
      return wash_.pickTowel(slot, point);
    case Step::Soak:
      // The step moves on before the tub rises, so the same slot cannot start a second soak. The
      // nails and tips fade in over 7.75 s while the clock runs.
      step_ = Step::Cut;
      figure_.brightenNails(LegSoak::kSeconds);
      cutter_.showNails(LegSoak::kSeconds);
      return soak_.start();
    case Step::Cut:
      return cutter_.pick(slot, point);
    case Step::Polish:
    case Step::Ready:
      return colours_.open();
    case Step::Finished:
      return;
  }
}

// The step is tested before the tool in each condition, so only the tool of the current step is
// moved. A finished tool returns at once, and the next step waits for a new pick.
std::optional<LegSpaView::Step> LegSpaView::work(Vec2 point) {
  if (step_ == Step::Oil && oil_.move(point)) return Step::Soap;
  if (step_ == Step::Soap && wash_.moveSoap(point)) {
    sound_.ResetSFX();
    figure_.fadeDirt();
    oil_.wipeOff();
    reward_.burst();
    return Step::Shower;
  }
  if (step_ == Step::Shower && wash_.moveShower(point)) {
    reward_.burst();
    return Step::Towel;
  }
  if (step_ == Step::Towel && wash_.moveTowel(point)) {
    sound_.ResetSFX();
    reward_.burst();
    return Step::Soak;
  }
  if (step_ == Step::Cut && cutter_.move(point)) {
    praise();
    return Step::Polish;
  }
  return std::nullopt;
}

void LegSpaView::applyColour(int colour) {
  // Kept with the leg so that setLeg() can paint it again when a finished leg comes back into
  // view.
  leg_.colour = colour;
  checkView();
  playSound("MV GREAT CHOICE .mp3");
  figure_.paintNails(colour);
  reward_.sparkle();
}

// The steps come in order, so the first colour is what makes the leg ready.
void LegSpaView::checkView() {
  // The exchange yields the old step: Polish on the first colour, which starts the pulse, and
  // Ready on later ones, which must not add a second pulse.
  if (std::exchange(step_, Step::Ready) != Step::Ready) doneButton_.run(pulse(0.2F, 0.9F));
}

void LegSpaView::finishLeg() {
  playSound("other_button.mp3");
  // For good: the other leg may be played too, but the level ends once.
  doneButton_.stopActions();
  doneButton_.setPosition({20000, 20000});
  figure_.wearAnklet();
  reward_.sparkle();
  leg_.isFinished = true;
  step_ = Step::Finished;
  // Touches stay locked for the half second before the level completes, so the legs cannot be
  // switched in between.
  lock().holdDuring(sequence(delay(0.5F), call([this] { complete(); })));
}

void LegSpaView::switchLegs() {
  playSound("other_button.mp3");
  switchButton_.run(PressBounce());
  doneButton_.stopActions();
  // The pulse may have been stopped at any size, so the scale is set back by hand.
  doneButton_.setScale(1);
  lock().hold(1);
  // The records trade places whole, so the rest of the class can go on using leg_ for whichever
  // leg is shown.
  std::swap(leg_, otherLeg_);
  setLeg();
  ResetTools();
}

void LegSpaView::setLeg() {
  // Always laid out as a dirty leg first; showFinished then relies on the positions and the
  // stopped fades this leaves behind.
  figure_.layOut(*leg_.layout);
  if (leg_.isFinished) figure_.showFinished(leg_.colour);
  cutter_.layOut(*leg_.layout);
  wash_.layOut(leg_.layout->foam, leg_.layout->drops);
}

// Oil, foam and drops go even when the leg is finished, as no tool could take them off it.
void LegSpaView::ResetTools() {
  // An unfinished leg starts again from the oil, matching the dirty look that setLeg() has just
  // given it.
  step_ = leg_.isFinished ? Step::Finished : Step::Oil;
  oil_.wipeOff();
  wash_.reset();
  panel_.rewind();
}

}  // namespace velmaris
