/*
 * Runs the tray of category tools. Every tool is created at scale 0, and only those of the arrows'
 * current page pop in, one after another. A touch either turns the page, which hides all the tools
 * and pops in the new ones, or picks a tool, whose place in the list gives the category.
 */
#include "levels/styling/bride/category_panel.h"

#include <array>

#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

struct ToolPlace {
  int page;
  float y;
};

// Five tools stand on the first page and three on the second. The order must follow the category
// numbers, because serve() derives the category from the index.
constexpr std::array<ToolPlace, kBrideCategories> kPlaces{
    {{0, 720}, {0, 610}, {0, 500}, {0, 390}, {0, 280}, {1, 670}, {1, 510}, {1, 350}}};
constexpr float kTrayY = -30;

Layer& addTray(Node& level) {
  Layer& tray = addLayer(level, {.at = {-768, 0}, .z = 5});
  tray.run(sequence(delay(1), sound("Panel Entry.mp3"), moveTo(0.5F, {-10, kTrayY})));
  addSprite(tray, "dressup_panel.png", {.at = {74, 500}});
  return tray;
}

}  // namespace

BrideCategoryPanel::BrideCategoryPanel(Level& level)
    : level_(level),
      layer_(addTray(level)),
      arrows_(addTrayArrows(layer_, {73, 799}, {73, 199}, 2)) {
  int number = 0;
  for (const ToolPlace& place : kPlaces) {
    tools_.push_back(&addSprite(layer_, numbered("dv_panel_tool_%d.png", ++number),
                                {.at = {75, place.y}, .z = 5, .scale = 0}));
  }
  // The first tool waits 1.5 + 0.15 = 1.65 seconds, until the tray has arrived at 1.5.
  popInPage(1.5F, 0.15F);
}

std::optional<BrideItemCategory> BrideCategoryPanel::serve(const Touch& touch) {
  if (arrows_.turn(touch)) {
    DownNextPrev();
    return {};
  }
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    // A tool that is still popping in or bouncing does not answer.
    if (tools_[i]->isBusy() || !tools_[i]->isUnder(touch)) continue;
    playSound("TapButton63.mp3");
    tools_[i]->run(PressBounce(0.15F));
    // Categories count from 1, so index 0 gives category 1.
    return static_cast<BrideItemCategory>(i + 1);
  }
  return {};
}

void BrideCategoryPanel::DownNextPrev() const {
  // Covers the longest row of waits, 5 x 0.11 = 0.55 seconds, and leaves time for the last tool to
  // grow.
  level_.lock().hold(1.1F);
  for (Sprite* tool : tools_) tool->setScale(0);
  popInPage(0, 0.11F);
}

void BrideCategoryPanel::popInPage(float wait, float interval) const {
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    if (kPlaces.at(i).page != arrows_.page()) continue;
    // Grows only for tools on this page. The first tool of the second page, at index 5, therefore
    // waits one interval and not six.
    wait += interval;
    tools_[i]->run(popIn(wait));
  }
}

void BrideCategoryPanel::leave(const Action& then) const {
  layer_.run(sequence(delay(0.3F), sound("Panel Exit.mp3"), moveTo(0.4F, {-768, kTrayY}), then));
}

void BrideCategoryPanel::comeBack(const Action& then) const {
  layer_.run(sequence(sound("Panel Entry.mp3"), moveTo(0.7F, {0, kTrayY}), then));
}

}  // namespace velmaris
