/*
 * Photographs the level into a texture, writes that to a PNG and shows it growing inside a frame.
 * capture() leaves the new picture at scale 0, open() grows picture and frame together, and
 * close() discards the picture and resets the rest for the next time. The shared popup flag
 * changes together with open_.
 */
#include "levels/common/saved_photo_preview.h"

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "engine/director.h"

namespace velmaris {

SavedPhotoPreview::SavedPhotoPreview(Level& level, const Layout& layout, std::string fileName)
    : level_(level),
      layout_(layout),
      fileName_(std::move(fileName)),
      dimmer_(addSprite(level, "transparentblack.png",
                        {.at = kWindowCentre, .z = layout.z, .hidden = true})),
      frameBack_(addSprite(level, "Pv_FrameBack.png",
                           {.at = layout.centre, .z = layout.z + 1, .scale = 0})),
      frame_(addSprite(level, "Pv_FrameOnPhone.png",
                       {.at = layout.centre, .z = layout.z + 2, .scale = 0})),
      close_(addSprite(level, "ClosePopupButton.png",
                       {.at = layout.closeButton, .z = layout.z + 2, .hidden = true})),
      done_(addSprite(level, "CommonDoneButton.png",
                      {.at = layout.doneButton, .z = layout.z + 2, .hidden = true})) {}

bool SavedPhotoPreview::capture(std::vector<Node*> leftOut) {
  director().pictures().releaseUnused();
  // close() also removes the picture; this covers one that was captured but not closed since.
  if (picture_) picture_->removeFromParent();
  picture_ = Handle(
      level_.add<RenderTexture>({.at = layout_.centre, .z = layout_.z + 1, .scale = 0}, kWindow));

  leftOut.push_back(&level_.overlay());
  // Nodes that were hidden beforehand are dropped from the list, or the loop after the capture
  // would make them visible.
  std::erase_if(leftOut, [](const Node* node) { return !node->isVisible(); });
  for (Node* node : leftOut) node->hide();
  picture_->capture(level_);
  // Shown again before the file is written, so a failed save cannot leave them hidden.
  for (Node* node : leftOut) node->show();

  if (picture_->savePng(fileName_)) return true;
  director().showMessage("Image Save", "The picture could not be saved.");
  return false;
}

void SavedPhotoPreview::sendToGallery() const { NativeBridge::SaveToImage("/" + fileName_); }

void SavedPhotoPreview::open() {
  open_ = records().isPlayAreaPopupOpen = true;
  if (picture_) picture_->run(scaleTo(1, layout_.pictureScale));
  for (Sprite* frame : {&frameBack_, &frame_}) frame->run(scaleTo(1, layout_.frameScale));
  // The buttons appear once the second of growth is over. Until then buttonUnder() finds them
  // hidden, so they cannot close a preview that is still growing.
  for (Sprite* button : {&close_, &done_}) button->run(sequence(delay(1), appear()));
  dimmer_.run(sequence(delay(0.8F), appear()));
}

void SavedPhotoPreview::close() {
  open_ = records().isPlayAreaPopupOpen = false;
  if (picture_) picture_->removeFromParent();
  for (Sprite* frame : {&frameBack_, &frame_}) frame->setScale(0);
  for (Sprite* sprite : {&close_, &done_, &dimmer_}) sprite->hide();
}

Sprite* SavedPhotoPreview::buttonUnder(const Touch& touch) const {
  for (Sprite* button : {&close_, &done_}) {
    // A button is busy while it bounces, so a second tap on it is ignored.
    if (button->isVisible() && !button->isBusy() && button->isUnder(touch)) return button;
  }
  return nullptr;
}

}  // namespace velmaris
