#pragma once

#include <memory>

#include "engine/audio.h"

namespace velmaris {

class Assets;

// Without a sound card it plays nothing.
std::unique_ptr<Audio> makeSdlAudio(Assets& assets);

}  // namespace velmaris
