/*
 * Builds the quit popup and carries out its answers. The constructor sets open_check and swaps the
 * small adverts for the rectangle banner; leave and stay both clear the flag, hide that banner and
 * resume the director and audio. They differ in the end: leave replaces the whole scene with the
 * map, while stay removes just the popup.
 */
#include "shell/exit_popup.h"

#include "app/state/records.h"
#include "bridge/tolbrisk.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/director.h"
#include "shell/level_screen.h"

namespace velmaris {
namespace {

constexpr int kGlobalZ = 5;

void leave() {
  records().open_check = false;
  // Stopped before audio resumes, so that the level's effects do not sound on over the map.
  audio().stopAllEffects();
  director().resume();
  Tolbrisk::showInterstitialAds();
  Tolbrisk::hideRectangleBanner();
  audio().resume();
  director().replaceScene(LevelScreen::createScene);
}

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  records().open_check = true;
  Tolbrisk::hideIconAd();
  Tolbrisk::hideBannerAds();
  Tolbrisk::showRectangleBanner(Tolbrisk::rectangleBannerPostion);
  Tolbrisk::removeTolbriskRewardListener();

  add<Button>({.at = kWindowCentre}, "exit_popup_tranperent_bg.png");
  addSprite(*this, "all-changes-will-be-lost..png", {.at = {382.999146F, 233.000122F}});
  addButton("exit_yes.png", 131.999313F, leave);
  addButton("exit_no.png", 635.999023F, [this] { stay(); });
  addButton("exit_moregames.png", 386.999176F, Tolbrisk::showMoreApps);
  // Reaches only the children added so far, so it must follow the last add.
  for (const auto& child : children()) child->setGlobalZ(kGlobalZ);
  director().input().setEnabled(true);
}

void Exit_PopUp_Ad_View::addButton(const std::string& picture, float x,
                                   std::function<void()> press) {
  add<Button>({.at = {x, 80.000183F}}, picture, [press = std::move(press)](TouchPhase phase) {
    // Other phases are ignored, so that one touch does not press twice.
    if (phase == TouchPhase::Began) press();
  });
}

void Exit_PopUp_Ad_View::stay() {
  records().open_check = false;
  audio().resume();
  director().resume();
  Tolbrisk::showBannerAdsTop();
  Tolbrisk::hideRectangleBanner();
  Tolbrisk::hideIconAd();
  // Comes last, since the popup may be destroyed once its parent lets go of it.
  removeFromParent();
}

}  // namespace velmaris
