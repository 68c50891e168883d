#pragma once

#include "levels/preparation/car/car_popup.h"

namespace velmaris {

// The headlight: put the bulb together, screw it in, plug in both wires, throw both switches.
class GlassPopup final : public CarPopup {
 public:
  GlassPopup(CarKit& kit, Outcome outcome);

  void drag(Vec2 point) override;
  void release() override;

 private:
  enum class Step {
    Waiting,  // for the last step to play out
    Globe,
    CarryingGlobe,
    Bulb,
    CarryingBulb,
    RedWire,
    GreenWire,
    RedSwitch,
    GreenSwitch
  };

  void create_glass_popup();
  void close_glass_popup();
  void pressPiece(const Touch& touch, Vec2 point) override;
  void pick(Sprite& piece, Vec2 position, Step carrying, Vec2 hint);
  void fitGlobe();
  void screwBulbIn();
  void plugIn(Sprite& wire, Vec2 socket, Vec2 spark, const Action& next);
  void switchOn(Sprite& toggle, const char* picture, const Action& next);
  Action lightUp();
  Action offer(Step step, Vec2 hint);
  void finishStep();

  Sprite& glow_;
  Sprite& bulb_;
  Sprite& globe_;
  Sprite& holder_;
  Sprite& redWire_;
  Sprite& greenWire_;
  Sprite& greenSwitch_;
  Sprite& redSwitch_;
  Step step_ = Step::Waiting;
};

}  // namespace velmaris
