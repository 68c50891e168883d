/*
 * Starts a drag by first undoing the last one, which brings its slot back.
 */
#include "levels/common/carried_tool.h"

#include "engine/audio.h"

namespace velmaris {

void CarriedTool::pick(const std::string& picture, Vec2 position, Node* slot) {
  putBack();
  playSound("TapButton63.mp3");
  dragging_ = true;
  slot_ = slot;
  if (slot_ != nullptr) slot_->hide();
  sprite_.setPicture(picture);
  sprite_.setPosition(position);
  sprite_.show();
}

void CarriedTool::putBack() {
  dragging_ = false;
  sprite_.hide();
  // The slot is forgotten here, so a second call leaves it alone.
  if (slot_ != nullptr) std::exchange(slot_, nullptr)->show();
}

}  // namespace velmaris
