/*
 * Builds a decorated garden from sprites and swaps their pictures to match the player's choices.
 * The constructor puts default pieces and empty flower sprites on two layers, and keeps pointers
 * to them by slot or category. The show methods search those lists and turn an item number into a
 * file name. Chosen flowers appear at once, while chosen pieces wait for a call to
 * showChosenPieces().
 */
#include "levels/common/venue_layout.h"

#include "engine/text.h"

namespace velmaris {
namespace {
constexpr int kDefaultGate = 1;
constexpr int kDefaultCarpet = 8;
constexpr int kDefaultPillars = 4;
}  // namespace

std::string VenueLayout::picture(VenueSlot slot, int item) {
  if (slot == VenueSlot::Gate) return numbered("decor_use_gate_%d.png", item);
  if (slot == VenueSlot::Carpet) return numbered("decor_use_carpet_%d.png", item);
  return numbered("decor_use_pilar_%d.png", item);
}

std::string VenueLayout::flowerPicture(int category, int variant) {
  return numbered("decor_popup_use_flower_%d_%d.png", category, variant);
}

VenueLayout::VenueLayout(Node& level) : floor_(addLayer(level)), furniture_(addLayer(level)) {
  addPiece(floor_, VenueSlot::Carpet, kDefaultCarpet, {.at = kCarpet});
  addPiece(furniture_, VenueSlot::Gate, kDefaultGate, {.at = {320, 788}});
  addSprite(furniture_, "decor_flower_1.png", {.at = kCentrePiece});
  for (const Corner& corner : kCorners) {
    addSprite(furniture_, "decor_full_flower.png",
              {.at = corner.stand, .z = 1, .scale = corner.scale});
    addPiece(furniture_, VenueSlot::Pillars, kDefaultPillars,
             {.at = corner.pillar, .z = 3, .scale = corner.scale});
    // One sprite per category waits in each stand, so up to three kinds of flower can show there
    // together, twelve sprites in all.
    for (int category = 1; category <= kFlowerCategories; ++category) {
      const Placement inStand{
          .at = corner.flowers, .z = 1, .scale = corner.flowerScale, .hidden = true};
      flowers_.push_back({category, &furniture_.add<Sprite>(inStand)});
    }
  }
  showChosenFlowers();
}

void VenueLayout::addPiece(Node& parent, VenueSlot slot, int item, const Placement& placement) {
  pieces_.push_back({slot, &addSprite(parent, picture(slot, item), placement)});
}

void VenueLayout::show(VenueSlot slot, int item) const {
  // No early exit: the pillars are four pieces in one slot, and a new item must reach them all.
  for (const Piece& piece : pieces_) {
    if (piece.slot == slot) piece.sprite->setPicture(picture(slot, item));
  }
}

void VenueLayout::showChosenPieces() const {
  for (const VenueSlot slot : {VenueSlot::Gate, VenueSlot::Carpet, VenueSlot::Pillars}) {
    if (const int item = records().which_sub_item[slot]; item > 0) show(slot, item);
  }
}

void VenueLayout::showChosenFlowers() const {
  for (const auto& [category, sprite] : flowers_) {
    const int variant = records().which_flower[category];
    // Zero or less means nothing chosen, and the sprite stays as it is.
    if (variant <= 0) continue;
    sprite->setPicture(flowerPicture(category, variant));
    sprite->show();
  }
}

}  // namespace velmaris
