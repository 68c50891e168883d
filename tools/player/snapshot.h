#pragma once

#include <filesystem>
#include <vector>

#include "engine/graphics.h"

namespace velmaris {

class Player;

// The pixels of a PNG file, or of the window.
class Snapshot {
 public:
  explicit Snapshot(const std::filesystem::path& file);
  static Snapshot of(Player& player);

  [[nodiscard]] Size size() const { return size_; }
  // y up, as everywhere in the game.
  [[nodiscard]] Colour at(Vec2 point) const;

 private:
  Size size_;
  std::vector<Colour> pixels_;
};

// The largest difference in any one channel.
int difference(Colour a, Colour b);

}  // namespace velmaris
