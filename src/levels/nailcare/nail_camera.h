#pragma once

#include <string>
#include <vector>

#include "levels/common/saved_photo_preview.h"

namespace velmaris {

// The camera of the pedicure and the manicure.
class NailCamera {
 public:
  // The overlay and the camera's button are kept out of the picture, and so are these nodes.
  NailCamera(Level& level, std::string fileName, std::vector<Node*> leftOut);

  [[nodiscard]] bool isPreviewOpen() const { return preview_.isOpen(); }
  void servePreview(const Touch& touch);
  // True if the touch pressed the camera's button.
  bool serveButton(const Touch& touch);

 private:
  void takeScreenshot();

  Level& level_;
  Sprite& button_;
  std::vector<Node*> leftOut_;
  SavedPhotoPreview preview_;
};

}  // namespace velmaris
