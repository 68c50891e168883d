/*
 * Leads the player through a manicure: soap, shower, towel, cutting, soaking and polish. step_
 * says which slot a touch may use and which tool a drag moves, and begin() advances it when a step
 * ends. The washing steps report their end by the result of a move, the soak by a timer, and the
 * polish by the panel's callbacks. A touch passes through one chain of priorities: the lock, the
 * open polish panel, the camera preview, then the camera button and the tools.
 */
#include "levels/nailcare/hand_spa_view.h"

#include "app/state/records.h"
#include "engine/text.h"
#include "levels/nailcare/hand/hand_points.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

constexpr ToolPanel::Layout kToolPanel{.pages = 2,
                                       .strip = {383.999F, 97.5F},
                                       .nextArrow = {736.499F, 204},
                                       .previousArrow = {29.999F, 204},
                                       .toolsOverArrows = true};
// The empty towelOffset overrides the default of (0, 60), so towel and probe follow the finger
// itself.
constexpr Wash::Setup kWash{.foamPoints = kHandFoam,
                            .dropPoints = kHandDrops,
                            .foamPicture = "Sv_SoapBubble.png",
                            .dropPicture = "Sv_Bubble.png",
                            .showerPicture = "spa_move_item_2.png",
                            .towelPicture = "Hv_TowelMove.png",
                            .towelOffset = {},
                            .towelProbeScale = 2,
                            .foamFades = true};
constexpr Vec2 kBetweenHands{384, 612};
constexpr Vec2 kBetweenNails{384, 412};

}  // namespace

HandSpaView::HandSpaView()
    : Level({.screenName = "HandSpaView", .background = "Hv_Background1.png", .overlayZ = 0}),
      panel_(*this, kToolPanel),
      wash_(*this, kWash, tools_),
      water_(addSprite(*this, "Hv_WaterInBowl.png", {.at = {405.499F, -1523}})),
      polishes_(*this, {.chosen = [this](int colour) { SetNail(colour); },
                        .closed =
                            [this] {
                              // Closing without a colour leaves the step open, and the panel can
                              // be opened again.
                              if (polishApplied_) complete();
                            }}) {
  CreatePanel();
  overlay().setZ(0);
}

// Returns the bowl, which waits below the window.
Sprite& HandSpaView::createPillowAndBowl() {
  addSprite(*this, "Hv_Pillow.png", {.at = {389.499F, 510}});
  return addSprite(*this, "Hv_Background2.png", {.at = {384, -1536}});
}

void HandSpaView::CreatePanel() {
  const auto addSlot = [this](int picture, int page, Vec2 position) {
    return &panel_.addTool(numbered("Hv_PanelTool%d.png", picture), page, position);
  };
  slots_[Step::Soap] = addSlot(1, 1, {179.999F, 118});  // the dish
  // Kept out of slots_: a touch is tested against the dish, while the bar is what gets carried.
  soapBar_ = addSlot(2, 1, {174.499F, 164});
  slots_[Step::Shower] = addSlot(3, 1, {409.999F, 102});
  slots_[Step::Towel] = addSlot(4, 1, {632.999F, 116.5F});
  slots_[Step::Cut] = addSlot(5, 2, {173.499F, 122.5F});
  slots_[Step::Soak] = addSlot(6, 2, {394.499F, 133});
  slots_[Step::Polish] = addSlot(7, 2, {603.999F, 141});
  for (const auto& [step, slot] : slots_) setUsable(*slot, step == step_);
}

bool HandSpaView::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  if (polishes_.isOpen()) {
    polishes_.serve(touch);
  } else if (camera_.isPreviewOpen()) {
    camera_.servePreview(touch);
  } else if (!records().isPlayAreaPopupOpen && !camera_.serveButton(touch)) {
    panel_.turnPage(touch);
    Sprite& slot = *slots_.at(step_);
    // The step's tool may lie on the other page, where a touch at its place must not count.
    if (slot.isVisible() && slot.isUnder(touch)) useTool(slot, pointOf(touch));
  }
  return true;
}

void HandSpaView::onTouchesMoved(const Touch& touch) {
  if (!carried_.isDragging()) return;
  const Vec2 point = dragPointOf(touch);
  // The step is tested first, so a move counts targets for the current phase alone, and the else
  // chain keeps the next phase from seeing the same move.
  if (step_ == Step::Soap && wash_.moveSoap(point)) {
    hands_.removeDust();
    // Frees the gate that the last soap rub may still hold, out of its 1.28 seconds.
    sound_.ResetSFX();
    finishWashing(Step::Shower);
  } else if (step_ == Step::Shower && wash_.moveShower(point)) {
    finishWashing(Step::Towel);
  } else if (step_ == Step::Towel && wash_.moveTowel(point)) {
    finishWashing(Step::Cut);
  } else if (step_ == Step::Cut) {
    cutter_.move(point);
  }
}

void HandSpaView::onTouchesEnded(const Touch& /*touch*/) {
  if (!carried_.isDragging()) return;
  // This puts back the cutter too; its own release then hides the hints.
  wash_.release();
  if (step_ == Step::Cut) cutter_.release();
}

void HandSpaView::useTool(Sprite& slot, Vec2 point) {
  switch (step_) {
    case Step::Soap:
      return wash_.pickSoap(*soapBar_, point);
    case Step::Shower:
      return wash_.pickShower(slot, point);
    case Step::Towel:
      return wash_.pickTowel(slot, point);
    case Step::Cut:
      return cutter_.pick(slot, point);
    case Step::Soak:
      return soak();
    case Step::Polish:
      // Holds touches until the panel's buttons show, so no colour can be picked while the panel
      // is still opening.
      lock().hold(HandPolishPanel::kSecondsToOpen);
      playSound("TapButton63.mp3");
      slot.run(PressBounce());
      return polishes_.open();
  }
}

// Leaves the former slot's state alone; onTouchesBegan passes it over because it looks up step_.
void HandSpaView::begin(Step step) {
  step_ = step;
  setUsable(*slots_.at(step), true);
}

void HandSpaView::finishWashing(Step next) {
  begin(next);
  reward_.burstAt(kBetweenHands);
}

void HandSpaView::finishCutting() {
  setUsable(*slots_.at(Step::Cut), false);
  begin(Step::Soak);
  praise();
}

// The clock, and then the lock, keep the bowl from being tapped twice.
void HandSpaView::soak() {
  playSound("TapButton63.mp3");
  for (Sprite* part : {&bowl_, &water_}) part->run(moveTo(0.2F, kWindowCentre));
  clock_.TimerActionStart([this] {
    // The bowl needs 0.6 + 0.2 = 0.8 seconds to leave, well within the lock's 1.5.
    lock().hold(1.5F);
    scheduleOnce(0.6F, [this] { WaterComplete(); });
  });
}

void HandSpaView::WaterComplete() {
  for (Sprite* part : {&bowl_, &water_}) part->run(moveTo(0.2F, {384, -2 * kWindow.height}));
  setUsable(*slots_.at(Step::Soak), false);
  begin(Step::Polish);
  reward_.sparkle();
}

void HandSpaView::SetNail(int colour) {
  hands_.paint(colour);
  // Stays true through further colours; the level completes when the panel closes, not at the
  // first paint.
  polishApplied_ = true;
  reward_.burstAt(kBetweenNails);
}

}  // namespace velmaris
