/*
 * Takes the player between the title, the map and the levels by looking at the screen and tapping
 * what is there. Each route builds on a shorter one, so enterLevel() works from any of these
 * screens.
 */
#include <algorithm>

#include "engine/text.h"
#include "player/player.h"

namespace velmaris {
namespace {

constexpr float kMapEdge = 20;  // clear of every button
constexpr Rect kMapMiddle{{0, 100}, {768, 800}};

}  // namespace

void Player::reachTitle() {
  waitUntil([this] { return screen() == "MainScreen"; }, "the title", 70);
  // The title ignores touches for its first two seconds.
  wait(2);
}

void Player::reachMap() {
  if (screen().empty()) reachTitle();
  if (screen() == "MainScreen") {
    tap("HS_Play-Button.png");
  } else if (screen() != "LevelScreen") {
    pressHome();
    tap("exit_yes.png");
  }
  waitFor("level_bg_line.png");
  // Leaves time for a popup to appear, which the loop then answers so that it cannot block the
  // map.
  wait(3.2);
  for (const char* button : {"Level_Yes.png", "RatePopupBtn1.png"}) {
    if (!sees(button)) continue;
    tap(button);
    wait(1.5);
  }
}

void Player::enterLevel(int level) {
  reachMap();
  const std::string button = numbered("LevelButton_%d.png", level);
  for (int drags = 0; !sees(button) || !kMapMiddle.contains(where(button)); ++drags) {
    if (drags == 20) throw Stuck("cannot scroll to " + button);
    const std::vector<SeenSprite> inView = findAll("LevelButton_*");
    // The sizeof counts the closing zero, which makes up for the underscore: 12 characters go, and
    // LevelButton_3.png leaves 3.
    const int lowest = std::stoi(inView.front().picture.substr(sizeof "LevelButton"));
    const bool isAbove = sees(button) ? where(button).y > kWindowCentre.y : level > lowest;
    drag({kMapEdge, 450}, {kMapEdge, isAbove ? 150.0F : 750.0F});
  }
  tap(button);
  awaitLevel();
}

void Player::goToNextLevel() {
  tap("next.png");
  awaitLevel();
}

void Player::awaitLevel() {
  const std::string before = screen();
  waitUntil(
      [&] {
        if (screen() != before) return true;
        // Forgetting on each frame leaves only the lines of the frame in which the new screen
        // arrives.
        forget();
        return false;
      },
      "a level");
}

void Player::pressHome() {
  for (int tries = 0; !sees("exit_yes.png"); ++tries) {
    if (tries == 20) throw Stuck("the home button does not answer");
    const Vec2 gear = where("SettingItem1.png");
    // The home item counts as out once it is over 50 units from the gear; until then the gear is
    // tapped again.
    const bool isOut = sees("SettingItem2.png") && distance(where("SettingItem2.png"), gear) > 50;
    tap(isOut ? where("SettingItem2.png") : gear);
    wait(0.7);
  }
}

bool Player::watchVideoIfOffered() {
  if (!sees("Watch_Ad_button.png")) return false;
  tap("Watch_Ad_button.png");
  wait(1.2);
  return true;
}

}  // namespace velmaris
