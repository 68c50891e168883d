#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/layer.h"
#include "levels/common/rewarded_unlock.h"

namespace velmaris {

// The manicure's NailColorPanel: ten polishes on two pages. The level is modal while it is open.
class HandPolishPanel : Pinned {
 public:
  // Until its buttons show.
  static constexpr float kSecondsToOpen = 2;

  struct Callbacks {
    std::function<void(int colour)> chosen;
    std::function<void()> closed;
  };

  HandPolishPanel(Node& level, Callbacks callbacks);

  void open();
  [[nodiscard]] bool isOpen() const { return cabinet_.scale().y > 0; }
  void serve(const Touch& touch);
  [[nodiscard]] Node& node() const { return layer_; }

 private:
  void serveButtons(const Touch& touch);
  void serveColours(const Touch& touch);
  void showPage(std::size_t page) const;
  void foldColours() const;
  void close() const;

  Callbacks callbacks_;
  RewardedUnlock unlock_;
  Layer& layer_;
  Sprite& dimmer_;
  Sprite& cabinet_;
  Sprite& next_;
  Sprite& previous_;
  Sprite& done_;
  std::vector<Sprite*> colours_;
};

}  // namespace velmaris
