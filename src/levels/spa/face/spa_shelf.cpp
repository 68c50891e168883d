/*
 * Lays all the tools out on one long layer of pages and shows one page at a time by shifting that
 * layer to the left. Steps read an item's place and opacity from here, and handOver() passes the
 * right to be used along the order of the enum.
 */
#include "levels/spa/face/spa_shelf.h"

#include <array>

#include "engine/actions.h"
#include "engine/text.h"
#include "levels/common/conventions.h"

namespace velmaris {
namespace {

struct Item {
  SpaTool tool;
  int picture;
  Vec2 position;
};

// The four washes share picture 2. The cream wash has no place on a page and starts parked.
constexpr std::array<Item, 15> kItems{{
    {SpaTool::Soap, 1, {250, 105}},
    {SpaTool::SoapWash, 2, {540, 105}},
    {SpaTool::EyePads, 3, {908, 128}},
    {SpaTool::FaceMask, 4, {1143, 130}},
    {SpaTool::MaskWash, 2, {1378, 114}},
    {SpaTool::Steamer, 6, {1679, 152}},
    {SpaTool::Tweezers, 7, {1891, 102}},
    {SpaTool::Magnifier, 8, {2151, 148}},
    {SpaTool::FruitBowl, 9, {2447, 119}},
    {SpaTool::CucumberPlate, 10, {2689, 87}},
    {SpaTool::FruitWash, 2, {2944, 106}},
    {SpaTool::CreamJar, 12, {3287, 157}},
    {SpaTool::PowderBox, 13, {3575, 108}},
    {SpaTool::PowderPuff, 14, {3663, 116}},
    {SpaTool::CreamWash, 2, kParking},
}};

// Page 0 needs no shift, and page 2 lies two window widths to the left.
constexpr Vec2 offsetOf(int pageIndex) {
  return {-kWindow.width * static_cast<float>(pageIndex), 0};
}

Action slide(float wait, float seconds, Vec2 target, const char* noise = kSpaSlideSound) {
  return sequence(delay(wait), sound(noise), easeOut(0.5F, moveTo(seconds, target)));
}

}  // namespace

SpaShelf::SpaShelf(Node& level)
    : counter_(addLayer(level, {.at = {0, -500}, .z = 3})),
      pages_(addLayer(counter_, {.at = offsetOf(4), .z = 1})) {
  addSprite(counter_, "spa_panel.png", {.at = {384, 60}});
  for (const auto& [tool, picture, position] : kItems) {
    items_[tool] = &addSprite(pages_, numbered("spa_panel_item_%d.png", picture),
                              {.at = position, .opacity = kWaiting});
  }
  item(SpaTool::Soap).setOpacity(kUsable);
  counter_.run(slide(1, 0.3F, {}, "Panel Entry.mp3"));
  // The pages start at the last one and run back to the first, just after the counter has arrived
  // at 1 + 0.3 = 1.3 seconds.
  pages_.run(slide(1.32F, 2, {}));
}

// Uses the page index rather than the layer's present position, so that during a slide it already
// gives the place where the item will come to rest.
Vec2 SpaShelf::placeOf(SpaTool tool) const { return item(tool).position() + offsetOf(pageIndex_); }

void SpaShelf::setOpacityAfter(float seconds, SpaTool tool, int opacity) const {
  item(tool).run(sequence(delay(seconds), fadeTo(0, opacity)));
}

void SpaShelf::handOver(SpaTool spent) const {
  setOpacityAfter(kSpaHandOver, spent, kWaiting);
  // The cream wash is the last value of the enum, so adding 1 would name no tool.
  if (spent == SpaTool::CreamWash) return;
  setOpacityAfter(kSpaHandOver, static_cast<SpaTool>(static_cast<int>(spent) + 1), kUsable);
}

void SpaShelf::SwipeLayer() { pages_.run(slide(0.42F, 0.8F, offsetOf(++pageIndex_))); }

}  // namespace velmaris
