/*
 * Plays the face spa level, a long chain of steps in which most tools are moved over the whole
 * face until a sparkle is heard. cover() does that work and use() wraps it into a stage for a
 * given tool, while pads, strips, fruit and cream have functions of their own. Some steps start a
 * clock that has to leave before play goes on. To finish from an unknown state, carryOn repeats
 * doWhatIsAskedFor, which picks the step from the pictures on the screen, until the next button
 * shows.
 */
#include <algorithm>

#include "player/walkthrough.h"

namespace velmaris {
namespace {

using Play = std::function<void(Player&)>;

constexpr Rect kFace{{225, 315}, {330, 410}};
constexpr Vec2 kShowerTip{-90, 120};
constexpr Vec2 kMixingBowl{200, 340};
constexpr const char* kKitchen = "spa_maskpopupbg.png";
constexpr const char* kClock = "CommonClock.png";

// Works whatever is under `from` over the whole face until the step sparkles.
void cover(Player& player, Vec2 from, Vec2 tip) {
  // Made before the touch, so that a sparkle from the step before does not end this one.
  const auto sparkle = player.hearing("PARTICLE1.mp3");
  player.down(from);
  // The tip is measured from the finger, so the finger's area is shifted against it: with the
  // shower's {-90, 120} it begins at {315, 195} instead of {225, 315}.
  if (!player.scrub({kFace.origin - tip, kFace.size}, sparkle)) throw Stuck("it never sparkled");
  player.up();
}

// The tool is looked up when the stage is played, not when it is made, so a stage can be built
// before its tool is on the screen.
Play use(const char* tool, Vec2 tip, double rest = 1.4) {
  return [=](Player& player) {
    cover(player, player.where(tool), tip);
    player.wait(rest);
  };
}

void waitForClock(Player& player) {
  // Gives the clock time to appear; if it were not up yet, the wait below would be over at once.
  player.wait(1);
  player.waitUntil([&] { return !player.sees(kClock); }, "the clock to leave");
  player.wait(1);
}

void soap(Player& player) {
  player.wait(3.4);
  use("spa_panel_item_1.png", {0, 60})(player);
}

void layEyePads(Player& player) {
  for (const Vec2 underEye : {Vec2{280, 490}, Vec2{488, 490}}) {
    player.drag(player.where("spa_panel_item_3.png"), underEye);
    player.wait(1.1);
  }
}

void layNoseStrip(Player& player) {
  // A clock may still be running from the step before.
  if (player.sees(kClock)) waitForClock(player);
  player.drag(player.where("char_spa_nosestrip1.png"), {410, 460});
  waitForClock(player);
}

void tearNoseStrip(Player& player) {
  player.tap("char_spa_nosestrip1.png");
  player.wait(2.1);
}

void pluck(Player& player) {
  const auto sparkle = player.hearing("PARTICLE1.mp3");
  player.down(player.where("spa_panel_item_7.png"));
  // The area has no height, so the finger sweeps along y 440 between x 205 and 545, up to 60
  // passes instead of the usual four.
  if (!player.scrub({{205, 440}, {340, 0}}, sparkle, 60)) throw Stuck("a hair is left");
  player.up();
  player.wait(1.2);
}

void magnify(Player& player) {
  // The target less the tool's tip, which puts the finger at {638, 412}.
  player.drag(player.where("spa_panel_item_8.png"), Vec2{488, 492} - Vec2{-150, 80});
  player.wait(2.1);
}

void removePimples(Player& player) {
  // The pimples are listed once, before the first tap, so one that goes does not disturb the loop.
  for (const SeenSprite& pimple : player.findAll("spa_charPimple.png")) {
    player.tap(pimple.box.centre());
    player.wait(1.1);
  }
  player.wait(1.4);
}

void openKitchen(Player& player) {
  player.tap("spa_panel_item_9.png");
  player.wait(1.1);
}

void mix(Player& player) {
  player.drag(player.where("spa_mask_panelfruit4.png"), kMixingBowl);
  player.wait(0.6);
  // The jug is used only if it is showing, so the mixing also works without it.
  if (player.sees("spa_wtr_jug.png")) player.drag(player.where("spa_wtr_jug.png"), {380, 480});
  player.wait(1.1);
  player.drag(player.where("spa_blender.png"), kMixingBowl);
  player.wait(4.3);
}

void layCucumbers(Player& player) {
  for (const Vec2 belowEye : {Vec2{280, 545}, Vec2{500, 545}}) {
    // Stops when no slice is left in the panel, as happens if some were laid earlier.
    if (!player.sees("spa_panel_item_10_1.png")) break;
    player.drag(player.where("spa_panel_item_10_1.png"), belowEye);
    player.wait(0.5);
  }
}

void washFruitOff(Player& player) {
  waitForClock(player);
  use("spa_panel_item_2.png", kShowerTip)(player);
}

void dabCream(Player& player) {
  player.drag(player.where("spa_panel_item_12.png"), Vec2{512, 482} - Vec2{-20, 185});
  player.wait(1.1);
}

void spreadCream(Player& player) {
  // No tool is held here: the bare finger starts in the middle of the face, and the empty tip
  // leaves the area as it is.
  cover(player, kFace.centre(), {});
  player.wait(0.6);
}

// These are shared by the stages and the cues. They keep nothing between plays, since the sparkle
// condition is made anew each time.
const Play kWash = use("spa_panel_item_2.png", kShowerTip);
const Play kTowel = use("Hv_TowelMove.png", {30, 90}, 2.1);
const Play kFaceMask = use("spa_panel_item_4.png", {-60, 105});
const Play kSteam = use("spa_panel_item_6.png", {0, 160});
const Play kFruitMask = use("spa_move_item_9*", {100, 100});
const Play kLastWash = use("spa_move_item_2.png", kShowerTip, 1.5);
const Play kPowder = use("spa_panel_item_14.png", {-30, 50});

// What is on the screen says what is to be done; the first that fits counts.
struct Cue {
  const char* picture;
  Play play;
  // Compared exactly, so one picture can ask for two different steps: spa_panel_item_12.png calls
  // for dabCream at 255 and for spreadCream at 253.
  int opacity = 255;
};

// The order is a ranking. The popup and the kitchen come before the panel's tools, so they win if
// a tool can be seen as well.
void doWhatIsAskedFor(Player& player) {
  const std::vector<Cue> cues{{"spa_pimplepopup_face.png", removePimples},
                              {kKitchen, mix},
                              {"Hv_TowelMove.png", kTowel},
                              {"spa_Armview_Plate.png", layNoseStrip},
                              {"char_spa_nosestrip1.png", tearNoseStrip},
                              {"spa_move_item_9*", kFruitMask},
                              {"spa_move_item_2.png", kLastWash},
                              {"spa_panel_item_1.png", soap},
                              {"spa_panel_item_2.png", kWash},
                              {"spa_panel_item_3.png", layEyePads},
                              {"spa_panel_item_4.png", kFaceMask},
                              {"spa_panel_item_6.png", kSteam},
                              {"spa_panel_item_7.png", pluck},
                              {"spa_panel_item_8.png", magnify},
                              {"spa_panel_item_9.png", openKitchen},
                              {"spa_panel_item_10.png", layCucumbers},
                              {"spa_panel_item_12.png", dabCream},
                              {"spa_panel_item_12.png", spreadCream, 253},
                              {"spa_panel_item_14.png", kPowder}};
  const auto cue = std::ranges::find_if(cues, [&player](const Cue& one) {
    // find() throws Stuck for a missing picture, so sees() has to come first. With several of the
    // same name, the frontmost one's opacity counts.
    return player.sees(one.picture) && player.find(one.picture).opacity == one.opacity;
  });
  if (cue == cues.end()) throw Stuck("nothing can be used");
  cue->play(player);
}

void carryOn(Player& player) {
  player.wait(4.5);
  for (int steps = 0; !player.sees("next.png"); ++steps) {
    // Allows 41 steps, well above the 25 stages of a full play, so a step that keeps being asked
    // for ends in Stuck and not in an endless loop.
    if (steps > 40) throw Stuck("a step never ends");
    if (player.sees(kClock)) waitForClock(player);
    doWhatIsAskedFor(player);
  }
}

}  // namespace

Walkthrough faceSpaWalkthrough() {
  return {.stages = {{"soap", soap},
                     {"wash", kWash},
                     {"towel", kTowel},
                     {"eye pads", layEyePads},
                     {"nose strip", layNoseStrip},
                     {"strip off", tearNoseStrip},
                     {"face mask", kFaceMask},
                     {"second wash", kWash},
                     {"second towel", kTowel},
                     {"steam", kSteam},
                     {"third towel", kTowel},
                     {"tweezers", pluck},
                     {"magnifier", magnify},
                     {"pimples", removePimples},
                     {"kitchen", openKitchen},
                     {"mixing", mix},
                     {"fruit mask", kFruitMask},
                     {"cucumbers", layCucumbers},
                     {"third wash", washFruitOff},
                     {"fourth towel", kTowel},
                     {"cream jar", dabCream},
                     {"face cream", spreadCream},
                     {"last wash", kLastWash},
                     {"last towel", kTowel},
                     {"powder", kPowder}},
          .finish = carryOn};
}

}  // namespace velmaris
