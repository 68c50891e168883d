/*
 * Fills a progress bar by one percent for each move of the finger inside the back's area. The hint
 * hand doubles as the switch of the step: pick refuses while it is hidden, and hides it for the
 * length of the rub. An unfinished rub brings it back through release, whereas a finished one
 * leaves it hidden.
 */
#include "levels/spa/back/massage.h"

namespace velmaris {

Massage::Massage(BackKit& kit)
    : kit_(kit),
      hand_(addSprite(kit.level, "Bmv_HandIndicate.png",
                      {.at = {303.499F, 590.5F}, .scale = 0.7F, .hidden = true})),
      barBack_(
          addSprite(kit.level, "Bmv_ProgressBack.png", {.at = {99.499F, 473.5F}, .hidden = true})),
      area_(addSprite(kit.level, "Bmv_CharacterDummy.png", {.at = {398.499F, 427.5F}})),
      bar_(kit.level.add<ProgressBar>({.at = {92.999F, 472.5F}, .hidden = true}, "Bmv_Progress.png",
                                      ProgressBar::Fill::Upwards)) {}

void Massage::handIndication() const {
  bar_.setPercent(0);
  bar_.show();
  barBack_.show();
  hand_.show();
  // Showing the hint again would otherwise add a second endless loop to the one already running.
  hand_.stopActions();
  hand_.run(forever(moveTo(1, {345.999F, 243.5F}), moveTo(0.5F, {490.999F, 243.5F}),
                    moveTo(1, {500.999F, 587.5F}), moveTo(0.5F, {359.499F, 587.5F}),
                    moveTo(0.5F, {252.499F, 589.5F})));
}

void Massage::hideHint() const {
  hand_.stopActions();
  hand_.hide();
  bar_.hide();
  barBack_.hide();
}

bool Massage::pick(const Touch& touch) const {
  if (!hand_.isVisible() || !area_.isUnder(touch)) return false;
  hand_.hide();
  return true;
}

bool Massage::move(Vec2 point) {
  if (!area_.box().contains(point)) return false;
  // From empty, 100 moves inside the area fill the bar, however far each one goes.
  bar_.setPercent(bar_.percent() + 1);
  kit_.sound.rub("backSpa_oil rub.mp3", 1.73F);
  if (!isDone()) return false;

  const Action leave = moveBy(1, {-700, 0});
  bar_.run(leave);
  barBack_.run(leave);
  kit_.cheer();
  return true;
}

void Massage::release() const { hand_.show(); }

}  // namespace velmaris
