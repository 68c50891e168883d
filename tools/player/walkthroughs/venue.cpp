/*
 * Plays the venue level: sweep the leaves, then choose a gate, a carpet, pillars and flowers. Each
 * furnishing stage leaves its panel open and the following one closes it, so the stages depend on
 * their order. `press` is for controls that open or close something and `choose` for thumbnails;
 * they differ in how long they wait and in the video. `finish` goes over every choice again,
 * taking two neighbours from each list, and ends when the next button shows.
 */
#include "player/walkthroughs/venue.h"

#include "engine/text.h"
#include "player/walkthrough.h"

namespace velmaris::venue {

void press(Player& player, Vec2 point) {
  player.tap(point);
  player.wait(2.1);
}

void press(Player& player, const std::string& picture) { press(player, player.where(picture)); }

void choose(Player& player, const std::string& thumbnail) {
  player.tap(thumbnail);
  if (player.watchVideoIfOffered()) player.tap(thumbnail);
  player.wait(1.4);
}

void chooseFlower(Player& player, int category, int variant) {
  press(player, numbered("decor_popup_tool_%d.png", category));
  const std::string thumbnail = numbered("decor_popup_panle_flower_%d_%d.png", category, variant);
  // One press is enough to reach the other page: variants above 3 lie behind the next arrow, the
  // others behind the one at (150, 336). Category 2, variant 4 opens the second tab and, if
  // needed, presses the next arrow.
  if (!player.sees(thumbnail)) press(player, variant > 3 ? kNextFlowers : Vec2{150, 336});
  choose(player, thumbnail);
}

namespace {

constexpr Rect kLeaves{{250, 190}, {250, 210}};
constexpr const char* kDone = "cv_done_button.png";

void sweep(Player& player) {
  const auto sparkle = player.hearing("PARTICLE1.mp3");
  player.down(player.where(kBroom));
  // The area is moved so that the bristles, not the finger, cover the leaves. The finger sweeps
  // from (270, 390) to (520, 600), which keeps the bristles between (250, 190) and (500, 400).
  if (!player.scrub({kLeaves.origin - kBristles, kLeaves.size}, sparkle)) {
    throw Stuck("leaves remain");
  }
  player.up();
  player.wait(2);
}

// Leaves the item panel open; whatever comes next closes it.
auto furnish(const char* tool, const char* thumbnail) {
  return [=](Player& player) {
    // Closes the panel of the stage before; after the sweep there is none.
    if (player.sees(kDone)) press(player, kDone);
    press(player, tool);
    if (!player.sees(thumbnail)) press(player, kNextItems);
    choose(player, thumbnail);
  };
}

void arrangeFlowers(Player& player) {
  // The pillars' panel is still open here and has to go before the flowers can be pressed.
  press(player, kDone);
  press(player, kFlowers);
  chooseFlower(player, 1, 3);
  chooseFlower(player, 2, 2);
  chooseFlower(player, 3, 1);
}

void placeFlowers(Player& player) {
  press(player, kDone);
  player.waitFor("next.png");
}

// The stored choice ignores a tap, so of two neighbours at least one is taken.
void chooseTwoOnView(Player& player, const char* thumbnails) {
  // The names are taken before the first tap. `at` throws if fewer than two thumbnails are in
  // view.
  const std::vector<SeenSprite> seen = player.findAll(thumbnails);
  choose(player, seen.at(0).picture);
  choose(player, seen.at(1).picture);
}

void leaveItemPanel(Player& player) {
  // Finds out which panel is open by its thumbnails, and does nothing when none is.
  for (const char* list : {"decor_gate_panel_*", "decor_carpet_panel_*", "decor_pilar_panel_*"}) {
    if (!player.sees(list)) continue;
    chooseTwoOnView(player, list);
    press(player, kDone);
  }
}

void finish(Player& player) {
  player.wait(2.5);
  leaveItemPanel(player);
  if (!player.sees("decor_popup.png")) press(player, kFlowers);
  for (const int category : {1, 2, 3}) {
    press(player, numbered("decor_popup_tool_%d.png", category));
    chooseTwoOnView(player, "decor_popup_panle_*");
  }
  press(player, kDone);
  // Leaves are looked for only after the popup has closed.
  if (player.sees("decor_leaf_*")) sweep(player);
  for (const char* tool : {kGates, kCarpets, kPillars}) {
    press(player, tool);
    leaveItemPanel(player);
  }
  player.waitFor("next.png");
}

}  // namespace
}  // namespace velmaris::venue

namespace velmaris {

Walkthrough venueWalkthrough() {
  using namespace venue;
  return {.stages = {{"arrival", [](Player& player) { player.wait(2.6); }},
                     {"leaves", sweep},
                     {"gate", furnish(kGates, "decor_gate_panel_4.png")},
                     {"carpet", furnish(kCarpets, "decor_carpet_panel_2.png")},
                     {"pillars", furnish(kPillars, "decor_pilar_panel_1.png")},
                     {"flowers", arrangeFlowers},
                     {"decorated", placeFlowers}},
          .finish = finish};
}

}  // namespace velmaris
