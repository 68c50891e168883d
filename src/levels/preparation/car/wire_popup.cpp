/*
 * Clamps two leads onto their terminals, one after the other. offered_ points to the lead that may
 * be taken and is null while none may, and carrying_ tells whether its loose end is at the finger.
 * Pressing a coil swaps it for the loose end, and dragging moves that end and tests its jaws.
 * connect() then offers the second lead or, after that one, finishes the popup. A lead let go too
 * early flies back and becomes a coil again.
 */
#include "levels/preparation/car/wire_popup.h"

#include "app/state/records.h"

namespace velmaris {

struct WirePopup::Layout {
  const char* coilPicture;
  const char* loosePicture;
  const char* clampedPicture;
  Vec2 home;
  Vec2 endOffset;  // these two from the finger
  Vec2 jaws;
  Vec2 hint;
  Rect terminal;
  Vec2 clampedAt;
  Vec2 spark;
};

namespace {
constexpr Vec2 kBoard{384, 584};
// The jaws lie 520 to the right of the end's position and 220 above it, from 120 + 400 and 30 +
// 190. At clampedAt that puts them at {248, 739}, close to the spark.
constexpr WirePopup::Layout kFirst{.coilPicture = "cv_popup_wire_tool_1.png",
                                   .loosePicture = "cv_popup_wire_movetool_1.png",
                                   .clampedPicture = "cv_popup_wire_movetool_2.png",
                                   .home = {279, 368},
                                   .endOffset = {-400, -190},
                                   .jaws = {120, 30},
                                   .hint = {263, 777},
                                   .terminal = {{266, 727}, {80, 80}},
                                   .clampedAt = {-272, 519},
                                   .spark = {263, 735}};
// Mirrors the first lead: the jaws lie 520 to the left, which at clampedAt puts them at {520,
// 732}.
constexpr WirePopup::Layout kSecond{.coilPicture = "cv_popup_wire_tool_2.png",
                                    .loosePicture = "Movble_Red_Pucker_1.png",
                                    .clampedPicture = "Movble_Red_Pucker_2.png",
                                    .home = {506, 369},
                                    .endOffset = {400, -190},
                                    .jaws = {-120, 30},
                                    .hint = {501, 773},
                                    .terminal = {{504, 730}, {80, 80}},
                                    .clampedAt = {1040, 512},
                                    .spark = {504, 731}};
}  // namespace

WirePopup::WirePopup(CarKit& kit, Outcome outcome)
    : CarPopup(kit, std::move(outcome)), first_(addLead(kFirst)), second_(addLead(kSecond)) {
  create_wire_popup();
  run(sequence(growPopup(), offer(first_)));
}

void WirePopup::create_wire_popup() {
  addSprite(pieces(), "cv_popup_wire.png", {.at = kBoard, .z = -2});
  first_.coil.setFlippedX(true);
  addCloseButton({605, 891}, [this] { close_wire_popup(); });
}

void WirePopup::close_wire_popup() {
  kit().level.lock().restart(1);
  shrinkAway(OverlayFreed::OnceGone);
}

// The loose end gets no place here; pressPiece() sets one before showing it.
WirePopup::Lead WirePopup::addLead(const Layout& layout) {
  return {layout, addSprite(pieces(), layout.coilPicture, {.at = layout.home, .z = -1}),
          addSprite(pieces(), layout.loosePicture, {.hidden = true}),
          addParticles(pieces(), "wiresDone.plist", {.at = layout.spark, .z = 30})};
}

// The action keeps a reference to the lead, so it has to be given a member and not a local copy.
Action WirePopup::offer(Lead& lead) {
  return call([this, &lead] {
    offered_ = &lead;
    showHint(lead.layout.home + kHintLift);
  });
}

void WirePopup::pressPiece(const Touch& touch, Vec2 point) {
  if (offered_ == nullptr || !offered_->coil.isUnder(touch)) return;
  carrying_ = true;
  CarKit::tap_sound();
  offered_->coil.hide();
  offered_->end.setPosition(point + offered_->layout.endOffset);
  offered_->end.show();
  showHint(offered_->layout.hint);
}

void WirePopup::drag(Vec2 point) {
  if (!carrying_) return;
  // While carrying_ is true, offered_ isn't null.
  const Layout& layout = offered_->layout;
  offered_->end.setPosition(point + layout.endOffset);
  kit().probe.moveTo(point + layout.jaws);
  // offered_ is emptied before the clamp closes, so presses are turned away until the next offer.
  if (kit().probe.box().meets(layout.terminal)) connect(*std::exchange(offered_, nullptr));
}

void WirePopup::release() {
  // Also false after a connection, when offered_ may be null and must not be followed.
  if (!std::exchange(carrying_, false)) return;
  const Lead& lead = *offered_;
  // The end flies to where a finger on the coil's home would hold it, for the first lead {279,
  // 368} + {-400, -190} = {-121, 178}. The coil shows before the end vanishes, so that the lead
  // doesn't blink out.
  sendBack(lead.end, lead.layout.home + lead.layout.endOffset,
           sequence(call([&lead] { lead.coil.show(); }), vanish()));
}

void WirePopup::connect(Lead& lead) {
  // Without this the next drag would follow offered_, which is already null.
  carrying_ = false;
  hideHint();
  playSound("put sound.mp3");
  const Action reach = sequence(moveTo(0.5F, lead.layout.clampedAt),
                                call([&lead] { lead.spark.restart(); }), sound("click_wires.mp3"));
  const Action bite = call([&lead] { lead.end.setPicture(lead.layout.clampedPicture); });
  if (&lead == &first_) {
    lead.end.run(
        sequence(reach, delay(0.3F), bite, delay(0.2F), rewardAt({265, 727}), offer(second_)));
    return;
  }
  // The second lead is the last task and the popup goes on to close itself, so the button leaves
  // before the animation starts.
  withdrawCloseButton();
  lead.end.run(sequence(reach, bite, delay(0.4F), rewardAt({504, 730}),
                        call([this] { lockFor(2); }), delay(2), call([this] { succeed(); })));
}

void WirePopup::succeed() {
  kit().paintBurst.restartAt(kBoard);
  playSound("GOOD_JOB.mp3");
  playSound("PARTICLE1.mp3");
  records().isPlayAreaPopupOpen = false;
  // Marked before the closing starts, as in the other popups.
  markRepaired();
  close_wire_popup();
}

}  // namespace velmaris
