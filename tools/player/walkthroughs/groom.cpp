/*
 * Plays the level in which the groom is dressed: browse turns to the page that dress picks from,
 * then a photo is taken and its preview closed.
 */
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextArrow{53, 170};
constexpr Vec2 kUpperOutfit{58, 590};
constexpr Vec2 kLowerOutfit{58, 340};

void pick(Player& player, Vec2 thumbnail) {
  player.tap(thumbnail);
  // After a video the thumbnail is tapped again, as the first tap only brought up the offer.
  if (player.watchVideoIfOffered()) player.tap(thumbnail);
  player.wait(0.6);
}

void browse(Player& player) {
  player.wait(2.6);
  for (int page = 0; page < 3; ++page) {
    player.tap(kNextArrow);
    player.wait(0.9);
  }
}

void dress(Player& player) {
  pick(player, kLowerOutfit);
  player.waitFor("next.png");
}

void takePhoto(Player& player) {
  player.tap("btn_camera.png");
  player.waitFor("CommonDoneButton.png");
}

void closePreview(Player& player) {
  player.tap("CommonDoneButton.png");
  player.wait(0.5);
}

// He may be wearing either outfit of the page already.
void finish(Player& player) {
  player.wait(2.6);
  player.watchVideoIfOffered();
  if (player.sees("CommonDoneButton.png")) closePreview(player);
  // The upper outfit goes first, so that the lower one, picked by dress, is a change even if he
  // was wearing it.
  pick(player, kUpperOutfit);
  dress(player);
}

}  // namespace

Walkthrough groomWalkthrough() {
  return {.stages = {{"browse", browse},
                     {"outfit", dress},
                     {"photo", takePhoto},
                     {"dressed", closePreview}},
          .finish = finish};
}

}  // namespace velmaris
