#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/state/records.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// The garden in which the wedding is held. It starts with the default gate, carpet and pillars,
// and with whatever flowers have been chosen.
class VenueLayout {
 public:
  static constexpr const char* kBackground = "decor_bg.png";
  static constexpr int kFlowerCategories = 3;
  static constexpr Vec2 kCarpet{396, 208};
  static constexpr Vec2 kCentrePiece{386, 511};

  // A pillar, with the stand on it and the flowers in that.
  struct Corner {
    Vec2 pillar;
    Vec2 stand;
    Vec2 flowers;
    float scale;
    float flowerScale;
  };
  static constexpr std::array<Corner, 4> kCorners{{
      {{703, 288}, {691, 490}, {693, 508}, 1, 0.3F},
      {{84, 288}, {74, 488}, {73, 508}, 1, 0.3F},
      {{566, 534}, {556, 689}, {553, 701}, 0.77F, 0.23F},
      {{211, 534}, {202, 689}, {200, 699}, 0.77F, 0.23F},
  }};

  static std::string picture(VenueSlot slot, int item);
  static std::string flowerPicture(int category, int variant);

  explicit VenueLayout(Node& level);

  void show(VenueSlot slot, int item) const;
  // These two follow the records, and leave alone what has not been chosen.
  void showChosenPieces() const;
  void showChosenFlowers() const;

  // Holds the carpet, behind all the rest.
  [[nodiscard]] Layer& floor() const { return floor_; }
  // Holds all that stands; at z 0 a child passes behind the pillars.
  [[nodiscard]] Layer& furniture() const { return furniture_; }

 private:
  struct Piece {
    VenueSlot slot;
    Sprite* sprite;
  };
  struct Flowers {
    int category;
    Sprite* sprite;
  };

  void addPiece(Node& parent, VenueSlot slot, int item, const Placement& placement);

  Layer& floor_;
  Layer& furniture_;
  std::vector<Piece> pieces_;
  std::vector<Flowers> flowers_;
};

}  // namespace velmaris
