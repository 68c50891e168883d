#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics.h"

namespace velmaris {

class Assets;

// What a particle file says: an XML property list with a key for each field below. A spread such
// as `life` has the two keys "life" and "lifeVariance".
struct ParticleRecipe {
  struct Spread {
    float mean = 0;
    float variance = 0;  // uniform, either way
  };

  std::string texture;
  float capacity = 0;  // the most that live at once
  float duration = 0;  // seconds of emission; negative goes on until stopped
  float rate = 0;      // particles a second
  Spread life;
  Spread x;
  Spread y;
  Spread angle;  // degrees anticlockwise from the right
  Spread speed;
  float gravityX = 0;
  float gravityY = 0;
  float drag = 0;  // speed decays as exp(-drag * seconds)
  float startSize = 0;
  float endSize = 0;
  float sizeVariance = 0;  // a fraction of both sizes
  Spread rotation;         // degrees clockwise
  Spread spin;             // the same, each second
  float opacity = 1;
  float fadeIn = 0;  // fractions of the life
  float fadeOut = 0;
  std::vector<Colour> colours;  // "#rrggbb"; each particle takes one
  bool additive = false;
};

// Nothing, and a report, when the file is missing or damaged.
std::optional<ParticleRecipe> loadParticleRecipe(Assets& assets, const std::string& name);

}  // namespace velmaris
