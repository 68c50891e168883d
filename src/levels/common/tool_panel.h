#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// The strip along the bottom whose tools are paged one window width at a time.
class ToolPanel {
 public:
  struct Layout {
    int pages;
    Vec2 strip{383.499F, 97.5F};
    Vec2 nextArrow{720.999F, 112.5F};
    Vec2 previousArrow{39.999F, 112.5F};
    bool toolsOverArrows = false;
  };

  ToolPanel(Node& level, const Layout& layout);

  // Pages count from 1; the position is the tool's place while its page is in view.
  Sprite& addTool(const std::string& picture, int page, Vec2 position);
  // True if the touch pressed an arrow, which has then turned the page.
  bool turnPage(const Touch& touch);
  [[nodiscard]] int page() const { return page_; }
  // To the first page at once, even from the middle of a turn.
  void rewind();
  // The strip, its tools and its arrows, to keep them out of a photo.
  [[nodiscard]] Node& node() const { return whole_; }

 private:
  void showArrows();

  Layer& whole_;
  Layer& tools_;
  Sprite& next_;
  Sprite& previous_;
  int pages_;
  int page_ = 1;
};

}  // namespace velmaris
