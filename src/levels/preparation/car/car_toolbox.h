#pragma once

#include <array>
#include <optional>

#include "levels/preparation/car/car_kit.h"

namespace velmaris {

// In the order of their use.
enum class CarRepairTool { HeadlightKit = 1, Cloth, WiringKit, WheelKit, Welder };

// The tray at the bottom of the garage, and the tools' ways out of it and back.
class CarToolbox : Pinned {
 public:
  explicit CarToolbox(Node& level);

  void enable(CarRepairTool tool) const { setUsable(thumbnail(tool), true); }
  void greyOut(CarRepairTool tool) const { setUsable(thumbnail(tool), false); }
  // The first three tools make way for the wheel kit and the welder.
  void showSecondSet() const;
  void leave() const;

  // Takes out the usable tool if it is under the touch.
  [[nodiscard]] std::optional<CarRepairTool> pick(const Touch& touch, Vec2 point) const;
  void carry(CarRepairTool tool, Vec2 point) const;
  [[nodiscard]] Sprite& carried(CarRepairTool tool) const;

  // Each takes the carried tool back to the tray, and `then` follows.
  void giveUp(CarRepairTool tool, const Action& then) const;
  void retire(CarRepairTool tool, const Action& then) const;
  void sinkInto(CarRepairTool tool, Vec2 target, const Action& then) const;
  void touchDown(CarRepairTool tool, Vec2 target, const Action& then) const;

 private:
  [[nodiscard]] Sprite& thumbnail(CarRepairTool tool) const;
  [[nodiscard]] Action putBack(CarRepairTool tool) const;
  void raise(CarRepairTool tool) const;

  Layer& panel_;
  std::array<Sprite*, 5> thumbnails_{};
  std::array<Sprite*, 5> carried_{};
};

}  // namespace velmaris
