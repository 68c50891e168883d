/*
 * Lays out two hands as sprites and later changes them by hiding the dust or recolouring the
 * nails. The constructor adds the hands, the bare nails with their polish, then the dust, and
 * keeps pointers for removeDust() and paint().
 */
#include "levels/nailcare/hand/hands.h"

#include <array>

#include "engine/text.h"

namespace velmaris {
namespace {

struct Finger {
  const char* picture;
  Vec2 nail;
  Vec2 polish;
};

// From left to right.
constexpr std::array<Finger, 10> kFingers{{
    {"Hv_LeftNail1.png", {95.499F, 425}, {94.999F, 423.5F}},
    {"Hv_LeftNail2.png", {142.999F, 345}, {143.499F, 344.5F}},
    {"Hv_LeftNail3.png", {189.499F, 326.5F}, {188.999F, 327}},
    {"Hv_LeftNail4.png", {256.499F, 328.5F}, {255.999F, 327}},
    {"Hv_LeftNail5.png", {360.999F, 501}, {360.499F, 501.5F}},
    {"Hv_RightNail1.png", {394.999F, 501}, {395.999F, 501.5F}},
    {"Hv_RightNail2.png", {499.999F, 327.5F}, {499.999F, 327.5F}},
    {"Hv_RightNail3.png", {566.499F, 324}, {565.999F, 324}},
    {"Hv_RightNail4.png", {613.999F, 345}, {613.999F, 343.5F}},
    {"Hv_RightNail5.png", {661.499F, 424.5F}, {660.999F, 424.5F}},
}};

}  // namespace

Hands::Hands(Node& level) {
  addSprite(level, "Hv_LeftHand.png", {.at = {221.499F, 667}});
  addSprite(level, "Hv_RightHand.png", {.at = {534.499F, 667}});
  for (const Finger& finger : kFingers) {
    addSprite(level, finger.picture, {.at = finger.nail});
    // No picture yet: the sprite stays hidden until paint() gives it one. The push order fixes the
    // finger number used there.
    polish_.push_back(&level.add<Sprite>({.at = finger.polish, .hidden = true}));
  }
  for (const Vec2 point : {Vec2{200.999F, 730}, Vec2{526.499F, 742.5F}}) {
    dust_.push_back(&addSprite(level, "Hv_HandDust.png", {.at = point}));
  }
  // One dust picture serves both hands; the second patch, on the right, is mirrored.
  dust_.back()->setFlippedX(true);
}

void Hands::removeDust() const {
  for (Sprite* patch : dust_) patch->hide();
}

void Hands::paint(int colour) const {
  int finger = 0;
  for (Sprite* nail : polish_) {
    // Fingers count from 1: colour 3 on the leftmost nail loads Hv_NailItem3Finger1.png.
    nail->setPicture(numbered("Hv_NailItem%dFinger%d.png", colour, ++finger));
    nail->show();
  }
}

}  // namespace velmaris
