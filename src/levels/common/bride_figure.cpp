/*
 * Assembles the bride from a table of pictures, one child sprite for each row. The saved records
 * decide which numbered variant a row shows when the figure is built. Afterwards a category's
 * sprite can be switched to another item, and the crown can be put where the records say; neither
 * writes to the records.
 */
#include "levels/common/bride_figure.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/text.h"

namespace velmaris {
namespace {

using Category = BrideItemCategory;

struct Piece {
  const char* picture;  // a pattern, if it has a slot or a category
  Vec2 at;
  int z = 0;
  // The makeup's slot wins: both levels write the parts that have one.
  std::optional<MakeupSlot> slot{};
  std::optional<Category> category{};
  // Whether the piece is hidden while no item is chosen; the others fall back to item 1.
  bool optional = false;
};

constexpr std::array<Piece, 16> kPieces{{
    {"dv_bracelet_use_%d.png", {285, 535}, 1, {}, Category::Bracelet, true},
    {"dv_charbackchuni.png", {397, 512}},
    {"dv_eyewhitePart.png", {407, 867}},
    {"dv_eyeball_use_%d.png", {407, 867}, 0, MakeupSlot::EyeLens},
    {"dv_body.png", {384, 512}},
    {"dressup_charhair%d.png", {406, 878}, 5, MakeupSlot::Hair, Category::Hair},
    {"dv_lips_use_%d.png", {406, 828}, 1, MakeupSlot::Lipstick},
    {"dv_eeyelash_use_%d.png", {406, 871}, 1, MakeupSlot::Eyelash},
    {"dv_eyeshadow_use_%d.png", {406, 873}, 0, MakeupSlot::Eyeshadow, {}, true},
    {"dv_blush_use_%d.png", {406, 837}, 1, MakeupSlot::Blush, {}, true},
    {"dv_shoes_use_%d.png", {455, 130}, 2, {}, Category::Shoes},
    {"dv_dress_use_%d.png", {392, 414}, 2, {}, Category::Dress},
    {"dv_neklesh_use_%d.png", {397, 763}, 2, MakeupSlot::Necklace, Category::Necklace, true},
    {"dv_earring_use_%d.png", {407, 826}, 6, MakeupSlot::Earring, Category::Earring, true},
    {"dv_char_crown_%d.png", kTiaraHome, 6, MakeupSlot::Crown, Category::Crown, true},
    {"dv_char_flower_%d.png", {565, 538}, 6, {}, Category::Flower, true},
}};

// Hair, for instance, has both a slot and a category, and its makeup record is the one read. A
// piece with neither gives 0.
int recordedItem(const Piece& piece) {
  if (piece.slot) return records().WhichMakeupApplyItem[*piece.slot];
  return piece.category ? records().DressupItemApply[*piece.category] : 0;
}

void showItem(Sprite& sprite, const Piece& piece, int item) {
  // Item 0 still needs a valid picture: the dress becomes "dv_dress_use_1.png" and shows, while an
  // unchosen bracelet gets its picture but stays hidden.
  sprite.setPicture(numbered(piece.picture, std::max(item, 1)));
  sprite.setVisible(item >= 1 || !piece.optional);
}

}  // namespace

BrideFigure::BrideFigure() {
  for (const Piece& piece : kPieces) {
    auto& sprite = add<Sprite>({.at = piece.at, .z = piece.z});
    showItem(sprite, piece, recordedItem(piece));
    // Only pieces with a category can be changed later, so only those are remembered.
    if (piece.category) parts_[*piece.category] = &sprite;
  }
  // Has to follow the loop, which registers the crown's sprite; it replaces the position given in
  // the table.
  placeCrown();
}

void BrideFigure::wear(BrideItemCategory category, int item) const {
  // The category must have a row in kPieces, which supplies the picture pattern and the rule for
  // hiding.
  showItem(part(category), *std::ranges::find(kPieces, std::optional(category), &Piece::category),
           item);
}

void BrideFigure::placeCrown() const {
  Sprite& crown = part(Category::Crown);
  crown.setPosition(records().TiaraPosition);
  crown.setScale(records().TiaraScale);
  crown.setRotation(records().TiaraRotation);
}

}  // namespace velmaris
