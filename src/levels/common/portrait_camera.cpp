/*
 * Runs a camera button and the photo preview behind it. A press bounces the button, takes the
 * picture and, a moment later, opens the preview; saved_ carries the result of the capture to that
 * later step. Presses on the preview's own buttons close it again.
 */
#include "levels/common/portrait_camera.h"

#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr SavedPhotoPreview::Layout kPreview{.z = 6,
                                             .centre = {384, 470},
                                             .closeButton = {685, 850},
                                             .doneButton = {685, 90},
                                             .pictureScale = {0.8F, 0.8F},
                                             .frameScale = {1.15F, 1.2F}};
}  // namespace

// The preview takes its file name from setup_, which must therefore stay declared before it.
PortraitCamera::PortraitCamera(Level& level, Sprite& button, Setup setup)
    : level_(level),
      button_(button),
      setup_(std::move(setup)),
      preview_(level, kPreview, setup_.fileName) {
  setup_.leftOut.push_back(&button_);
}

bool PortraitCamera::serveButton(const Touch& touch) {
  // The whole sequence keeps the button busy, so a second press cannot start another capture
  // before the preview opens.
  if (button_.isBusy() || !button_.isUnder(touch)) return false;
  playSound("camera click.mp3");
  button_.run(sequence(PressBounce(0.15F), call([this] { CaptureScreenShot(); }), delay(0.1F),
                       call([this] { ShowSaveImage(); })));
  return true;
}

void PortraitCamera::CaptureScreenShot() { saved_ = preview_.capture(setup_.leftOut); }

void PortraitCamera::ShowSaveImage() {
  // After a failed save the preview still opens; just the gallery copy is skipped.
  if (saved_) preview_.sendToGallery();
  preview_.open();
}

void PortraitCamera::servePreview(const Touch& touch) {
  Sprite* pressed = preview_.buttonUnder(touch);
  if (pressed == nullptr) return;
  playSound("other_button.mp3");
  level_.lock().hold(setup_.lockAfterClose);
  pressed->run(sequence(PressBounce(0.15F), call([this] { preview_.close(); })));
}

}  // namespace velmaris
