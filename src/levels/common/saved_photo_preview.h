#pragma once

#include <string>
#include <vector>

#include "engine/render_texture.h"
#include "levels/common/level.h"

namespace velmaris {

// Takes a picture of a level, saves it, and shows it growing into a phone frame.
class SavedPhotoPreview {
 public:
  struct Layout {
    int z;  // of the dimmer; the rest take the two above it
    Vec2 centre;
    Vec2 closeButton;
    Vec2 doneButton;
    Vec2 pictureScale;
    Vec2 frameScale;
  };

  SavedPhotoPreview(Level& level, const Layout& layout, std::string fileName);

  // Without the overlay and these nodes. False, and the player has been told, if the file could
  // not be written.
  [[nodiscard]] bool capture(std::vector<Node*> leftOut);
  void sendToGallery() const;

  // The level is modal while it is open.
  void open();
  void close();
  [[nodiscard]] bool isOpen() const { return open_; }
  // The close or the done button, if the touch presses one.
  [[nodiscard]] Sprite* buttonUnder(const Touch& touch) const;

 private:
  Level& level_;
  Layout layout_;
  std::string fileName_;
  Sprite& dimmer_;
  Sprite& frameBack_;
  Sprite& frame_;
  Sprite& close_;
  Sprite& done_;
  Handle<RenderTexture> picture_;
  bool open_ = false;
};

}  // namespace velmaris
