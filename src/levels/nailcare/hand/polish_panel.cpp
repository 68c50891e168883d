/*
 * Shows ten nail colours, five at a time, in a cabinet that unfolds from its top edge, and reports
 * choices through callbacks. open() raises the shared popup flag and starts the animations,
 * serve() passes touches to buttons and bottles, and the done button's animation ends in close(),
 * which lowers the flag and calls closed. Folding is a height scale of zero, which isOpen() also
 * reads from the cabinet.
 */
#include "levels/nailcare/hand/polish_panel.h"

#include <span>

#include "app/state/records.h"
#include "engine/audio.h"
#include "engine/text.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

constexpr std::size_t kColours = 10;
constexpr std::size_t kFreeColours = 2;
constexpr std::size_t kPerPage = 5;
constexpr Vec2 kFolded{1, 0};
constexpr float kArrowScale = 0.9F;
constexpr float kDoneScale = 0.7F;

Sprite& addButton(Node& panel, const char* picture, Vec2 position, float scale) {
  return addSprite(panel, picture, {.at = position, .z = 1, .scale = scale, .hidden = true});
}

Action press(float scale) { return sequence(scaleTo(0.2F, scale - 0.1F), scaleTo(0.2F, scale)); }

}  // namespace

HandPolishPanel::HandPolishPanel(Node& level, Callbacks callbacks)
    : callbacks_(std::move(callbacks)),
      unlock_(level),
      layer_(addLayer(level, {.at = {50, -130}, .z = 2})),
      dimmer_(
          addSprite(level, "transparentblack.png", {.at = kWindowCentre, .z = 1, .hidden = true})),
      cabinet_(addSprite(layer_, "Hv_PanelNail.png", {.at = {374.999F, 1024.5F}})),
      next_(addButton(layer_, "Sv_Next.png", {645, 880}, kArrowScale)),
      previous_(addButton(layer_, "Sv_Next.png", {105, 880}, kArrowScale)),
      done_(addButton(layer_, "CommonDoneButton.png", {654.999F, 785}, kDoneScale)) {
  cabinet_.setAnchor({0.5F, 1});
  cabinet_.setScale(kFolded);
  previous_.setFlippedX(true);
  for (std::size_t i = 0; i < kColours; ++i) {
    // The two pages share five places: index 7 is Hv_PanelItem8.png in column 2, at x 185 + 190 =
    // 375 within the layer.
    Sprite& colour = addSprite(layer_, numbered("Hv_PanelItem%d.png", static_cast<int>(i) + 1),
                               {.at = {185 + 95 * static_cast<float>(i % kPerPage), 830}});
    colour.setAnchor({0.5F, 0});
    // Colours 1 and 2 are free; 3 to 10 are handed to the unlock.
    if (i >= kFreeColours) unlock_.lock(colour, {"HandSpaViewKey%d"});
    colours_.push_back(&colour);
  }
  foldColours();
}

void HandPolishPanel::open() {
  records().isPlayAreaPopupOpen = true;
  cabinet_.run(easeOut(0.5F, scaleTo(0.4F, 1)));
  showPage(0);
  dimmer_.show();
  // The buttons wait two seconds, by when the last bottle is up, after 1.75.
  for (Sprite* button : {&next_, &previous_, &done_}) {
    button->run(sequence(delay(kSecondsToOpen), appear()));
  }
}

void HandPolishPanel::serve(const Touch& touch) {
  serveButtons(touch);
  serveColours(touch);
}

void HandPolishPanel::serveButtons(const Touch& touch) {
  for (Sprite* arrow : {&previous_, &next_}) {
    if (!arrow->isVisible() || !isUsable(*arrow) || !arrow->isUnder(touch)) continue;
    playSound("other_button.mp3");
    arrow->run(press(kArrowScale));
    return showPage(arrow == &next_ ? 1 : 0);
  }
  // Closing waits for the press to play out, and isBusy() keeps a second tap from starting it
  // again.
  if (done_.isVisible() && !done_.isBusy() && done_.isUnder(touch)) {
    playSound("other_button.mp3");
    done_.run(sequence(press(kDoneScale), vanish(), call([this] { close(); })));
  }
}

void HandPolishPanel::serveColours(const Touch& touch) {
  int number = 0;
  for (Sprite* colour : colours_) {
    ++number;
    if (colour->isBusy() || !colour->isUnder(touch)) continue;
    playSound("TapButton63.mp3");
    // A tap taken by the unlock chooses nothing, so no colour is reported.
    if (unlock_.intercept(*colour)) return;
    colour->run(PressBounce());
    return callbacks_.chosen(number);
  }
}

// Page 0 or 1; its bottles rise one after another.
void HandPolishPanel::showPage(std::size_t page) const {
  setUsable(previous_, page == 1);
  setUsable(next_, page == 0);
  // Stops rises still under way on the other page, or its bottles would come up in the same
  // places.
  foldColours();
  float wait = 0;
  // Page 1 takes indices 5 to 9, which start to rise after 0.25, 0.5 and so on to 1.25 seconds.
  for (Sprite* colour : std::span(colours_).subspan(page * kPerPage, kPerPage)) {
    wait += 0.25F;
    colour->run(sequence(delay(wait), scaleTo(0.5F, 1)));
  }
}

void HandPolishPanel::foldColours() const {
  for (Sprite* colour : colours_) {
    colour->stopActions();
    colour->setScale(kFolded);
  }
}

void HandPolishPanel::close() const {
  cabinet_.setScale(kFolded);
  foldColours();
  for (Sprite* sprite : {&next_, &previous_, &dimmer_}) sprite->hide();
  // Lowered before the callback, so whatever closed does finds the flag clear.
  records().isPlayAreaPopupOpen = false;
  callbacks_.closed();
}

}  // namespace velmaris
