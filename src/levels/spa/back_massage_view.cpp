/*
 * Runs the back massage level, handing each drag to the member that does that job. A touch passes
 * mayPick and then pick, each move goes through work, and a result of true empties the hand. The
 * wash and the mask each have a Stage that decides which of their tools may be picked next.
 * Turning a page sets both stages back, while finished jobs stay recorded in the two latches or in
 * the members themselves, which CheckView reads.
 */
#include "levels/spa/back_massage_view.h"

#include "engine/text.h"
#include "levels/spa/back/back_points.h"

namespace velmaris {
namespace {
constexpr int kMassagePage = 4;
constexpr int kGrimePerTarget = 10;  // opacity that the shower takes off
}  // namespace

// Members are built in the order the class declares them. back_ must precede dirt_, whose
// initialiser draws into it, and kit_ must precede wash_, which is handed its parts. The slots are
// filled in the body, when panel_ and slots_ both exist.
BackMassageView::BackMassageView()
    : Level({.screenName = "BackSpa", .background = "Bmv_Background.png", .overlayZ = 20}),
      wash_(*this, {.foamPoints = kBackFoam, .dropPoints = kBackDrops, .oneBubblePerMove = true},
            {kit_.carried, kit_.probe, kit_.sound}) {
  createBottomPanel();
}

// Returns the dirt.
Sprite& BackMassageView::createCharacter() {
  addSprite(back_, "Bmv_Character.png", {.at = {380.499F, 556}});
  return addSprite(back_, "Bmv_Character_dirt.png", {.at = {384, 500}});
}

void BackMassageView::createBottomPanel() {
  const auto addSlot = [this](int picture, int page, Vec2 position) {
    return &panel_.addTool(numbered("Bmv_PanelTool%d.png", picture), page, position);
  };
  addSlot(1, 1, {194.499F, 120});  // the soap's dish
  slots_[Tool::Soap] = addSlot(2, 1, {185.499F, 169});
  slots_[Tool::Shower] = addSlot(3, 1, {399.499F, 103.5F});
  slots_[Tool::Towel] = addSlot(4, 1, {609.999F, 101.5F});
  slots_[Tool::Spray] = addSlot(6, 2, {384, 175});
  addSlot(7, 3, {180, 140});  // the oil's bowl
  slots_[Tool::Oil] = addSlot(8, 3, {240, 150});
  slots_[Tool::SecondShower] = addSlot(3, 3, {399.499F, 103.5F});
  slots_[Tool::SecondTowel] = addSlot(4, 3, {609.999F, 101.5F});
  slots_[Tool::Stone] = addSlot(9, kMassagePage, {395.499F, 81});
  setUsable(*slots_[Tool::Stone], false);
}

bool BackMassageView::onTouchesBegan(const Touch& touch) {
  if (panel_.turnPage(touch)) ResetView();
  for (const auto& [tool, slot] : slots_) {
    if (!slot->isUnder(touch) || !mayPick(tool)) continue;
    pick(tool, *slot, pointOf(touch));
    return true;
  }
  if (massage_.pick(touch)) {
    inHand_ = Tool::Finger;
  } else if (stones_.tap(touch)) {
    setUsable(*slots_[Tool::Stone], false);
    // The last stone slides for 1 second, so the check waits until it has stopped.
    scheduleOnce(1.1F, [this] { CheckView(); });
  }
  return true;
}

void BackMassageView::onTouchesMoved(const Touch& touch) {
  if (inHand_ && work(*inHand_, dragPointOf(touch))) inHand_.reset();
}

void BackMassageView::onTouchesEnded(const Touch& /*touch*/) {
  // The hand is already empty if work returned true, since that job wound itself up during the
  // move and must not be released again.
  const std::optional<Tool> tool = std::exchange(inHand_, std::nullopt);
  if (!tool) return;
  wash_.release();
  if (tool == Tool::Spray) spray_.release();
  if (tool == Tool::Stone) stones_.release();
  if (tool == Tool::Finger) massage_.release();
}

bool BackMassageView::mayPick(Tool tool) const {
  switch (tool) {
    case Tool::Soap:
      return washStage_ == Stage::Bare;
    case Tool::Shower:
      return washStage_ == Stage::Covered;
    case Tool::Towel:
      return washStage_ == Stage::Rinsed;
    case Tool::Oil:
      return maskStage_ == Stage::Bare;
    case Tool::SecondShower:
      return maskStage_ == Stage::Covered;
    case Tool::SecondTowel:
      return maskStage_ == Stage::Rinsed;
    case Tool::Stone:
      return isUsable(*slots_.at(tool)) && !stones_.arePlaced();
    // Of the tools with a slot, only the spray comes here. It can be picked even after the last
    // graze has healed, and then simply finds nothing to fade.
    default:
      return true;
  }
}

void BackMassageView::pick(Tool tool, Sprite& slot, Vec2 point) {
  inHand_ = tool;
  switch (tool) {
    case Tool::Soap:
      return wash_.pickSoap(slot, point);
    case Tool::Shower:
    case Tool::SecondShower:
      return wash_.pickShower(slot, point);
    case Tool::Towel:
    case Tool::SecondTowel:
      return wash_.pickTowel(slot, point);
    case Tool::Spray:
      return spray_.pick(slot, point);
    case Tool::Oil:
      return oil_.pick(slot, point);
    case Tool::Stone:
      return stones_.pick(point);
    case Tool::Finger:
      return;
  }
}

bool BackMassageView::work(Tool tool, Vec2 point) {
  switch (tool) {
    case Tool::Soap:
      if (!wash_.moveSoap(point)) return false;
      washStage_ = Stage::Covered;
      kit_.reward.burst();
      return true;
    case Tool::Shower:
      return finishRinsing(wash_.moveShower(point), dirt_, washStage_);
    case Tool::Towel:
      return finishDrying(wash_.moveTowel(point), washStage_, washedOnce_);
    case Tool::Spray:
      if (!spray_.move(point)) return false;
      CheckView();
      return true;
    case Tool::Oil:
      if (!oil_.move(point, wash_.drops())) return false;
      maskStage_ = Stage::Covered;
      return true;
    case Tool::SecondShower:
      return finishRinsing(wash_.moveShowerOverDrops(point), oil_.sprite(), maskStage_);
    case Tool::SecondTowel:
      return finishDrying(wash_.moveTowel(point), maskStage_, maskedOnce_);
    case Tool::Finger:
      if (!massage_.move(point)) return false;
      setUsable(*slots_[Tool::Stone], true);
      return true;
    case Tool::Stone:
      return stones_.move(point);
  }
  return false;
}

bool BackMassageView::finishRinsing(bool finished, Sprite& grime, Stage& stage) {
  // A count of 5 puts the grime 50 below opaque. Whatever is left is cleared at once when the
  // rinsing finishes, so the count need not bring it to 0.
  if (wash_.count() > 0) grime.setOpacity(kOpaque - kGrimePerTarget * wash_.count());
  if (!finished) return false;
  grime.setOpacity(0);
  stage = Stage::Rinsed;
  kit_.cheer();
  return true;
}

bool BackMassageView::finishDrying(bool finished, Stage& stage, bool& latch) {
  if (!finished) return false;
  stage = Stage::Dry;
  // The latch is washedOnce_ or maskedOnce_, which CheckView reads, so it has to be set before
  // that call.
  latch = true;
  CheckView();
  kit_.cheer();
  return true;
}

void BackMassageView::ResetView() {
  const bool onMassagePage = panel_.page() == kMassagePage;
  // The stones need a finished massage, and once all are gone they cannot be picked again.
  setUsable(*slots_[Tool::Stone], onMassagePage && massage_.isDone() && !stones_.areGone());
  if (!onMassagePage) {
    massage_.hideHint();
  } else if (!massage_.isDone()) {
    massage_.handIndication();
  }
  // The spray is left out: half-faded grazes keep their opacity across pages. The massage bar is
  // emptied by handIndication instead, and only while it is not yet full.
  stones_.reset();
  oil_.reset();
  wash_.reset();
  washStage_ = Stage::Bare;
  maskStage_ = Stage::Bare;
}

void BackMassageView::CheckView() {
  // arePlaced is enough for the stones. Turning the page takes back any set not wholly tapped
  // away, so when the wash, spray or mask triggers this check, placed stones are also gone.
  if (washedOnce_ && spray_.isDone() && maskedOnce_ && massage_.isDone() && stones_.arePlaced()) {
    complete();
  }
}

}  // namespace velmaris
