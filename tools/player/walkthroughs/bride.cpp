/*
 * Plays the level in which the bride is dressed, one stage for each category of items. A stage
 * goes through choose(), which closes the open items, finds the category's tool, turns to the
 * right page and taps the thumbnail. The last stage closes the items and waits for the next
 * button.
 */
#include <array>

#include "engine/text.h"
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextTools{68, 169};
constexpr Vec2 kPreviousTools{68, 769};
constexpr Vec2 kNextItems{720, 165};
constexpr const char* kDone = "cv_done_button.png";

struct Choice {
  const char* name;
  int item;
};

// In the order of the tools.
constexpr std::array<Choice, 8> kChoices{{{"hair", 2},
                                          {"dress", 4},
                                          {"earrings", 1},
                                          {"necklace", 1},
                                          {"bracelets", 1},
                                          {"crown", 1},
                                          {"flowers", 1},
                                          {"shoes", 4}}};

// By its place on the page that is showing.
void pick(Player& player, int place) {
  // Places count from 0 at the top: place 0 is at y 725, place 3 at y 284.
  const Vec2 thumbnail{710, 725 - 147 * static_cast<float>(place)};
  player.tap(thumbnail);
  // If a video was offered, the first tap went into the offer, so the thumbnail is tapped again.
  if (player.watchVideoIfOffered()) player.tap(thumbnail);
  player.wait(0.6);
}

void closeItems(Player& player) {
  if (!player.sees(kDone)) return;
  player.tap(kDone);
  player.wait(1.6);
}

void openItems(Player& player, int category) {
  closeItems(player);
  const std::string tool = numbered("dv_panel_tool_%d.png", category);
  if (!player.sees(tool)) {
    // Tools 6 to 8 are reached by the next arrow, 1 to 5 by the previous one.
    player.tap(category > 5 ? kNextTools : kPreviousTools);
    player.wait(1.2);
  }
  player.tap(tool);
  player.wait(2.3);
}

void choose(Player& player, int category, int item) {
  openItems(player, category);
  // Items count from 1, four to a page: item 4 needs no turn and is at place 3, item 5 needs one
  // turn and is at place 0.
  for (int page = 0; page < (item - 1) / 4; ++page) {
    player.tap(kNextItems);
    player.wait(1.1);
  }
  pick(player, (item - 1) % 4);
}

void admire(Player& player) {
  closeItems(player);
  player.waitFor("next.png");
}

// Of two different items, at least one is new to her.
void finish(Player& player) {
  player.wait(2.9);
  player.watchVideoIfOffered();
  if (player.sees("makeup_sidepanel.png")) pick(player, 0);
  for (int category = 1; category <= 8; ++category) {
    choose(player, category, 1);
    // Item 2 is on the page that item 1 was picked from, so nothing has to be opened again.
    pick(player, 1);
  }
  admire(player);
}

}  // namespace

Walkthrough brideWalkthrough() {
  Walkthrough walkthrough{.stages = {{"arrival", [](Player& player) { player.wait(2.9); }}},
                          .finish = finish};
  int category = 0;
  for (const Choice& choice : kChoices) {
    // Each stage keeps its own copy of the number, from 1 for the hair to 8 for the shoes, so the
    // order of kChoices must match the tools' numbers.
    walkthrough.stages.push_back(
        {choice.name, [category = ++category, item = choice.item](Player& player) {
           choose(player, category, item);
         }});
  }
  walkthrough.stages.push_back({"dressed", admire});
  return walkthrough;
}

}  // namespace velmaris
