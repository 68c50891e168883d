#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "levels/common/tool_sound.h"
#include "levels/styling/makeup/lip_bottle.h"
#include "levels/styling/makeup/lip_bowl.h"
#include "levels/styling/makeup/makeup_kit.h"

namespace velmaris {

// Mixing a lip colour: a bottle, then the jug, then the spoon. Built anew for each opening; the
// level hands it every touch.
class LipPopup final : public Layer {
 public:
  // What outlasts an opening.
  struct Stirring {
    ToolSound sound;
    int count = 0;
  };
  // Told the colour that was mixed, if one was.
  using Close = std::function<void(std::optional<int>)>;

  static constexpr Vec2 kLift{0, 40};  // where it stands in the level

  LipPopup(MakeupKit& kit, Stirring& stirring, Close close);

  void press(const Touch& touch);
  void drag(const Touch& touch);
  void letGo();

 private:
  enum class Step {
    ChooseBottle,
    BottleInHand,
    JugReady,
    JugInHand,
    SpoonReady,
    SpoonInHand,
    Stirring,
    Watching,  // something pours or flies by itself
  };

  void takeBottle(const Touch& touch);
  void takeJug(Vec2 point);
  void takeSpoon(Vec2 point);
  void carryBottle(Vec2 point);
  void carryJug(Vec2 point);
  void carrySpoon(Vec2 point);
  void stir(Vec2 point);
  void finishMix();
  void invite(Step step, Node& thing);
  void ShowArrowIndication(Vec2 point) const;
  void hideArrow() const;

  MakeupKit& kit_;
  Stirring& stirring_;
  Close close_;
  Sprite& closeButton_;
  LipBowl bowl_;
  Sprite& spoon_;
  Sprite& spoonInUse_;
  Sprite& jug_;
  Sprite& arrow_;
  std::deque<LipBottle> bottles_;
  const LipBottle* bottle_ = nullptr;
  Step step_ = Step::ChooseBottle;
};

}  // namespace velmaris
