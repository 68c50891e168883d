#pragma once

namespace velmaris {

class SdlWindow;

// Returns once the frame's pixels really exist.
void finishFrame(const SdlWindow& window);

// The yardstick: the median milliseconds that SDL alone takes for four full-window layers and 300
// sprites.
double timeBareLoop(const SdlWindow& window);

}  // namespace velmaris
