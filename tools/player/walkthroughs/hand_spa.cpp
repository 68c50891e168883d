/*
 * Plays the hand spa level through touches alone: wash both hands with three tools, cut the nails,
 * soak, choose a polish and press done. The stages run in the order of the table at the end and
 * lean on each other: `cut` turns to the second page, where the later tools are, and
 * `choosePolish` waits for the soak to finish. `finish` closes what is open, turns back to the
 * first page and plays the stages again.
 */
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr Rect kHands{{130, 510}, {500, 410}};
constexpr Vec2 kNextArrow{736, 204};
constexpr Vec2 kPreviousArrow{30, 204};
constexpr Vec2 kJaws{-25, 80};
constexpr const char* kDone = "CommonDoneButton.png";

bool isLit(const Player& player, const char* tool) { return player.find(tool).opacity == 255; }

void turnPage(Player& player, Vec2 arrow) {
  player.tap(arrow);
  player.wait(0.7);
}

// Takes the tool over both hands until the step sparkles. A tool that is done with stays put.
auto wash(const char* tool) {
  return [=](Player& player) {
    // Both listeners are made before the finger goes down, so the sound of the touch itself is
    // heard. Without the pick-up sound the scrub is skipped and the stage passes.
    const auto picked = player.hearing("TapButton63.mp3");
    const auto sparkle = player.hearing("PARTICLE1.mp3");
    player.down(player.where(tool));
    if (picked() && !player.scrub(kHands, sparkle)) throw Stuck("it never sparkled");
    player.up();
    player.wait(1);
  };
}

void cut(Player& player) {
  turnPage(player, kNextArrow);
  for (const char* tips : {"Hv_LeftNailCut*", "Hv_RightNaiCut*"}) {
    // Looked up afresh on each pass, because a cut changes which tips are left.
    while (player.sees(tips)) {
      const auto snip = player.hearing("Nail cutter.mp3");
      // The finger holds the tool away from its jaws: for a tip at (300, 600) it goes to (325,
      // 520).
      player.drag(player.where("Hv_PanelTool5.png"), player.where(tips) - kJaws);
      player.waitUntil(snip, "the cutter's snip");
      player.wait(3.6);
    }
  }
}

void soak(Player& player) {
  player.tap("Hv_PanelTool6.png");
  player.wait(3);
}

void choosePolish(Player& player) {
  player.waitUntil([&] { return isLit(player, "Hv_PanelTool7.png"); }, "the end of the soak");
  player.wait(1);
  player.tap("Hv_PanelTool7.png");
  player.wait(2.1);
  player.tap("Hv_PanelItem3.png");
  // The first tap went to the video, so the item needs a second one.
  if (player.watchVideoIfOffered()) player.tap("Hv_PanelItem3.png");
  player.wait(0.5);
}

void pressDone(Player& player) {
  player.tap(kDone);
  player.wait(0.5);
  player.waitFor("next.png");
}

void finish(Player& player) {
  player.wait(10);  // longer than the soak
  player.watchVideoIfOffered();
  if (player.sees(kDone)) player.tap(kDone);
  player.wait(2.1);
  turnPage(player, kPreviousArrow);
  handSpaWalkthrough().play(player);
}

}  // namespace

Walkthrough handSpaWalkthrough() {
  return {.stages = {{"soap", wash("Hv_PanelTool2.png")},
                     {"shower", wash("Hv_PanelTool3.png")},
                     {"towel", wash("Hv_PanelTool4.png")},
                     {"cut", cut},
                     {"soak", soak},
                     {"polish", choosePolish},
                     {"done", pressDone}},
          .finish = finish};
}

}  // namespace velmaris
