#pragma once

#include <memory>

#include "engine/graphics.h"

namespace velmaris {

class Assets;
class SdlWindow;

// Draws with premultiplied alpha, stretching the design area over the whole window.
// Throws std::runtime_error when the window's renderer lacks the blend modes.
std::unique_ptr<Graphics> makeSdlGraphics(const SdlWindow& window, Assets& assets);

}  // namespace velmaris
