/*
 * Declares the popup that turns a chosen fruit into a mask and passes its number back through a
 * callback. Touches drive it from state to state.
 */
#pragma once

#include <functional>
#include <vector>

#include "levels/spa/face/spa_popup.h"

namespace velmaris {

// The kitchen: a piece of fruit goes into the bowl, then water, then the blender.
class MaskPopup final : public SpaPopup {
 public:
  // `onMade` is told the fruit's number, from 1.
  MaskPopup(SpaKit& kit, std::function<void(int)> onMade);

  void press(const Touch& touch) override;
  void drag(const Touch& touch) override;
  void lift() override;

 private:
  // Each round goes from wanted to carried to an animation state. Letting go too early returns
  // from carried to wanted; the animation states accept no tool.
  enum class State {
    FruitWanted,
    FruitCarried,
    FruitFalling,
    JugWanted,
    JugCarried,
    Pouring,
    BlenderWanted,
    BlenderCarried,
    Blending,
  };

  bool pickFruit(const Touch& touch);
  void take(State carrying, Sprite& tool, Vec2 home, Vec2 position);
  void dropFruit();
  void pour();
  void blend();
  void askFor(State wanted, Vec2 tool);
  void sendHome(State wanted, Sprite& tool, const Action& onArrival);
  void finish();
  void MaskPopupClose();

  std::function<void(int)> onMade_;
  Sprite& piece_;
  Sprite& blender_;
  Sprite& carriedBlender_;
  Sprite& jug_;
  Sprite& mix_;
  Sprite& water_;
  Sprite& pouringJug_;
  Sprite& stream_;
  SpaHint hint_{*this, 0};
  std::vector<Sprite*> fruits_;
  // Filled when the fruit drops, and faded out together when the blender starts.
  std::vector<Sprite*> piecesInBowl_;
  State maskState_ = State::FruitWanted;
  // Stays 0 until a fruit is picked; a later pick replaces it.
  int maskFruit_ = 0;
  Vec2 homePoint_;
};

}  // namespace velmaris
