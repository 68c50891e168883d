#pragma once

#include "levels/preparation/car/car_popup.h"

namespace velmaris {

// The battery: clamp one jump lead, then the other, onto its terminal.
class WirePopup final : public CarPopup {
 public:
  WirePopup(CarKit& kit, Outcome outcome);

  void drag(Vec2 point) override;
  void release() override;

  struct Layout;

 private:
  struct Lead {
    const Layout& layout;
    Sprite& coil;  // lies in the tray
    Sprite& end;   // is carried
    Particles& spark;
  };

  void create_wire_popup();
  void close_wire_popup();
  Lead addLead(const Layout& layout);
  void pressPiece(const Touch& touch, Vec2 point) override;
  Action offer(Lead& lead);
  void connect(Lead& lead);
  void succeed();

  Lead first_;
  Lead second_;
  Lead* offered_ = nullptr;
  bool carrying_ = false;
};

}  // namespace velmaris
