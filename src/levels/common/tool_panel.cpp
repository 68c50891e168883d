/*
 * Lays the pages of tools side by side on one layer and slides that layer by a window width to
 * turn a page. page_ and the arrows' opacity are updated together, and since the opacity decides
 * which arrow answers, the page stays within its limits.
 */
#include "levels/common/tool_panel.h"

#include "engine/audio.h"
#include "levels/common/conventions.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

// Page 1 begins at 0 and page 3 two window widths to the right; the negated value brings a page
// into view.
Vec2 pageOrigin(int page) { return {kWindow.width * static_cast<float>(page - 1), 0}; }

}  // namespace

ToolPanel::ToolPanel(Node& level, const Layout& layout)
    : whole_(addLayer(level)),
      tools_(addLayer(whole_, {.z = layout.toolsOverArrows ? 1 : 0})),
      next_(addSprite(whole_, "Sv_Next.png", {.at = layout.nextArrow})),
      previous_(addSprite(whole_, "Sv_Next.png", {.at = layout.previousArrow})),
      pages_(layout.pages) {
  addSprite(whole_, "SV_BottomPanel.png", {.at = layout.strip, .z = -1});
  previous_.setFlippedX(true);
  showArrows();
}

Sprite& ToolPanel::addTool(const std::string& picture, int page, Vec2 position) {
  return addSprite(tools_, picture, {.at = pageOrigin(page) + position});
}

bool ToolPanel::turnPage(const Touch& touch) {
  if (tools_.isBusy()) return false;
  for (Sprite* arrow : {&next_, &previous_}) {
    if (!isUsable(*arrow) || !arrow->isUnder(touch)) continue;
    playSound("other_button.mp3");
    arrow->run(PressBounce());
    page_ += arrow == &next_ ? 1 : -1;
    tools_.run(moveTo(0.6F, pageOrigin(page_) * -1));
    showArrows();
    return true;
  }
  return false;
}

void ToolPanel::rewind() {
  // Stopped first, or the slide would carry the tools off again.
  tools_.stopActions();
  tools_.setPosition({});
  page_ = 1;
  showArrows();
}

void ToolPanel::showArrows() {
  setUsable(next_, page_ < pages_);
  setUsable(previous_, page_ > 1);
}

}  // namespace velmaris
