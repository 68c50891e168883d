/*
 * Plays the makeup level, from hair to crown, and offers its basic gestures to other callers. Most
 * stages go through `choose`, which finds the tool's page, opens its list, scrolls to a thumbnail
 * and taps it; some then brush the result on with `brushOn`. The lip colour is different: it is
 * mixed in a popup that stays open from one stage to the next. `closePopup` ends the level by
 * waiting for the next button and checking that no stray sprite is left.
 */
#include "player/walkthroughs/makeup.h"

#include "engine/text.h"
#include "player/walkthrough.h"

namespace velmaris {
namespace makeup {

void turnTo(Player& player, const std::string& tool) {
  // The check comes before each turn, so a tool already in view costs none. Six turns go forward
  // and six back; if the tool is still missing after the twelfth, it throws.
  for (int turns = 0; !player.sees(tool); ++turns) {
    if (turns == 12) throw Stuck(tool + " is on no page");
    player.tap(turns < 6 ? kNextArrow : kPreviousArrow);
    player.wait(0.6);
  }
}

void openList(Player& player, const std::string& tool) {
  turnTo(player, tool);
  player.tap(tool);
  player.wait(1.6);
}

void tapThumbnail(Player& player, const std::string& pattern, int item) {
  constexpr Rect kList{{630, 250}, {138, 620}};
  const std::string thumbnail = numbered(pattern, item);
  // Being seen is not enough: a thumbnail scrolled beyond the list's area, x 630 to 768 and y 250
  // to 870, would not take the tap. The first three drags move the finger down by 320 from the
  // centre, the next three move it up, and needing a seventh throws.
  for (int drags = 0; !player.sees(thumbnail) || !kList.contains(player.where(thumbnail));) {
    if (++drags > 6) throw Stuck("cannot scroll to " + thumbnail);
    player.down(kList.centre());
    player.glide(kList.centre() + Vec2{0, drags <= 3 ? -320.0F : 320.0F});
    player.wait(0.3);  // so as not to fling it
    player.up();
  }
  player.tap(thumbnail);
  player.wait(0.6);
}

void openLipPopup(Player& player) {
  turnTo(player, "makeup_panel_lips_mini.png");
  player.tap("makeup_panel_lips_mini.png");
  player.wait(1.1);
}

void pourColour(Player& player, int colour) {
  player.drag(player.where(numbered("makeup_lipbottle_%d.png", colour)), {346, 350});
  player.wait(2.9);
}

void pourWater(Player& player) {
  player.drag(player.where("makeup_lipWaterjug.png"), {400, 500});
  player.wait(1.1);
}

// The finger must stay down, because `mixColour` goes on stirring from here.
void dipSpoon(Player& player) {
  player.down(player.where("makeup_lipspoon.png"));
  player.glide({320, 350});
  player.wait(0.4);
}

}  // namespace makeup

namespace {

using namespace makeup;

// Where the finger goes to hold each tool's tip to her face.
constexpr Rect kForEyelids{{300, 470}, {320, 50}};
constexpr Rect kForLashes{{270, 420}, {300, 50}};
constexpr Rect kForLips{{330, 220}, {110, 44}};

void choose(Player& player, const char* tool, const char* thumbnails, int item) {
  openList(player, tool);
  tapThumbnail(player, thumbnails, item);
  // After a video the thumbnail is looked for again, scrolling included, before the second tap.
  if (player.watchVideoIfOffered()) tapThumbnail(player, thumbnails, item);
}

void brushOn(Player& player, const char* brush, Rect area) {
  player.down(player.where(brush));
  // The listener is made after the brush is picked up, so only a sparkle from then on ends the
  // scrub.
  if (!player.scrub(area, player.hearing("PARTICLE1.mp3"), 8)) throw Stuck("it never sparkled");
  player.up();
  player.wait(0.5);
}

// For things that are on as soon as they are chosen, with no brush to follow.
auto wear(const char* tool, const char* thumbnails, int item) {
  return [=](Player& player) { choose(player, tool, thumbnails, item); };
}

void hair(Player& player) {
  player.wait(3.4);
  choose(player, "makeup_downpanel_tool1.png", "makeup_hair_panel_%d.png", 3);
}

void eyeshadow(Player& player) {
  choose(player, "makeup_eyeshdow_panel_1.png", "makeup_eyeshadow_panel_%d.png", 2);
  brushOn(player, "makeup_eyeshdow_panel_use.png", kForEyelids);
}

void lashes(Player& player) {
  choose(player, "makeup_eyelash_panel_1.png", "makeup_panel_eyelash%d.png", 4);
  brushOn(player, "makeup_eyelash_panel_use.png", kForLashes);
}

void mixColour(Player& player) {
  openLipPopup(player);
  pourColour(player, 2);
  pourWater(player);
  dipSpoon(player);
  // Goes on with the finger that `dipSpoon` left down, until the picture of the mixed colour
  // appears; only then is the spoon let go.
  player.rub({215, 350}, [&player] { return player.sees("makeup_lipwatercolor_2_2.png"); });
  player.up();
}

// Must follow `mixColour` directly: it neither opens the popup nor mixes anything, and starts by
// pressing on the bowl.
void mixedLips(Player& player) {
  player.down({215, 350});
  player.rub({215, 350}, player.hearing("PARTICLE1.mp3"));
  player.up();
  player.wait(1.4);
  brushOn(player, "makeup_lippopup_movetool_2.png", kForLips);
}

void lipstick(Player& player) {
  choose(player, "makeup_panellips.png", "makeup_lipsh_panel_%d.png", 2);
  brushOn(player, "makeup_lipsh_move_2.png", kForLips);
}

// Only the popup stands between the player and the next button.
void closePopup(Player& player) {
  player.wait(3.4);
  if (player.sees("ClosePopupButton.png")) player.tap("ClosePopupButton.png");
  player.waitFor("next.png");
  // Checked only once the next button shows, since both sprites may rightly be there earlier.
  for (const char* stray : {"common_ArrowIndication.png", "makeup_eraser_use.png"}) {
    if (player.sees(stray)) throw Stuck(std::string(stray) + " is left on the screen");
  }
}

}  // namespace

Walkthrough makeupWalkthrough() {
  return {
      .stages = {{"hair", hair},
                 {"lenses", wear("makeup_downpanel_tool2.png", "makeup_eyeball_panel_%d.png", 8)},
                 {"eyeshadow", eyeshadow},
                 {"lashes", lashes},
                 {"blush", wear("makeup_panel_blush.png", "makeup_blush_panel_%d.png", 2)},
                 {"mixing", mixColour},
                 {"mixed lips", mixedLips},
                 {"lipstick", lipstick},
                 {"necklace", wear("makeup_necklacepanel.png", "makeup_neckless_panel_%d.png", 3)},
                 {"earrings", wear("makeup_earingpanel.png", "makeup_earring_panel_%d.png", 3)},
                 {"crown", wear("makeup_crownpanel.png", "makeup_thumbcrown_%d.png", 3)},
                 {"admired", [](Player& player) { player.wait(1.5); }}},
      .finish = closePopup};
}

}  // namespace velmaris
