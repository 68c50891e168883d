#pragma once

#include <array>
#include <functional>
#include <vector>

#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"

namespace velmaris {

// The pedicure's ten colours, four to a page. A colour is tapped, then applied with OK.
class NailColorPanel : Pinned {
 public:
  NailColorPanel(Level& level, std::function<void(int colour)> apply);

  // The level is modal while it is open.
  void open();
  [[nodiscard]] bool isOpen() const { return layer_.scale().x != 0; }
  void serve(const Touch& touch);

 private:
  void setNailPanel();
  void turnPage(Sprite& arrow, int by);
  void pickColour(const Touch& touch);
  void leaveBy(Sprite& button);
  void close();
  [[nodiscard]] std::array<Sprite*, 4> buttons() const {
    return {&next_, &previous_, &close_, &ok_};
  }

  Level& level_;
  std::function<void(int)> apply_;
  RewardedUnlock unlock_;
  Sprite& dimmer_;
  Layer& layer_;
  Sprite& tray_;
  Sprite& next_;
  Sprite& previous_;
  Sprite& close_;
  Sprite& ok_;
  std::vector<Sprite*> colours_;
  int page_ = 1;
  int picked_ = 1;
  bool leaving_ = false;
};

}  // namespace velmaris
