/*
 * Declares the title screen, which owns its quit popup and keeps plain pointers to sprites that
 * belong to the node tree.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/layer.h"
#include "shell/dialog.h"
#include "shell/promotions.h"
#include "shell/touch_lock.h"

namespace velmaris {

class Particles;

// The title screen.
class MainScreen final : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<MainScreen>(); }

  MainScreen();

  bool onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  void addBrideAndTitle();
  void addPlayButton();
  void servePlayButton(Vec2 point);
  void QuitPoupCreate();
  void serveQuitButton(const Touch& touch, Sprite& button, std::function<void()> answer);

  // The lock adds a clock node to this screen, so a hold is an ordinary action of the scene and
  // stands still while actions are paused.
  TouchLock lock_{*this};
  Sprite* play_ = nullptr;
  Particles* playBurst_ = nullptr;
  VideoButton* video_ = nullptr;
  MoreGamesButton* moreGames_ = nullptr;
  // Holds a value just while the popup is open; quit_ and stay_ may be used only then.
  std::optional<Dialog> quitPopup_;
  Sprite* quit_ = nullptr;  // these two are the open popup's
  Sprite* stay_ = nullptr;
};

}  // namespace velmaris
