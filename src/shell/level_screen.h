/*
 * Declares the map screen, whose three touch handlers follow one finger through beganY_, dragging_
 * and mayBeLevelTap_. The constructor fills in the node pointers, which the handlers then use
 * without testing for null.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/layer.h"
#include "shell/promotions.h"
#include "shell/rate_prompt.h"
#include "shell/touch_lock.h"

namespace velmaris {

class Particles;

// The map: dragged up and down, it starts any of the ten levels.
class LevelScreen final : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LevelScreen>(); }

  LevelScreen();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  void addMap();
  void addFirstVisitPopup();
  void serveFirstVisitPopup(const Touch& touch);
  [[nodiscard]] bool isStill() const;
  [[nodiscard]] std::optional<std::size_t> buttonUnder(const Touch& touch) const;
  void choose(std::size_t button);

  // Must stay above ratePrompt_, which is given a reference to it.
  TouchLock lock_{*this};
  Layer& map_ = addLayer(*this);
  // The high z keeps the popup in front of the map.
  Layer& firstVisit_ = addLayer(*this, {.z = 50});
  RatePrompt ratePrompt_{*this, lock_};
  // In level order: index 0 is level 1.
  std::vector<Sprite*> levelButtons_;
  Particles* selection_ = nullptr;
  Sprite* home_ = nullptr;
  Sprite* yes_ = nullptr;
  Sprite* no_ = nullptr;
  MoreGamesButton* moreGames_ = nullptr;
  float beganY_ = 0;
  bool dragging_ = false;
  // Separate from dragging_, as a touch that moves the map a little may still be a tap.
  bool mayBeLevelTap_ = false;
};

}  // namespace velmaris
