#pragma once

#include <array>
#include <memory>

#include "app/state/records.h"
#include "engine/layer.h"

namespace velmaris {

using LevelFactory = std::unique_ptr<Scene> (*)();

// Level 1 first. Defined in levels/, so that no screen includes a level.
extern const std::array<LevelFactory, kLevelCount> kLevelFactories;

inline LevelFactory currentLevelFactory() {
  return kLevelFactories.at(static_cast<std::size_t>(records().WhichLevel - 1));
}

}  // namespace velmaris
