/*
 * Slides a column of five tool thumbnails in from the left of the window, and later out and back
 * on request. toolUnder turns a touch into a tool, while leave and comeBack move the whole layer
 * and run the caller's callback as the last step of the slide.
 */
#include "levels/preparation/venue/tool_panel.h"

#include <array>
#include <utility>

#include "engine/text.h"
#include "levels/common/conventions.h"
#include "levels/common/thumbnail_pages.h"

namespace velmaris {
namespace {

constexpr std::array<std::pair<DecorationTool, Vec2>, 5> kTools{{
    {DecorationTool::Broom, {80, 805}},
    {DecorationTool::Gate, {74, 567}},
    {DecorationTool::Carpet, {77, 678}},
    {DecorationTool::Pillars, {72, 456}},
    {DecorationTool::Flowers, {74, 349}},
}};

}  // namespace

VenueToolPanel::VenueToolPanel(Node& level) : panel_(addLayer(level, {.at = kVenuePanelAway})) {
  addSprite(panel_, "img_panel.png", {.at = {75, 592}}).setScale({0.87F, 0.94F});
  for (const auto& [tool, position] : kTools) {
    // The enum value picks the picture: Gate is 2 and so takes number 2. Renumbering the enum
    // would swap the pictures.
    thumbnails_[tool] = &addSprite(
        panel_, numbered("decor_panel_tool_%d.png", static_cast<int>(tool)), {.at = position});
  }
  setUsable(thumbnail(DecorationTool::Carpet), false);
  panel_.run(sequence(delay(1), sound("Panel Entry.mp3"), moveTo(1, {})));
}

std::optional<DecorationTool> VenueToolPanel::toolUnder(const Touch& touch) const {
  for (const auto& [tool, sprite] : thumbnails_) {
    if (isUsable(*sprite) && sprite->isUnder(touch)) return tool;
  }
  return std::nullopt;
}

void VenueToolPanel::leave(DecorationTool tapped, std::function<void()> whenGone) const {
  for (const auto& [tool, sprite] : thumbnails_) {
    // A thumbnail may still be wobbling from an earlier tap, and stopping it midway can leave it
    // tilted, hence the rotation back to 0.
    sprite->stopActions();
    sprite->setRotation(0);
  }
  thumbnail(tapped).run(bounceAndWobble(0.2F));
  panel_.run(sequence(delay(0.4F), sound("Panel Entry.mp3"),
                      easeBounceOut(moveTo(1, kVenuePanelAway)), call(std::move(whenGone))));
}

void VenueToolPanel::comeBack(std::function<void()> whenBack) const {
  panel_.run(sequence(sound("Panel Entry.mp3"), moveTo(0.7F, {}), call(std::move(whenBack))));
}

}  // namespace velmaris
