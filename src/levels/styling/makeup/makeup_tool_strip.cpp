#include "levels/styling/makeup/makeup_tool_strip.h"

#include <algorithm>
#include <array>

#include "levels/common/conventions.h"
#include "levels/styling/makeup/makeup_kit.h"

namespace velmaris {
namespace {

using enum MakeupSlot;
using enum MakeupToolStrip::Use;

struct ToolPlace {
  const char* picture;
  int page;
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
  Sprite& arrow = addSprite(panel, "Sv_Next.png", {.at = at + kBelow, .z = 5});
  arrow.run(sequence(delay(entersAfter), sound(kSwish), easeBackOut(moveTo(0.5F, at))));
  return arrow;
}

bool presses(const Touch& touch, const Node& button) {
  return isUsable(button) && !button.isBusy() && button.isUnder(touch);
}

}  // namespace

MakeupToolStrip::MakeupToolStrip(Node& level)
    : panel_(addPanel(level)),
      next_(addArrow(panel_, {740, 80}, 2.32F)),
      previous_(addArrow(panel_, {30, 80}, 2.82F)),
      strip_(addLayer(panel_, {.at = offsetOf(kLastPage)})) {
  previous_.setFlippedX(true);
  showArrows();
  strip_.run(sequence(delay(1.32F), sound(kSwish), easeOut(0.5F, moveTo(2, offsetOf(0)))));
  addTools();
}

void MakeupToolStrip::addTools() {
  for (const ToolPlace& tool : kTools) {
    const Vec2 at = tool.at - offsetOf(tool.page);
    if (tool.use == Erase) {
      addSprite(strip_, "makeup_removerbottle.png", {.at = at + kRemoverFromEraser});
    }
    Sprite& sprite = addSprite(strip_, tool.picture, {.at = at});
    if (tool.use == Choose && tool.slot == Eyeshadow) {
      addSprite(sprite, "makeup_eyeshdow_panel_2.png",
                {.at = sprite.size().centre() + Vec2{40, 10}});
    }
    tools_.push_back({tool.use, tool.slot, &sprite});
  }
}

void MakeupToolStrip::showArrows() const {
  setUsable(previous_, page_ > 0);
  setUsable(next_, page_ < kLastPage);
}

bool MakeupToolStrip::showsCrownPage() const { return page_ == kLastPage; }

bool MakeupToolStrip::turnPage(const Touch& touch) {
  const bool forwards = presses(touch, next_);
  if (!forwards && !presses(touch, previous_)) return false;
  TapEffect(forwards ? next_ : previous_);
  page_ += forwards ? 1 : -1;
  strip_.run(moveTo(0.5F, offsetOf(page_)));
  showArrows();
  return true;
}

const MakeupToolStrip::Tool* MakeupToolStrip::toolUnder(const Touch& touch) const {
  const auto found = std::ranges::find_if(
      tools_, [&touch](const Tool& tool) { return presses(touch, *tool.sprite); });
  return found != tools_.end() ? &*found : nullptr;
}

Vec2 MakeupToolStrip::homeOf(const Tool& tool) const {
  return tool.sprite->position() + offsetOf(page_);
}

void MakeupToolStrip::calm() const {
  for (const Tool& tool : tools_) {
    tool.sprite->stopActions();
    tool.sprite->setScale(1);
  }
}

}  // namespace velmaris
