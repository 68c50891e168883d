/*
 * Plays the back massage level, whose tools lie on pages turned by arrows. Most stages hold a tool
 * and move it over the back until a sound tells that the step is done. The stages spray, oil and
 * massage turn the page themselves, so they depend on being played in order. Finishing from an
 * unknown state means going back to the first page and playing them all again.
 */
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr Rect kBack{{230, 160}, {340, 480}};
constexpr Vec2 kNextArrow{721, 112};
constexpr Vec2 kPreviousArrow{40, 112};
constexpr Vec2 kNozzle{-50, 135};

void turnPage(Player& player, Vec2 arrow = kNextArrow) {
  player.tap(arrow);
  player.wait(0.7);
}

// Takes the tool over the whole back until the step sparkles.
auto use(const char* tool, Vec2 tip = {}) {
  return [=](Player& player) {
    // Made before the finger goes down, so that an earlier sparkle does not count.
    const auto sparkle = player.hearing("PARTICLE1.mp3");
    player.down(player.where(tool));
    // The tip is the tool's offset from the finger, so the area is shifted against it: for the
    // oil's {-80, 110} the finger's area begins at {310, 50}.
    if (!player.scrub({kBack.origin - tip, kBack.size}, sparkle)) throw Stuck("it never sparkled");
    player.up();
    player.wait(0.5);
  };
}

void spray(Player& player) {
  turnPage(player);
  player.down(player.where("Bmv_PanelTool6.png"));
  for (const SeenSprite& injury : player.findAll("Bmv_BackInjury.png")) {
    // Each injury gets a condition of its own and so waits for a new sound.
    player.rub(injury.box.centre() - kNozzle, player.hearing("PARTICLE1.mp3"));
  }
  player.up();
}

void oil(Player& player) {
  turnPage(player);
  use("Bmv_PanelTool8.png", {-80, 110})(player);
}

void massage(Player& player) {
  turnPage(player);
  if (!player.sees("Bmv_HandIndicate.png")) return;
  player.down(kBack.centre());
  player.rub(kBack.centre(), player.hearing("PARTICLE1.mp3"));
  player.up();
}

void layStones(Player& player) {
  for (const float y : {674.0F, 547.0F, 420.0F, 293.0F}) {
    player.drag(player.where("Bmv_PanelTool9.png"), {392, y});
  }
}

void tapStonesAway(Player& player) {
  for (const SeenSprite& stone : player.findAll("Bmv_CharTons*")) player.tap(stone.box.centre());
  player.waitFor("next.png");
}

// Turning a page starts its steps afresh, so the way to finish is to start over.
void startOver(Player& player) {
  player.wait(1);
  // One turn forward makes sure that the first page is left even if it was showing. The stages
  // turn forward three times in all, so three turns back lead from the last page to the first.
  turnPage(player);
  for (int page = 1; page < 4; ++page) turnPage(player, kPreviousArrow);
  backMassageWalkthrough().play(player);
}

}  // namespace

Walkthrough backMassageWalkthrough() {
  return {.stages = {{"soap", use("Bmv_PanelTool2.png")},
                     {"shower", use("Bmv_PanelTool3.png")},
                     {"towel", use("Bmv_PanelTool4.png")},
                     {"spray", spray},
                     {"oil", oil},
                     {"second shower", use("Bmv_PanelTool3.png")},
                     {"second towel", use("Bmv_PanelTool4.png")},
                     {"massage", massage},
                     {"stones", layStones},
                     {"stones away", tapStonesAway}},
          .finish = startOver};
}

}  // namespace velmaris
