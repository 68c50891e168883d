/*
 * A small state machine makes a mask in three rounds: fruit, water, blender. In each round press
 * takes the wanted tool, drag moves it and tests whether it has reached the bowl, and lift sends
 * it back if it has not. Reaching the bowl starts an animation whose last action asks for the next
 * tool, or, after blending, closes the popup and reports the fruit. Since maskState_ changes as
 * soon as a tool is taken, used or released, each handler needs to look only at that state.
 */
#include "levels/spa/face/mask_popup.h"

#include <algorithm>
#include <array>

#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr std::array<Vec2, 6> kFruits{
    {{142, 868}, {347, 873}, {599, 860}, {151, 601}, {368, 595}, {622, 593}}};
constexpr std::array<Vec2, 3> kBowlSlots{{{116, 257}, {178, 253}, {211, 270}}};
constexpr Vec2 kBowl{160, 230};
constexpr Vec2 kOverBowl{150, 295};
constexpr Rect kBowlMouth{{100, 288}, {100, 100}};
constexpr Vec2 kPieceGrip{0, 30};
constexpr Vec2 kJugGrip{-60, -60};
constexpr Vec2 kBlenderGrip{-30, -40};

// A pouring picture's life: its first frame, then the two given.
Action pouring(const Action& onFlow, const char* frames) {
  // The sprite's own picture is frame 1 and is held for 0.2 s before onFlow runs and frames 2 and
  // 3 follow.
  return sequence(appear(), delay(0.2F), onFlow,
                  animate(0.4F, {numbered(frames, 2), numbered(frames, 3)}), vanish());
}
}  // namespace

MaskPopup::MaskPopup(SpaKit& kit, std::function<void(int)> onMade)
    : SpaPopup(kit, {.at = {720, 950}}),
      onMade_(std::move(onMade)),
      piece_(add<Sprite>({.at = kParking, .z = 100})),
      blender_(addSprite(*this, "spa_blender.png", {.at = {413, 260}})),
      carriedBlender_(
          addSprite(*this, "spa_blender_use_intersect.png", {.at = kParking, .z = 100})),
      jug_(addSprite(*this, "spa_wtr_jug.png", {.at = {642, 215}, .z = 5})),
      mix_(add<Sprite>({.at = {160, 267}, .z = 2, .opacity = 0})),
      water_(addSprite(*this, "spa_water_inbowl.png", {.at = {160, 277}, .z = 2, .scale = 0})),
      pouringJug_(
          addSprite(*this, "spa_waterjug_ani_1.png", {.at = {280, 433}, .z = 2, .hidden = true})),
      stream_(
          addSprite(*this, "spa_waterfall_ani_1.png", {.at = {170, 338}, .z = 2, .hidden = true})) {
  addSprite(*this, "spa_maskpopupbg.png", {.at = {384, 484}, .z = -1});
  addSprite(*this, "spa_bowlback.png", {.at = kBowl});
  addSprite(*this, "spa_bowlfront.png", {.at = kBowl, .z = 3});
  // The order matters: pickFruit derives a fruit's number from its place in fruits_.
  for (int number = 1; const Vec2 position : kFruits) {
    fruits_.push_back(
        &addSprite(*this, numbered("spa_mask_panelfruit%d.png", number++), {.at = position}));
  }
  hint_.HandIndication_Action(1, kOverBowl, kFruits[0] - Vec2{0, 30});
}

void MaskPopup::press(const Touch& touch) {
  const Vec2 point = toLocal(touch.location);
  // A tap that misses the fruits falls through, so the close button is still tested. It comes last
  // in every state, after the tool that is wanted.
  if (maskState_ == State::FruitWanted && pickFruit(touch)) return;
  if (maskState_ == State::JugWanted && jug_.isUnder(touch)) {
    take(State::JugCarried, jug_, jug_.position(), point + kJugGrip);
  } else if (maskState_ == State::BlenderWanted && blender_.isUnder(touch)) {
    // The blender has two sprites. The standing one hides while the other is carried, but its
    // position remains the home to fly back to.
    blender_.hide();
    take(State::BlenderCarried, carriedBlender_, blender_.position(), point + kBlenderGrip);
  } else if (pressesClose(touch)) {
    MaskPopupClose();
  }
}

bool MaskPopup::pickFruit(const Touch& touch) {
  const auto fruit =
      std::ranges::find_if(fruits_, [&touch](const Sprite* one) { return one->isUnder(touch); });
  if (fruit == fruits_.end()) return false;
  (*fruit)->run(PressBounce());
  // Numbers start at 1: the third fruit has index 2 and becomes 3, which also selects its pieces
  // and its blending pictures.
  maskFruit_ = static_cast<int>(fruit - fruits_.begin()) + 1;
  piece_.setPicture(numbered("spa_fruit_pieces%d.png", maskFruit_));
  take(State::FruitCarried, piece_, (*fruit)->position(), toLocal(touch.location) + kPieceGrip);
  return true;
}

void MaskPopup::take(State carrying, Sprite& tool, Vec2 home, Vec2 position) {
  playSound("TapButton63.mp3");
  hint_.stop();
  maskState_ = carrying;
  // One home point serves all the tools, since only one is carried at a time.
  homePoint_ = home;
  tool.setPosition(position);
}

void MaskPopup::drag(const Touch& touch) {
  Vec2 point = toLocal(touch.location);
  // The finger is limited before the grip is added, so a piece may still sit 30 above the limit.
  point.y = std::min(point.y, Level::kHighestDrag);
  if (maskState_ == State::FruitCarried) {
    piece_.setPosition(point + kPieceGrip);
    if (cornerBox(piece_, 30).meets(kBowlMouth)) dropFruit();
  } else if (maskState_ == State::JugCarried) {
    jug_.setPosition(point + kJugGrip);
    // The hidden pouring jug marks the target: its box is where the carried jug has to arrive.
    if (jug_.box().meets(pouringJug_.box())) pour();
  } else if (maskState_ == State::BlenderCarried) {
    carriedBlender_.setPosition(point + kBlenderGrip);
    if (cornerBox(carriedBlender_, 100).meets(cornerBox(water_, 100))) blend();
  }
}

void MaskPopup::lift() {
  // A tool that has reached the bowl has already left its carried state, so lifting the finger
  // then does nothing and cannot disturb the animation.
  if (maskState_ == State::FruitCarried) {
    sendHome(State::FruitWanted, piece_, place(kParking));
  } else if (maskState_ == State::JugCarried) {
    // The jug itself stands at its home, so nothing is left to do on arrival and the empty delay
    // only fills the parameter.
    sendHome(State::JugWanted, jug_, delay(0));
  } else if (maskState_ == State::BlenderCarried) {
    sendHome(State::BlenderWanted, carriedBlender_,
             sequence(place(kParking), call([this] { blender_.show(); })));
  }
}

void MaskPopup::sendHome(State wanted, Sprite& tool, const Action& onArrival) {
  maskState_ = wanted;
  // The state is wanted again at once, before the tool is back. The lock of 0.4 outlasts the 0.3 s
  // flight, so the tool is not taken on its way.
  kit_.level.lock().restart(0.4F);
  tool.run(sequence(moveTo(0.3F, homePoint_), onArrival));
}

void MaskPopup::dropFruit() {
  maskState_ = State::FruitFalling;
  const Vec2 depths = piece_.position() - Vec2{0, 150};
  // Depth order inside the bowl: back 0, pieces 1, then the falling fruit, water and mix at 2, and
  // the front at 3, which covers whatever sinks in.
  piece_.setZ(2);
  piece_.setPosition(kOverBowl);
  piece_.run(sequence(together(moveTo(0.5F, depths), fadeOut(0.5F)), sound("add_butter.mp3"),
                      call([this] { askFor(State::JugWanted, jug_.position()); })));
  for (const Vec2 slot : kBowlSlots) {
    Sprite& piece = addSprite(*this, piece_.picture(), {.at = slot, .z = 1, .opacity = 0});
    piece.run(sequence(delay(0.2F), fadeIn(0.5F)));
    piecesInBowl_.push_back(&piece);
  }
}

void MaskPopup::pour() {
  maskState_ = State::Pouring;
  jug_.hide();
  pouringJug_.run(pouring(delay(0), "spa_waterjug_ani_%d.png"));
  const Action splash = call([this] { kit_.sound.play("liquid_3sec.mp3"); });
  // The stream, not the jug, carries the sound and the handover: when it has vanished the sound
  // stops and the blender is asked for.
  stream_.run(sequence(pouring(splash, "spa_waterfall_ani_%d.png"), call([this] {
                         kit_.sound.stop();
                         askFor(State::BlenderWanted, blender_.position());
                       })));
  water_.run(sequence(delay(0.2F), scaleTo(0.8F, 1)));
}

void MaskPopup::askFor(State wanted, Vec2 tool) {
  // The burst is always over the bowl, where the water sprite sits even while its scale is still
  // 0.
  kit_.reward.burstAt(water_.position());
  maskState_ = wanted;
  hint_.HandIndication_Action(0.2F, kOverBowl, tool);
}

void MaskPopup::blend() {
  maskState_ = State::Blending;
  kit_.sound.play("mixing.mp3");
  carriedBlender_.setZ(2);
  carriedBlender_.setPosition({200, 320});
  const Action stir =
      sequence(moveTo(0.3F, {160, 320}), moveTo(0.3F, {200, 320}), moveTo(0.3F, {220, 320}));
  // One stir takes 0.9 s, so three take 2.7 s before the blender is parked and finish runs.
  carriedBlender_.run(sequence(repeat(3, stir), place(kParking), call([this] { finish(); })));
  // Falls in the second stir, which lasts from 0.9 s to 1.8 s.
  carriedBlender_.scheduleOnce(1.1F, [this] { carriedBlender_.setPicture("spa_blender_use.png"); });

  water_.run(fadeOut(0.4F));
  for (Sprite* piece : piecesInBowl_) piece->run(fadeOut(0.4F));
  // For fruit 3, stage 1 is "spa_fruitmix_3_1.png". The mix fades in as water and pieces fade out.
  const auto stage = [this](int n) { return numbered("spa_fruitmix_%d_%d.png", maskFruit_, n); };
  mix_.setPicture(stage(1));
  mix_.run(sequence(delay(0.3F), fadeIn(0.4F), animate(0.4F, {stage(2), stage(3), stage(4)})));
}

void MaskPopup::finish() {
  kit_.sound.stop();
  kit_.reward.burstAt(water_.position());
  // The popup starts to close before the callback runs, so the owner's own animations follow the
  // closing.
  MaskPopupClose();
  onMade_(maskFruit_);
}

void MaskPopup::MaskPopupClose() {
  if (close()) hint_.stop();
}

}  // namespace velmaris
