/*
 * Moves five tools between a sliding tray and the player's finger. A tool has two sprites, a
 * thumbnail that belongs to the panel and a carried one that belongs to the level. pick() swaps
 * the first for the second, carry() moves it, and the four ways back go through putBack(), which
 * swaps them again before `then` starts. Usability sits on the thumbnail, so a greyed tool can be
 * in view and still not be picked.
 */
#include "levels/preparation/car/car_toolbox.h"

#include "engine/text.h"

namespace velmaris {
namespace {

using enum CarRepairTool;

struct Slot {
  CarRepairTool tool;
  Vec2 place;       // in the panel
  Vec2 pickOffset;  // these two from the finger
  Vec2 dragOffset;
};

// Must list the tools in the enum's order, as indexOf() turns a tool straight into a position
// here.
constexpr std::array<Slot, 5> kSlots{{{HeadlightKit, {195, 189}, {-20, 60}, {-20, 60}},
                                      {Cloth, {372, 186}, {0, 60}, {-50, 50}},
                                      {WiringKit, {550, 182}, {-20, 60}, {-20, 60}},
                                      {WheelKit, {268, 183}, {-40, 40}, {-40, 40}},
                                      {Welder, {491, 189}, {30, 70}, {30, 70}}}};
constexpr std::array kFirstSet{HeadlightKit, Cloth, WiringKit};
constexpr Vec2 kPanelRest{0, -90};
constexpr Vec2 kRise{0, 500};

int numberOf(CarRepairTool tool) { return static_cast<int>(tool); }
std::size_t indexOf(CarRepairTool tool) { return static_cast<std::size_t>(tool) - 1; }
// A thumbnail's place counts from the panel, a carried sprite's from the level. With the panel at
// rest, the headlight kit's {195, 189} becomes {195, 99}.
Vec2 homeOf(CarRepairTool tool) { return kPanelRest + kSlots.at(indexOf(tool)).place; }

}  // namespace

CarToolbox::CarToolbox(Node& level)
    : panel_(addLayer(level, {.at = kPanelRest + Vec2{1500, 0}, .z = 10})) {
  addSprite(panel_, "cv_panel.png", {.at = {380, 186}});
  for (const Slot& slot : kSlots) {
    const int number = numberOf(slot.tool);
    // Starts 500 below its slot, for raise() to lift, and greyed until enable().
    thumbnails_.at(indexOf(slot.tool)) = &addSprite(panel_, numbered("cv_thumb_%d.png", number),
                                                    {.at = slot.place - kRise, .opacity = kGreyed});
    carried_.at(indexOf(slot.tool)) =
        &addSprite(level, numbered("cv_thumbMove_%d.png", number), {.z = 20, .hidden = true});
  }
  // The cloth and the wiring kit rise greyed; only the headlight kit can be picked yet.
  const auto showFirstSet = [this] {
    enable(HeadlightKit);
    for (const CarRepairTool tool : kFirstSet) raise(tool);
  };
  panel_.run(sequence(delay(1.5F), CarKit::tool_entry_sound(), moveTo(0.8F, kPanelRest),
                      call(showFirstSet)));
}

void CarToolbox::showSecondSet() const {
  for (const CarRepairTool tool : kFirstSet) thumbnail(tool).hide();
  enable(WheelKit);
  raise(WheelKit);
  raise(Welder);
}

void CarToolbox::leave() const {
  panel_.run(together(moveBy(0.8F, {3000, 0}), CarKit::tool_entry_sound()));
}

std::optional<CarRepairTool> CarToolbox::pick(const Touch& touch, Vec2 point) const {
  for (const Slot& slot : kSlots) {
    if (!isUsable(thumbnail(slot.tool)) || !thumbnail(slot.tool).isUnder(touch)) continue;
    CarKit::tap_sound();
    thumbnail(slot.tool).hide();
    carried(slot.tool).setPosition(point + slot.pickOffset);
    carried(slot.tool).show();
    return slot.tool;
  }
  return std::nullopt;
}

void CarToolbox::carry(CarRepairTool tool, Vec2 point) const {
  // The cloth's two offsets differ, so it shifts by {-50, -10} at the first drag. The other tools
  // keep their place at the finger.
  carried(tool).setPosition(point + kSlots.at(indexOf(tool)).dragOffset);
}

void CarToolbox::giveUp(CarRepairTool tool, const Action& then) const {
  carried(tool).run(
      sequence(together(CarKit::flyBack(homeOf(tool)), rotateTo(0.35F, 720)), putBack(tool), then));
}

void CarToolbox::retire(CarRepairTool tool, const Action& then) const {
  // Greyed before the flight, so that the thumbnail can't be picked again once putBack() shows it.
  greyOut(tool);
  carried(tool).run(sequence(delay(0.5F), CarKit::flyBack(homeOf(tool)), putBack(tool), then));
}

void CarToolbox::sinkInto(CarRepairTool tool, Vec2 target, const Action& then) const {
  // putBack() shows the thumbnail while its scale is still 0, so it stays out of sight until
  // growBack runs.
  thumbnail(tool).setScale(0);
  const auto growBack = [this, tool] {
    // Undoes the shrinking below; without it the tool would be invisible when next carried.
    carried(tool).setScale(1);
    thumbnail(tool).run(together(easeOut(0.5F, scaleTo(0.5F, 1)), CarKit::tool_entry_sound()));
  };
  carried(tool).run(sequence(easeOut(0.5F, moveTo(0.3F, target)), easeOut(0.5F, scaleTo(0.5F, 0)),
                             putBack(tool), call(growBack), delay(0.5F), then));
}

void CarToolbox::touchDown(CarRepairTool tool, Vec2 target, const Action& then) const {
  // The sprite jumps to where a finger on the target would hold it.
  carry(tool, target);
  carried(tool).run(sequence(easeOut(0.5F, scaleTo(0.3F, 1.1F)),
                             together(easeOut(0.5F, moveTo(0.5F, homeOf(tool))), scaleTo(0.5F, 1)),
                             putBack(tool), then));
}

Sprite& CarToolbox::carried(CarRepairTool tool) const { return *carried_.at(indexOf(tool)); }

Sprite& CarToolbox::thumbnail(CarRepairTool tool) const { return *thumbnails_.at(indexOf(tool)); }

Action CarToolbox::putBack(CarRepairTool tool) const {
  return sequence(vanish(), call([this, tool] { thumbnail(tool).show(); }));
}

// The tools follow each other by number, from 0.1 s for the headlight kit to 0.5 s for the welder.
// The lift is relative, so a second call would carry a tool 500 too high.
void CarToolbox::raise(CarRepairTool tool) const {
  thumbnail(tool).run(sequence(delay(0.1F * static_cast<float>(numberOf(tool))),
                               CarKit::tool_entry_sound(),
                               together(easeIn(0.8F, moveBy(0.5F, kRise)), rotateTo(0.5F, 720))));
}

}  // namespace velmaris
