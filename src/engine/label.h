/*
 * Renders text to a texture through the director's graphics, so a director must exist before a
 * label is built.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/sprite.h"

namespace velmaris {

// One line of outlined text.
class Label final : public Sprite {
 public:
  Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }

  void setText(const std::string& text) {
    setTexture(director().graphics().renderText(text, style_));
  }

 private:
  // Kept because every new text is rendered afresh.
  TextStyle style_;
};

}  // namespace velmaris
