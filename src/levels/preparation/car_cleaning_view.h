#pragma once

#include <optional>

#include "levels/preparation/car/car_paint.h"
#include "levels/preparation/car/car_popup.h"
#include "levels/preparation/car/car_spots.h"
#include "levels/preparation/car/car_toolbox.h"

namespace velmaris {

// Level 8: five tools, strictly in order, mend the wedding car; then it is painted.
class Car_Cleaning_View final : public Level {
 public:
  static std::unique_ptr<Scene> createScene();
  Car_Cleaning_View();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  void beginJob(CarRepairTool tool);
  void work(CarRepairTool tool, Vec2 point);
  void wipe(Vec2 point);
  void weld(Vec2 point);
  void finishRubbing(CarRepairTool tool, const Action& then);
  // Ends the carry of a kit that has reached its target; the result opens its popup.
  Action dropKit(void (Car_Cleaning_View::*open)());
  void letGo();
  void soundSmoke();

  void open_glass_popup();
  void open_wire_popup();
  void open_tyre_popup();
  template <class Popup>
  void openPopup(CarRepairTool tool, const std::function<void()>& mend,
                 const std::function<void()>& moveOn);

  Sprite& car_;
  Particles& smoke_;
  Sprite& brokenGlass_;
  CarToolbox toolbox_{*this};
  Particles& flame_;
  CarKit kit_{*this};
  CarSpots cracks_;
  CarSpots dust_;
  CarPaint paint_{kit_, car_};
  std::optional<CarRepairTool> inHand_;
  Handle<CarPopup> popup_;
};

}  // namespace velmaris
