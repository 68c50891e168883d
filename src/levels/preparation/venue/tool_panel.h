#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

enum class DecorationTool { Broom = 1, Gate, Carpet, Pillars, Flowers };

// Where the tool panel and the item panel wait, to the left of the window.
inline constexpr Vec2 kVenuePanelAway{-kWindow.width, 0};

// The five tools at the left edge. It slides in by itself when the level begins.
class VenueToolPanel {
 public:
  explicit VenueToolPanel(Node& level);

  [[nodiscard]] Sprite& thumbnail(DecorationTool tool) const { return *thumbnails_.at(tool); }
  // A greyed tool does not count.
  [[nodiscard]] std::optional<DecorationTool> toolUnder(const Touch& touch) const;

  // Leaves the tapped tool wobbling, to show which was used last.
  void leave(DecorationTool tapped, std::function<void()> whenGone) const;
  void comeBack(std::function<void()> whenBack) const;

 private:
  Layer& panel_;
  std::map<DecorationTool, Sprite*> thumbnails_;
};

}  // namespace velmaris
