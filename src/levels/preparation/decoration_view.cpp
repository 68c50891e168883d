/*
 * Routes touches between the parts of a venue being decorated and decides when the level is
 * finished. An open flower popup is served first, then an open item panel, and otherwise the tool
 * under the finger is used. Drags and releases go to the broom alone.
 */
#include "levels/preparation/decoration_view.h"

#include "levels/common/conventions.h"

namespace velmaris {

Decoration_view::Decoration_view()
    : Level({.screenName = "Decorationview",
             .background = VenueLayout::kBackground,
             .overlayZ = 2,
             .introLock = 2.5F}) {
  // Completion is polled every second, since the parts finish through their own animations and
  // don't report back here.
  schedule(1, [this] { ViewComplete(); });
}

bool Decoration_view::onTouchesBegan(const Touch& touch) {
  if (lock().isHeld()) return true;
  if (flowers_.isOpen()) {
    flowers_.serve(touch);
  } else if (items_.isOpen()) {
    items_.serve(touch);
  } else if (const auto tool = tools_.toolUnder(touch)) {
    use(*tool, pointOf(touch));
  }
  return true;
}

void Decoration_view::onTouchesMoved(const Touch& touch) {
  // True just once, when the last leaf goes; that is the moment the carpet takes over from the
  // broom.
  if (!sweep_.move(dragPointOf(touch))) return;
  setUsable(tools_.thumbnail(DecorationTool::Broom), false);
  setUsable(tools_.thumbnail(DecorationTool::Carpet), true);
}

void Decoration_view::onTouchesEnded(const Touch& /*touch*/) { sweep_.release(); }

void Decoration_view::use(DecorationTool tool, Vec2 point) {
  playSound("TapButton63.mp3");
  switch (tool) {
    case DecorationTool::Broom:
      return sweep_.pick(point);
    case DecorationTool::Gate:
      return items_.open(tool, VenueSlot::Gate);
    case DecorationTool::Carpet:
      return items_.open(tool, VenueSlot::Carpet);
    case DecorationTool::Pillars:
      return items_.open(tool, VenueSlot::Pillars);
    case DecorationTool::Flowers:
      return flowers_.openFrom(tools_.thumbnail(tool));
  }
}

void Decoration_view::ViewComplete() {
  if (sweep_.isDone() && furnishing_.isDone() && flowers_.arePlaced()) complete();
}

}  // namespace velmaris
