/*
 * Shows a modal tray of colour bottles in pages and hands the chosen number to a callback. After
 * open(), each touch goes through serve() to an arrow, a bottle, close or OK. A tap on a bottle
 * only records the choice in picked_; OK closes the panel and then applies it. The scale of layer_
 * doubles as the open flag that isOpen() reads.
 */
#include "levels/nailcare/leg/nail_color_panel.h"

#include "app/state/records.h"
#include "engine/text.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

constexpr int kColours = 10;
constexpr int kFreeColours = 2;
constexpr int kPages = 3;
constexpr int kPerPage = 4;
constexpr std::array<Vec2, kPerPage> kSlots{
    {{190.499F, 509.5F}, {320.499F, 508.5F}, {450.499F, 511}, {580.999F, 513.5F}}};
constexpr float kStagger = 0.25F;

// A button that is still running an action does not count as pressed, so trailing delays in the
// code below work as a pause between taps.
bool isPressed(const Sprite& button, const Touch& touch) {
  return isUsable(button) && !button.isBusy() && button.isUnder(touch);
}

}  // namespace

NailColorPanel::NailColorPanel(Level& level, std::function<void(int)> apply)
    : level_(level),
      apply_(std::move(apply)),
      unlock_(level),
      dimmer_(
          addSprite(level, "transparentblack.png", {.at = kWindowCentre, .z = 1, .hidden = true})),
      layer_(addLayer(level, {.z = 2, .scale = 0})),
      tray_(addSprite(layer_, "Legv_Panel.png")),
      next_(addSprite(layer_, "Hdv_Next.png", {.at = {683.999F, 506}, .rotation = -90})),
      previous_(addSprite(layer_, "Hdv_Prev.png", {.at = {83.999F, 506}, .rotation = -90})),
      close_(addSprite(layer_, "Levv_CloseButton.png", {.at = {704.499F, 621.5F}})),
      ok_(addSprite(layer_, "Legv_RightButton.png", {.at = {710.999F, 406}})) {
  for (int colour = 1; colour <= kColours; ++colour) {
    // The place comes from the bottles added so far: colour 5 finds four in the list, and 4 % 4 =
    // 0 puts it in the first slot of page 2.
    Sprite& bottle = addSprite(layer_, numbered("Legv_NailColorPanel%d.png", colour),
                               {.at = kSlots[colours_.size() % kPerPage]});
    if (colour > kFreeColours) unlock_.lock(bottle, {"LegSpaViewKey%d"});
    colours_.push_back(&bottle);
  }
}

void NailColorPanel::open() {
  playSound("TapButton63.mp3");
  records().isPlayAreaPopupOpen = true;
  // Without this reset, a panel opened a second time would ignore both close and OK.
  leaving_ = false;
  layer_.setScale(1);
  dimmer_.show();
  // The page starts over but picked_ does not, so OK without a tap applies the last colour picked,
  // or colour 1 if there was none.
  page_ = 1;
  setNailPanel();
  tray_.setPosition(kWindowCentre - Vec2{kWindow.width, 0});
  tray_.run(moveTo(0.5F, kWindowCentre));
  for (Sprite* button : buttons()) {
    button->setScale(0);
    button->run(sequence(delay(0.6F), scaleTo(0.2F, 1)));
  }
}

// Shrinks the bottles of all pages, then lets those of page_ pop up one after another. Stopping
// their actions first keeps a bottle of the page just left from growing on the new one.
void NailColorPanel::setNailPanel() {
  // The arrows are what keeps page_ between 1 and kPages, as turnPage does not check it.
  setUsable(next_, page_ < kPages);
  setUsable(previous_, page_ > 1);
  float wait = page_ == 1 ? kStagger : 0;  // the first page lets the tray slide in
  for (int index = 0; Sprite * bottle : colours_) {
    bottle->stopActions();
    bottle->setScale(0);
    // The index counts from 0 and pages from 1: index 4 gives 4 / 4 + 1 = 2, so the fifth bottle
    // opens page 2.
    if (index++ / kPerPage + 1 != page_) continue;
    bottle->run(sequence(delay(wait), scaleTo(0.5F, 1)));
    wait += kStagger;
  }
}

void NailColorPanel::serve(const Touch& touch) {
  if (isPressed(next_, touch)) {
    turnPage(next_, 1);
  } else if (isPressed(previous_, touch)) {
    turnPage(previous_, -1);
  } else if (isPressed(close_, touch)) {
    leaveBy(close_);
  } else if (isPressed(ok_, touch)) {
    leaveBy(ok_);
  } else {
    pickColour(touch);
  }
}

void NailColorPanel::turnPage(Sprite& arrow, int by) {
  playSound("other_button.mp3");
  arrow.run(sequence(PressBounce(), delay(1)));
  page_ += by;
  setNailPanel();
}

void NailColorPanel::pickColour(const Touch& touch) {
  for (int colour = 0; Sprite * bottle : colours_) {
    ++colour;
    if (!isPressed(*bottle, touch)) continue;
    // A tap taken by the unlock leaves picked_ as it was.
    if (unlock_.intercept(*bottle)) return;
    picked_ = colour;
    playSound("TapButton63.mp3");
    level_.praise();
    bottle->run(PressBounce());
    return;
  }
}

void NailColorPanel::leaveBy(Sprite& button) {
  // Only the first of close and OK counts: the second would act after the panel has gone.
  if (std::exchange(leaving_, true)) return;
  playSound("other_button.mp3");
  const auto leave = [this, accepted = &button == &ok_] {
    // Closing first clears the popup flag and hides the layer, so the colour is applied with the
    // level in view.
    close();
    if (accepted) apply_(picked_);
  };
  button.run(sequence(PressBounce(), call(leave), delay(1)));
}

void NailColorPanel::close() {
  layer_.setScale(0);
  dimmer_.hide();
  records().isPlayAreaPopupOpen = false;
}

}  // namespace velmaris
