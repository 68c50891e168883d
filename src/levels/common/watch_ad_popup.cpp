#include "levels/common/watch_ad_popup.h"

#include "engine/audio.h"
#include "engine/button.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr Vec2 kAway{2000, 2000};  // where it waits after a close
}  // namespace

WatchAdPopup::WatchAdPopup(std::function<void()> watch) : watch_(std::move(watch)) {
  setScale(0);
  setPosition(kAway);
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
  setPosition({});
  setScale(1);
}

void WatchAdPopup::OnButtonClick1(Answer answer, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  playSound(answer == Answer::Watch ? "button_touch123k.mp3" : "button_sound.mp3");
  // After a video it waits in place, after a close out of the way; shrunk, neither takes a touch.
  run(sequence(scaleTo(0.3F, 0), place(answer == Answer::Watch ? Vec2{} : kAway)));
  if (answer == Answer::Watch) watch_();
}

}  // namespace velmaris
