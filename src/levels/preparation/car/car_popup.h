#pragma once

#include <functional>

#include "levels/preparation/car/car_kit.h"

namespace velmaris {

// A close-up of one repair. It grows over the dimmed garage when it is built and removes itself
// when it has closed, so each opening starts afresh. The level hands it every touch meanwhile.
class CarPopup : public Layer {
 public:
  // What a finished repair changes in the garage. A popup that is closed early calls none of them.
  struct Outcome {
    std::function<void()> asItCloses;
    std::function<void()> onceShrunk;
    std::function<void()> onceGone;
  };

  void press(const Touch& touch, Vec2 point);
  virtual void drag(Vec2 point) = 0;
  virtual void release() = 0;

 protected:
  // When the settings overlay answers again after a close.
  enum class OverlayFreed { OnceShrunk, OnceGone };

  CarPopup(CarKit& kit, Outcome outcome);

  // A press that missed the close button.
  virtual void pressPiece(const Touch& touch, Vec2 point) = 0;

  void addCloseButton(Vec2 position, std::function<void()> close);
  void withdrawCloseButton() const { closeButton_->setScale(0); }
  void markRepaired() { repaired_ = true; }
  // Takes 0.9 s, through which the caller keeps touches locked out.
  void shrinkAway(OverlayFreed overlayFreed);

  // Whatever runs on these pieces is stopped when the popup closes.
  [[nodiscard]] Node& pieces() const { return pieces_; }
  [[nodiscard]] CarKit& kit() const { return kit_; }
  void lockFor(float seconds) const { kit_.level.lock().hold(seconds); }
  void showHint(Vec2 point) const { kit_.hints.HandIndication_Action(point); }
  void hideHint() const { kit_.hints.HandIndication_StopAction(); }
  [[nodiscard]] Action rewardAt(Vec2 point) const;
  // For a piece that was let go short of its target; `arrival` follows its flight.
  void sendBack(Node& piece, Vec2 home, const Action& arrival = delay(0)) const;

 private:
  void report(const std::function<void()>& change) const;

  CarKit& kit_;
  Outcome outcome_;
  Node& pieces_ = addLayer(*this);
  Sprite* closeButton_ = nullptr;
  std::function<void()> close_;
  bool repaired_ = false;
};

}  // namespace velmaris
