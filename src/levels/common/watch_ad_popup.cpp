#include "levels/common/watch_ad_popup.h"

#include "engine/audio.h"
#include "engine/button.h"
#include "shell/feedback.h"

namespace velmaris {

WatchAdPopup::WatchAdPopup(std::function<void()> watch) : watch_(std::move(watch)) {
  setScale(0);
  add<Button>({.at = kWindowCentre}, "exit_popup_tranperent_bg.png");
  addSprite(*this, "Watch_Pop_panel.png", {.at = kWindowCentre});
  add<Button>({.at = {384, 357}}, "Watch_Ad_button.png", [this](TouchPhase phase) {
    OnButtonClick1(Answer::Watch, phase);
  }).run(pulse(0.5F, 0.9F));
  add<Button>({.at = {620, 660}}, "Watch_close_button.png",
              [this](TouchPhase phase) { OnButtonClick1(Answer::Close, phase); });
}

void WatchAdPopup::open() {
  stopActions();
  setScale(1);
}

void WatchAdPopup::OnButtonClick1(Answer answer, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  playSound(answer == Answer::Watch ? "button_touch123k.mp3" : "button_sound.mp3");
  run(scaleTo(0.3F, 0));
  if (answer == Answer::Watch) watch_();
}

}  // namespace velmaris
