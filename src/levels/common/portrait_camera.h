#pragma once

#include <string>
#include <vector>

#include "levels/common/saved_photo_preview.h"

namespace velmaris {

// The camera of the groom's level and of the wedding photo.
class PortraitCamera : Pinned {
 public:
  struct Setup {
    std::string fileName;
    float lockAfterClose;
    std::vector<Node*> leftOut;  // besides the overlay and the camera's button
  };

  PortraitCamera(Level& level, Sprite& button, Setup setup);

  [[nodiscard]] bool isPreviewOpen() const { return preview_.isOpen(); }
  void servePreview(const Touch& touch);
  // True if the touch pressed the camera's button.
  bool serveButton(const Touch& touch);

 private:
  void CaptureScreenShot();
  void ShowSaveImage();

  Level& level_;
  Sprite& button_;
  Setup setup_;
  SavedPhotoPreview preview_;
  bool saved_ = false;
};

}  // namespace velmaris
