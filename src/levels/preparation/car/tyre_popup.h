#pragma once

#include <array>

#include "levels/preparation/car/car_popup.h"

namespace velmaris {

// The wheel: four screws out, jack the car up, fit the new tyre, four screws in.
class TyrePopup final : public CarPopup {
 public:
  TyrePopup(CarKit& kit, Outcome outcome);

  void drag(Vec2 point) override;
  void release() override;

 private:
  enum class Step {
    Waiting,  // for the last step to play out
    Screwdriver,
    CarryingScrewdriver,
    Jack,
    Tyre,
    CarryingTyre
  };

  void create_tyre_popup();
  void close_tyre_popup();
  void pressPiece(const Touch& touch, Vec2 point) override;
  Action offer(Step step);

  void pickScrewdriver(Vec2 point);
  void turnScrew();
  void finishScrew();
  void nextScrew();
  void putScrewdriverAway();

  void setJackWidth(float width) const;
  void pumpJack();
  void swapTyres();
  void fitTyre();
  void lowerCar();
  void celebrate();

  Sprite& ram_;
  Sprite& car_;
  Sprite& tyre_;
  std::array<Sprite*, 4> screws_{};
  Sprite& jack_;
  Sprite& handle_;
  Sprite& screwdriver_;
  Step step_ = Step::Waiting;
  std::size_t screw_ = 0;  // the one that counts
  int turns_ = 0;
  bool newTyreFitted_ = false;
};

}  // namespace velmaris
