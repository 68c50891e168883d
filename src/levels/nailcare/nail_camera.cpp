/*
 * Takes a picture of the level without its controls, then shows it in a preview that stays open
 * until one of its buttons is pressed. The level asks serveButton() for ordinary touches and
 * servePreview() while the preview is open.
 */
#include "levels/nailcare/nail_camera.h"

#include "engine/director.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr SavedPhotoPreview::Layout kPreview{.z = 3,
                                             .centre = kWindowCentre,
                                             .closeButton = {632.499F, 827.5F},
                                             .doneButton = {637.999F, 206},
                                             .pictureScale = {0.7F, 0.65F},
                                             .frameScale = {1, 1}};
}  // namespace

NailCamera::NailCamera(Level& level, std::string fileName, std::vector<Node*> leftOut)
    : level_(level),
      button_(addSprite(level, "btn_camera.png", {.at = {65, 865}})),
      leftOut_(std::move(leftOut)),
      preview_(level, kPreview, std::move(fileName)) {
  // Added here so that callers need not list the camera's own button.
  leftOut_.push_back(&button_);
}

bool NailCamera::serveButton(const Touch& touch) {
  if (button_.isBusy() || !button_.isUnder(touch)) return false;
  playSound("other_button.mp3");
  button_.run(PressBounce());
  level_.lock().hold(1);
  takeScreenshot();
  return true;
}

void NailCamera::takeScreenshot() {
  // The message and the gallery depend on a successful capture, but the preview opens either way.
  if (preview_.capture(leftOut_)) {
    director().showMessage("Image Save", "Successfully!");
    preview_.sendToGallery();
  }
  preview_.open();
}

void NailCamera::servePreview(const Touch& touch) {
  // Whichever button was hit, the preview closes; a touch elsewhere leaves it open.
  if (preview_.buttonUnder(touch) == nullptr) return;
  playSound("other_button.mp3");
  level_.lock().hold(2);
  preview_.close();
}

}  // namespace velmaris
