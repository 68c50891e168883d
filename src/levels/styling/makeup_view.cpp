/*
 * Turns touches into steps of the makeup. While the popup is open it gets them; otherwise a press
 * goes to the page arrows, then to the crown's pad and, if the hand is empty, to the waiting
 * brushes and the strip. Moves drag what the hand carries, and the end of a touch either lets go
 * or, if the finger hardly strayed, chooses the thumbnail under it. Items of some slots load a
 * brush, the others go straight onto the bride. Turning a page, erasing and mixing clear the stage
 * first.
 */
#include "levels/styling/makeup_view.h"

namespace velmaris {
namespace {

using enum MakeupSlot;
using Use = MakeupToolStrip::Use;

constexpr int kOverlayZ = 100;
constexpr float kTapSlop = 10;  // a finger that strays this far has scrolled the list
constexpr Vec2 kHairBurstLift{0, 250};

// Blush is not among them: it goes on with a tap, although the strip has an eraser for it.
bool isBrushedOn(MakeupSlot slot) {
  return slot == Eyeshadow || slot == Eyelash || slot == Lipstick;
}

}  // namespace

std::unique_ptr<Scene> MakeupView::createScene() { return levelSceneOf<MakeupView>(); }

// The intro lock lasts as long as the strip's entrance, a wait of 1.32 seconds and a slide of 2.
MakeupView::MakeupView()
    : Level({.screenName = "MakeupView",
             .background = "makeup_bg.png",
             .overlayZ = kOverlayZ,
             .introLock = 3.32F}),
      crownPad_(*this, kit_.bride.crown,
                {.waiting = {-1083, -57}, .inPlace = {-583, -57}, .moveStep = 2}) {
  overlay().setNextButtonVisible(true);
}

bool MakeupView::onTouchesBegan(const Touch& touch) {
  // Stored even while the lock is held, because onTouchesEnded() measures from it without asking
  // the lock.
  pressPoint_ = pointOf(touch);
  if (lock().isHeld() || tools_.isMoving()) return true;
  if (popup_) {
    popup_->press(touch);
  } else if (tools_.turnPage(touch)) {
    ResetValue();
  } else {
    crownPad_.serve(touch);
    if (kit_.hand.isEmpty()) pickSomethingUp(touch);
  }
  return true;
}

void MakeupView::onTouchesMoved(const Touch& touch) {
  if (popup_) {
    popup_->drag(touch);
  } else {
    kit_.hand.move(touch);
  }
}

void MakeupView::onTouchesEnded(const Touch& touch) {
  // Letting go of a carried tool does not count as a tap, however short the press was.
  const bool isTap = !kit_.hand.isCarrying() && distance(pointOf(touch), pressPoint_) < kTapSlop;
  if (popup_ || !isTap) {
    letGo();
  } else if (const auto* thumbnail = items_.thumbnailUnder(touch)) {
    choose(*thumbnail);
  }
}

void MakeupView::onTouchesCancelled(const Touch& /*touch*/) { letGo(); }

void MakeupView::letGo() {
  if (popup_) popup_->letGo();
  if (kit_.hand.isCarrying()) kit_.hand.release();
}

void MakeupView::pickSomethingUp(const Touch& touch) {
  // The first brush that takes the touch ends the row, so one touch lifts one tool, and a brush
  // wins over a strip tool beneath it.
  if (eyeshadowBrush_.pickUp(touch) || lashBrush_.pickUp(touch) || lipstick_.pickUp(touch)) return;
  if (const auto* tool = tools_.toolUnder(touch)) select(*tool, touch);
}

void MakeupView::select(const MakeupToolStrip::Tool& tool, const Touch& touch) {
  playSound("TapButton63.mp3");
  // Holds back further presses for a second. Moves do not ask the lock, so the eraser can be
  // dragged at once.
  lock().restart(1);
  switch (tool.use) {
    case Use::Erase:
      // Also clears a half-painted canvas, so that the pad works on the part itself.
      ResetValue();
      eraser_.pickUp(tool.slot, *tool.sprite, tools_.homeOf(tool), touch);
      break;
    case Use::Mix:
      ResetValue();
      tool.sprite->run(PressBounce());
      // Opens after the bounce has had some time, yet well within the one-second lock, so no other
      // press gets in between.
      scheduleOnce(0.4F, [this] { Create_Lip_Popup(); });
      break;
    case Use::Choose:
      // Ends the pulse of the tool chosen before, which would otherwise go on beside the new one.
      tools_.calm();
      tool.sprite->run(sequence(PressBounce(), pulse(0.7F, 1.1F)));
      // The slot is copied, since this runs later, when the items are shown.
      items_.offer(tool.slot, [this, slot = tool.slot] {
        if (slot == Crown && records().WhichMakeupApplyItem[Crown] >= 1) crownPad_.slideIn();
      });
      break;
  }
}

void MakeupView::choose(const MakeupItemPanel::Thumbnail& thumbnail) {
  const auto [slot, item, sprite] = thumbnail;
  if (isBrushedOn(slot)) {
    playSound("TapButton63.mp3");
    if (!unlock_.intercept(*sprite)) loadBrush(slot, item);
  } else if (!unlock_.intercept(*sprite)) {
    if (slot == Crown) kit_.bride.straightenCrown();
    ApplyCharacterItem(slot, item);
    if (slot == Crown) crownPad_.slideIn();
  }
}

// The choice is recorded at once, whether or not it is ever brushed on.
void MakeupView::loadBrush(MakeupSlot slot, int item) {
  // Holds the previous item against the new one: tapping the recorded item again leaves its brush
  // as it is.
  if (std::exchange(records().WhichMakeupApplyItem[slot], item) == item) return;
  if (slot == Eyeshadow) eyeshadowBrush_.load();
  if (slot == Eyelash) lashBrush_.load();
  if (slot == Lipstick) lipstick_.load();
}

void MakeupView::ApplyCharacterItem(MakeupSlot slot, int item) {
  playSound("TapButton63.mp3");
  // With item 3 on record, a tap on 3 takes it off, while a tap on 5 records 5 and puts that on.
  if (std::exchange(records().WhichMakeupApplyItem[slot], item) == item) {
    kit_.bride.takeOff(slot);
  } else {
    kit_.bride.putOn(slot);
    kit_.cheerAt(kit_.bride.part(slot).position() + (slot == Hair ? kHairBurstLift : Vec2{}));
  }
  lock().hold(0.3F);
}

void MakeupView::ResetValue() {
  items_.slideOut();
  crownPad_.slideOut();
  tools_.calm();
  eyeshadowBrush_.clearCanvas();
  lipstick_.clearCanvas();
  eyeshadowBrush_.putAway();
  lashBrush_.putAway();
  lipstick_.putAway();
}

void MakeupView::Create_Lip_Popup() {
  records().isPlayAreaPopupOpen = true;
  overlay().setNextButtonVisible(false);  // it lies under the popup's close button
  popup_ = Handle(add<LipPopup>({.at = LipPopup::kLift, .z = kOverlayZ}, kit_, stirring_,
                                [this](std::optional<int> colour) { CloseLipsPopup(colour); }));
}

void MakeupView::CloseLipsPopup(std::optional<int> mixedColour) {
  popup_->removeFromParent();
  records().isPlayAreaPopupOpen = false;
  overlay().setNextButtonVisible(true);
  // Closed without a colour, the popup brings no brush in.
  if (mixedColour) lipstick_.loadMixed(*mixedColour);
}

}  // namespace velmaris
