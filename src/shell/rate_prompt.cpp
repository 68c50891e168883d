/*
 * Decides when to ask for a rating and runs the dialog that asks. openIfDue checks the count of
 * completions and the stored answer; serve then passes a touch to one of two buttons, and both
 * close the dialog after their bounce. The touch lock belongs to the screen and is shared with it.
 */
#include "shell/rate_prompt.h"

#include "app/state/records.h"
#include "bridge/build_settings.h"
#include "bridge/native_bridge.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr int kCompletionsPerPrompt = 3;
constexpr const char* kRatedKey = "IsRivewDone";
}  // namespace

void RatePrompt::openIfDue() {
  if (records().LevelRateCount < kCompletionsPerPrompt) return;
  if (NativeBridge::GetUserDefaultBool(kRatedKey)) return;
  // Starts the count again, so a player who chooses later is asked after three more completions.
  records().LevelRateCount = 0;
  RatePopupOpen();
}

void RatePrompt::RatePopupOpen() {
  // While this is set, the setting panel ignores its gear, home and sound buttons. close must
  // clear it again.
  records().isPlayAreaPopupOpen = true;
  screen_.run(sequence(delay(0.3F), sound("pop up Window open.mp3")));
  Layer& layer = dialog_.emplace(screen_, 90).layer();
  addSprite(layer, "RatePopup.png", {.at = {375, 477}});
  rate_ = &addSprite(layer, "RatePopupBtn.png", {.at = {245, 270}});
  later_ = &addSprite(layer, "RatePopupBtn1.png", {.at = {485, 270}});
  layer.run(Dialog::spring(0.5F, {1, 0.8F}));
}

// Call this only while isOpen, because both button pointers are null before the first opening and
// outdated after a close.
void RatePrompt::serve(const Touch& touch) {
  if (rate_->isUnder(touch)) {
    press(*rate_, 1, /*goesToStore=*/true);
  } else if (later_->isUnder(touch)) {
    press(*later_, 1.3F, /*goesToStore=*/false);
  }
}

void RatePrompt::press(Sprite& button, float lockSeconds, bool goesToStore) {
  // Replaces a longer hold that may be running, so the lock ends exactly this long after the
  // press.
  lock_.restart(lockSeconds);
  playSound("Tap Button.mp3");
  const auto answer = [this, goesToStore] {
    if (goesToStore) {
      director().device().openAddress(kStoreAddress);
      // Set as soon as the store has been asked for, whatever the player does there.
      NativeBridge::SetUserDefaultBool(kRatedKey, true);
    }
    close();
  };
  button.run(sequence(PressBounce(0.15F), call(answer)));
}

void RatePrompt::close() {
  playSound("pop up Window close.mp3");
  dialog_->close();
  dialog_.reset();
  records().isPlayAreaPopupOpen = false;
}

}  // namespace velmaris
