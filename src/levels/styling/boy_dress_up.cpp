/*
 * Lets the player dress the groom and photograph him. A touch is tried on the open preview, then
 * on the camera button, then on the outfit panel, and an outfit picked there is stored in the
 * records, from which the groom's picture is chosen.
 */
#include "levels/styling/boy_dress_up.h"

#include <algorithm>
#include <utility>

#include "app/state/records.h"
#include "engine/text.h"

namespace velmaris {
namespace {

constexpr Vec2 kGroom{440, 460};

// A record of 0 counts as outfit 1, so there is always a picture to load.
int wornOutfit() { return std::max(records().WhichBoyDress, 1); }
std::string groomPicture() { return numbered("boydressup_usedress%d.png", wornOutfit()); }

}  // namespace

// The camera is declared last because it takes the button, the panel's node and the sparkle, which
// must exist by then.
BoyDressUp::BoyDressUp()
    : Level({.screenName = "BoyDressUp",
             .background = "boydressup_bg.png",
             .overlayZ = 1,
             .introLock = 2.5F}),
      cameraButton_(addSprite(*this, "btn_camera.png", {.at = {65, 865}})),
      groom_(addSprite(*this, groomPicture(), {.at = kGroom})),
      sparkle_(addParticles(*this, "entertainerChange.plist", {.at = kGroom})),
      panel_(*this, unlock_, wornOutfit()),
      camera_(*this, cameraButton_,
              {.fileName = "BoyDressup.png",
               .lockAfterClose = 0.35F,
               .leftOut = {&panel_.node(), &sparkle_}}) {
  ++records().LevelRateCount;
}

bool BoyDressUp::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  if (camera_.isPreviewOpen()) {
    camera_.servePreview(touch);
  } else if (!camera_.serveButton(touch)) {
    if (const auto outfit = panel_.serve(touch)) wear(*outfit);
  }
  return true;
}

void BoyDressUp::wear(int outfit) {
  // Must come before setPicture(), since groomPicture() reads the outfit back from the records.
  records().WhichBoyDress = outfit;
  sparkle_.restart();
  playSound("dress up sparkle.mp3");
  praise();
  groom_.setPicture(groomPicture());
  // The exchange returns the old value, so only the first pick reports the view as complete.
  if (!std::exchange(hasPicked_, true)) overlay().ViewComplete();
}

}  // namespace velmaris
