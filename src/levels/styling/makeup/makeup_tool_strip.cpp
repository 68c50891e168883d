/*
 * Lays the tools of all pages side by side on one wide layer, one window width per page, and shows
 * a page by sliding that layer. The constructor also queues the entrance: the panel rises, the
 * strip runs from the last page back to the first, and the arrows follow. The arrows and the strip
 * are children of the panel, so panel_ has to be built before them.
 */
#include "levels/styling/makeup/makeup_tool_strip.h"

#include <algorithm>
#include <array>

#include "engine/audio.h"

namespace velmaris {
namespace {

using enum MakeupSlot;
using enum MakeupToolStrip::Use;

struct ToolPlace {
  const char* picture;
  int page;
  // Counted within its own page; addTools() adds the shift of the page.
  Vec2 at;
  MakeupToolStrip::Use use;
  MakeupSlot slot;
};

constexpr const char* kEraser = "makeup_eraser.png";
constexpr std::array<ToolPlace, 14> kTools{{
    {"makeup_downpanel_tool1.png", 0, {232, 85}, Choose, Hair},
    {"makeup_downpanel_tool2.png", 0, {533, 75}, Choose, EyeLens},
    {kEraser, 1, {265, 85}, Erase, Eyeshadow},
    {"makeup_eyeshdow_panel_1.png", 1, {520, 110}, Choose, Eyeshadow},
    {kEraser, 2, {265, 85}, Erase, Eyelash},
    {"makeup_eyelash_panel_1.png", 2, {505, 125}, Choose, Eyelash},
    {kEraser, 3, {265, 85}, Erase, Blush},
    {"makeup_panel_blush.png", 3, {500, 125}, Choose, Blush},
    {kEraser, 4, {205, 85}, Erase, Lipstick},
    {"makeup_panel_lips_mini.png", 4, {390, 110}, Mix, Lipstick},
    {"makeup_panellips.png", 4, {605, 130}, Choose, Lipstick},
    {"makeup_necklacepanel.png", 5, {255, 100}, Choose, Necklace},
    {"makeup_earingpanel.png", 5, {530, 90}, Choose, Earring},
    {"makeup_crownpanel.png", 6, {384, 90}, Choose, Crown},
}};
constexpr int kLastPage = 6;
constexpr Vec2 kRemoverFromEraser{-55, 45};
constexpr Vec2 kBelow{0, -500};  // where the panel and its arrows wait
constexpr const char* kSwish = "Tool Entry & Exit 1.mp3";

// Where the strip stands to show the page.
Vec2 offsetOf(int page) { return {-kWindow.width * static_cast<float>(page), 0}; }

Layer& addPanel(Node& level) {
  Layer& panel = addLayer(level, {.at = kBelow, .z = 3});
  panel.run(sequence(delay(1), sound("Panel Entry.mp3"), easeOut(0.5F, moveTo(0.3F, {0, 15}))));
  addSprite(panel, "spa_panel.png", {.at = {384, 40}});
  return panel;
}

Sprite& addArrow(Node& panel, Vec2 at, float entersAfter) {
  // Starts 500 below its place in the panel, so the entrance lifts it straight up.
  Sprite& arrow = addSprite(panel, "Sv_Next.png", {.at = at + kBelow, .z = 5});
  arrow.run(sequence(delay(entersAfter), sound(kSwish), easeBackOut(moveTo(0.5F, at))));
  return arrow;
}

PageArrows addArrows(Node& panel) {
  Sprite& next = addArrow(panel, {740, 80}, 2.32F);
  Sprite& previous = addArrow(panel, {30, 80}, 2.82F);
  previous.setFlippedX(true);
  // Pages count from 0, so a last page of 6 makes seven.
  return {previous, next, kLastPage + 1, "TapButton63.mp3"};
}

}  // namespace

MakeupToolStrip::MakeupToolStrip(Node& level)
    : panel_(addPanel(level)),
      arrows_(addArrows(panel_)),
      strip_(addLayer(panel_, {.at = offsetOf(kLastPage)})) {
  // Passes every page on its way from 6 to 0 and comes to rest 1.32 + 2 = 3.32 seconds after the
  // start.
  strip_.run(sequence(delay(1.32F), sound(kSwish), easeOut(0.5F, moveTo(2, offsetOf(0)))));
  addTools();
}

void MakeupToolStrip::addTools() {
  for (const ToolPlace& tool : kTools) {
    // The offset is negative, so taking it away moves the tool to the right: x 265 on page 2
    // becomes two window widths plus 265.
    const Vec2 at = tool.at - offsetOf(tool.page);
    if (tool.use == Erase) {
      // The bottle is mere decoration: it does not enter tools_, so toolUnder() cannot find it.
      addSprite(strip_, "makeup_removerbottle.png", {.at = at + kRemoverFromEraser});
    }
    Sprite& sprite = addSprite(strip_, tool.picture, {.at = at});
    if (tool.use == Choose && tool.slot == Eyeshadow) {
      // A child of the tool's sprite, so it bounces and pulses along with it.
      addSprite(sprite, "makeup_eyeshdow_panel_2.png",
                {.at = sprite.size().centre() + Vec2{40, 10}});
    }
    tools_.push_back({tool.use, tool.slot, &sprite});
  }
}

bool MakeupToolStrip::turnPage(const Touch& touch) {
  if (!arrows_.turn(touch)) return false;
  // The arrows already hold the new page by now, and the strip follows them.
  strip_.run(moveTo(0.5F, offsetOf(arrows_.page())));
  return true;
}

const MakeupToolStrip::Tool* MakeupToolStrip::toolUnder(const Touch& touch) const {
  const auto found = std::ranges::find_if(tools_, [&touch](const Tool& tool) {
    return !tool.sprite->isBusy() && tool.sprite->isUnder(touch);
  });
  return found != tools_.end() ? &*found : nullptr;
}

Vec2 MakeupToolStrip::homeOf(const Tool& tool) const {
  // Undoes the shift from addTools(), which gives the place where the tool appears once the strip
  // has come to rest: two window widths plus 265 on page 2 is 265 again.
  return tool.sprite->position() + offsetOf(arrows_.page());
}

void MakeupToolStrip::calm() const {
  for (const Tool& tool : tools_) {
    tool.sprite->stopActions();
    // An action stopped halfway leaves the sprite at some size in between, so the scale is set
    // back by hand.
    tool.sprite->setScale(1);
  }
}

}  // namespace velmaris
