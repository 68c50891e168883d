/*
 * Builds a wedding scene from the choices held in the records and lets the player photograph it.
 * After the intro, touches go to the open preview if there is one, otherwise to the camera button.
 */
#include "levels/preparation/photo_shoot.h"

#include <algorithm>

#include "engine/text.h"
#include "levels/common/bride_figure.h"
#include "levels/common/venue_layout.h"

namespace velmaris {
namespace {
constexpr Vec2 kCamera{705, 965};
// The button starts at (705, 1465) and drops 500 to rest at kCamera, (705, 965).
constexpr Vec2 kCameraDrop{0, -500};
constexpr float kCoupleScale = 0.9F;
}  // namespace

PhotoShoot::PhotoShoot()
    : Level({.screenName = "PhotoShoot",
             .background = VenueLayout::kBackground,
             .overlayZ = 1,
             .introLock = 2.5F}),
      camera_(*this, setTheScene(),
              {.fileName = "BoyGirlWeddingPhoto.png", .lockAfterClose = 2, .leftOut = {}}) {}

// Runs while camera_ is being initialised, since the camera needs the button, so it must not use
// camera_.
Sprite& PhotoShoot::setTheScene() {
  VenueLayout(*this).showChosenPieces();

  Sprite& button = addSprite(*this, "btn_camera.png", {.at = kCamera - kCameraDrop});
  button.run(
      sequence(delay(1), sound("Tool Entry & Exit 1.mp3"), easeBackOut(moveBy(0.5F, kCameraDrop))));

  Layer& groom = addLayer(*this, {.at = {-135, -25}, .scale = kCoupleScale});
  // A record of 0 has no picture of its own here and falls back to dress 1.
  addSprite(groom, numbered("boydressup_usedress%d.png", std::max(records().WhichBoyDress, 1)),
            {.at = {440, 460}});
  add<BrideFigure>({.at = {70, -52}, .z = 5, .scale = kCoupleScale});
  return button;
}

bool PhotoShoot::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  if (camera_.isPreviewOpen()) {
    camera_.servePreview(touch);
  } else {
    camera_.serveButton(touch);
  }
  return true;
}

}  // namespace velmaris
