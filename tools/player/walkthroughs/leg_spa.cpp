/*
 * Plays the leg spa level: oil, three washes, a soak, the draining of the tub, nail cutting,
 * colour and done. `towel` and `drain` turn the page for the steps around them, so the table's
 * order must match the pages. `startOver` clears popups and, unless the next button already shows,
 * switches legs and plays the stages again.
 */
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr Rect kEitherLeg{{90, 320}, {580, 580}};
constexpr Vec2 kInstep{400, 535};
constexpr Vec2 kNextArrow{721, 112};
constexpr float kJawReach = 60;

void turnPage(Player& player) {
  player.tap(kNextArrow);
  player.wait(0.7);
}

void oil(Player& player) {
  player.drag(player.where("Lgev_PanelTool1.png"), kInstep);
  player.wait(2.8);
}

// Throws `Stuck` with the finger still down if no sparkle comes, so only a successful wash lets go
// of the tool.
void wash(Player& player, const char* tool) {
  const auto sparkle = player.hearing("PARTICLE1.mp3");
  player.down(player.where(tool));
  if (!player.scrub(kEitherLeg, sparkle)) throw Stuck("it never sparkled");
  player.up();
  player.wait(0.6);
}

void towel(Player& player) {
  turnPage(player);
  wash(player, "Lgev_PanelTool5.png");
}

void soak(Player& player) {
  player.tap("Lgev_PanelTool6.png");
  player.wait(5);
}

void drain(Player& player) {
  player.waitUntil(player.hearing("PARTICLE1.mp3"), "the tub to drain");
  player.wait(1.1);
  // The cutter is on the next page, and `cut` does not turn to it by itself.
  turnPage(player);
}

void cut(Player& player) {
  // The side of the window the first nail is on tells which way the foot points, and so which side
  // the jaws must come from. A nail at (500, 400) right of the centre puts the finger at (440,
  // 340); one at (200, 400) left of it, at (260, 340).
  const bool toesPointRight = player.where("Legv_NailCut1.png").x > kWindowCentre.x;
  const Vec2 jaws{toesPointRight ? kJawReach : -kJawReach, kJawReach};
  // All positions are taken before the cutter moves, then visited in a single stroke without
  // lifting the finger.
  const std::vector<SeenSprite> nails = player.findAll("Legv_NailCut*");
  player.down(player.where("Lgev_PanelTool7.png"));
  for (const SeenSprite& nail : nails) player.glide(nail.box.centre() - jaws);
  player.up();
  player.wait(0.3);
}

void pickColour(Player& player) {
  const char* mandala = "Legv_NailColorPanel3.png";
  player.tap("Lgev_PanelTool8.png");
  player.wait(1.6);
  player.tap(mandala);
  if (player.watchVideoIfOffered()) player.tap(mandala);
  player.wait(0.5);
}

void applyColour(Player& player) {
  player.tap("Legv_RightButton.png");
  player.wait(1);
}

void pressDone(Player& player) {
  player.tap("Legv_LegButton2.png");
  player.waitFor("next.png");
  player.wait(1);
}

// Switching legs starts the steps afresh, once whatever is open has been put away.
void startOver(Player& player) {
  player.wait(10);
  for (const char* button :
       {"Watch_close_button.png", "Levv_CloseButton.png", "ClosePopupButton.png"}) {
    if (!player.sees(button)) continue;
    player.tap(button);
    player.wait(2.1);
  }
  // The level is already complete, so there is nothing to replay.
  if (player.sees("next.png")) return;
  player.tap("Legv_LegButton1.png");
  player.wait(1.1);
  legSpaWalkthrough().play(player);
}

}  // namespace

Walkthrough legSpaWalkthrough() {
  return {.stages = {{"oil", oil},
                     {"soap", [](Player& player) { wash(player, "Lgev_PanelTool3.png"); }},
                     {"shower", [](Player& player) { wash(player, "Lgev_PanelTool4.png"); }},
                     {"towel", towel},
                     {"soak", soak},
                     {"drain", drain},
                     {"cut", cut},
                     {"colour", pickColour},
                     {"polish", applyColour},
                     {"done", pressDone}},
          .finish = startOver};
}

}  // namespace velmaris
