/*
 * Turns a picked item number into what the bride wears, what the records hold and which sparkle
 * plays. The constructor creates the particle effects once, on the bride herself, and files them
 * under their categories, some effects under two. ApplyCharacterItem then settles the worn number
 * first and passes that one number to the figure and the records, which keeps them in step.
 */
#include "levels/styling/bride/wardrobe.h"

#include <optional>

namespace velmaris {
namespace {

using enum BrideItemCategory;

// Taking one of these off puts item 1 back instead of leaving 0.
bool isEssential(BrideItemCategory category) {
  return category == Hair || category == Dress || category == Shoes;
}

// What the makeup level offers too is kept in its record as well.
std::optional<MakeupSlot> makeupSlotOf(BrideItemCategory category) {
  switch (category) {
    case Hair:
      return MakeupSlot::Hair;
    case Earring:
      return MakeupSlot::Earring;
    case Necklace:
      return MakeupSlot::Necklace;
    case Crown:
      return MakeupSlot::Crown;
    default:
      return {};
  }
}

// From the part, for the categories that share their sparkle with another.
std::optional<Vec2> sparkleOffsetOf(BrideItemCategory category) {
  switch (category) {
    case Bracelet:
    case Crown:
      return Vec2{0, 0};
    case Flower:
      return Vec2{30, -5};
    case Shoes:
      return Vec2{-30, -50};
    default:
      return {};
  }
}

}  // namespace

BrideWardrobe::BrideWardrobe(Level& level, BrideFigure& bride) : level_(level), bride_(bride) {
  const auto add = [&bride](const char* file, Vec2 at = {}, float scale = 1) {
    return &addParticles(bride, file, {.at = at, .z = 50, .scale = scale});
  };
  // One effect serves two categories here and on the next line, so it has no fixed place:
  // sparkle() moves it to the part before each restart.
  Particles* atHands = add("Selvarine_wancheng.plist");
  Particles* atHeadOrFeet = add("DUSparkle.plist");
  sparkles_ = {
      {Hair, add("hair.plist", bride.part(Hair).position() + Vec2{0, 40}, 0.7F)},
      {Dress, add("dress.plist", bride.part(Dress).position() + Vec2{0, 10})},
      {Earring, add("earring.plist", {365, 812}, 0.4F)},
      {Earring, add("earring.plist", {450, 812}, 0.4F)},
      {Necklace, add("eyeball.plist", bride.part(Necklace).position())},
      {Bracelet, atHands},
      {Flower, atHands},
      {Crown, atHeadOrFeet},
      {Shoes, atHeadOrFeet},
  };
}

void BrideWardrobe::ApplyCharacterItem(BrideItemCategory category, int item) {
  level_.lock().hold(0.5F);
  if (category == Crown) {
    records().resetTiara();
    bride_.placeCrown();
  }
  // A reference into the record, so setting it is what saves the choice. With dress 4 on, picking
  // 4 again gives 1; with bracelet 4 on, it gives 0. Neither counts as tried.
  int& worn = records().DressupItemApply[category];
  if (worn == item) {
    worn = isEssential(category) ? 1 : 0;
  } else {
    worn = item;
    tried_.insert(category);
    level_.praise();
    sparkle(category);
  }
  bride_.wear(category, worn);
  if (const auto slot = makeupSlotOf(category)) records().WhichMakeupApplyItem[*slot] = worn;
}

void BrideWardrobe::sparkle(BrideItemCategory category) const {
  const auto offset = sparkleOffsetOf(category);
  for (const auto& [owner, particles] : sparkles_) {
    if (owner != category) continue;
    // Effects without an offset stay where the constructor put them.
    if (offset) particles->setPosition(bride_.part(category).position() + *offset);
    particles->restart();
  }
  playSound("PARTICLE1.mp3");
}

}  // namespace velmaris
