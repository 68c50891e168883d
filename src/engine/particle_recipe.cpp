/*
 * Reads a particle recipe from an XML property list. Missing entries fall back to defaults while
 * reading, and one check at the end decides whether the result can be used. The caller gets either
 * a recipe that passed or nothing, and in the latter case the asset is reported.
 */
#include "engine/particle_recipe.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "engine/assets.h"

namespace velmaris {
namespace {

constexpr float kMostParticles = 5000;

class PropertyList {
 public:
  explicit PropertyList(pugi::xml_node dictionary) : dictionary_(dictionary) {}

  // Keys and values are siblings in turn, and pugixml by default drops the blanks and comments
  // between them. A missing key gives a null node, which reads as empty. Of duplicate keys the
  // first counts.
  [[nodiscard]] pugi::xml_node value(std::string_view key) const {
    for (const pugi::xml_node& entry : dictionary_.children("key")) {
      if (key == entry.child_value()) return entry.next_sibling();
    }
    return {};
  }
  [[nodiscard]] float number(std::string_view key, float absent = 0) const {
    const float read = value(key).text().as_float(absent);
    // Infinity and NaN would otherwise slip through into the particle arithmetic.
    return std::isfinite(read) ? read : absent;
  }
  // For "life" this reads "life" and "lifeVariance"; without the second the variance is 0.
  [[nodiscard]] ParticleRecipe::Spread spread(const std::string& key) const {
    return {number(key), number(key + "Variance")};
  }

 private:
  pugi::xml_node dictionary_;
};

std::vector<Colour> readColours(const pugi::xml_node& array) {
  std::vector<Colour> colours;
  for (const pugi::xml_node& entry : array) {
    std::string_view digits = entry.child_value();
    if (digits.starts_with('#')) digits.remove_prefix(1);
    // Stays white when no digits can be read, since from_chars then leaves it alone.
    unsigned rgb = 0xffffff;
    std::from_chars(digits.begin(), digits.end(), rgb, 16);
    // The cast keeps the low byte: ff8000 gives 255, 128 and 0.
    const auto channel = [rgb](unsigned shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    colours.push_back({channel(16), channel(8), channel(0)});
  }
  // The list is never empty, so a recipe has at least white.
  if (colours.empty()) colours.emplace_back();
  return colours;
}

ParticleRecipe read(const PropertyList& list) {
  // A boolean is an element named true or false, without text, so additive compares the name.
  return {.texture = list.value("texture").child_value(),
          .capacity = list.number("capacity"),
          .duration = list.number("duration"),
          .rate = list.number("rate"),
          .life = list.spread("life"),
          .x = list.spread("x"),
          .y = list.spread("y"),
          .angle = list.spread("angle"),
          .speed = list.spread("speed"),
          .gravityX = list.number("gravityX"),
          .gravityY = list.number("gravityY"),
          .drag = list.number("drag"),
          .startSize = list.number("startSize"),
          .endSize = list.number("endSize"),
          .sizeVariance = list.number("sizeVariance"),
          .rotation = list.spread("rotation"),
          .spin = list.spread("spin"),
          .opacity = list.number("opacity", 1),
          .fadeIn = list.number("fadeIn"),
          .fadeOut = list.number("fadeOut"),
          .colours = readColours(list.value("colours")),
          .additive = std::string_view(list.value("additive").name()) == "true"};
}

// Absent numbers read as 0, so a recipe without capacity, rate or life fails here. Drag may be 0.
bool isUsable(const ParticleRecipe& recipe) {
  return !recipe.texture.empty() && recipe.capacity >= 1 && recipe.capacity <= kMostParticles &&
         recipe.rate > 0 && recipe.life.mean > 0 && recipe.drag >= 0;
}

}  // namespace

std::optional<ParticleRecipe> loadParticleRecipe(Assets& assets, const std::string& name) {
  pugi::xml_document document;
  if (const auto path = assets.find(name); path && document.load_file(path->c_str())) {
    // A document without these elements gives a null dictionary, whose empty texture isUsable
    // rejects.
    ParticleRecipe recipe = read(PropertyList(document.child("plist").child("dict")));
    if (isUsable(recipe)) return recipe;
  }
  assets.reportUnusable(name);
  return std::nullopt;
}

}  // namespace velmaris
