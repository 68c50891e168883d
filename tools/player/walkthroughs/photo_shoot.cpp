/*
 * Plays the photo level: wait for the pose, press the camera, then close the preview with its done
 * button.
 */
#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr const char* kDone = "CommonDoneButton.png";

void pose(Player& player) { player.wait(2.6); }

void takePhoto(Player& player) {
  player.tap("btn_camera.png");
  player.waitFor(kDone);
}

void closePreview(Player& player) {
  player.tap(kDone);
  player.wait(2.1);
  if (player.sees(kDone)) throw Stuck("the preview stays open");
}

void finish(Player& player) {
  pose(player);
  // A preview still open from the stages is closed first, so that the camera can be pressed again.
  if (player.sees(kDone)) closePreview(player);
  takePhoto(player);
  closePreview(player);
}

}  // namespace

Walkthrough photoShootWalkthrough() {
  return {.stages = {{"pose", pose}, {"photo", takePhoto}, {"preview closed", closePreview}},
          .finish = finish};
}

}  // namespace velmaris
