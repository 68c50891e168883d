/*
 * Makes a brush seem to paint: the new item goes on the bride whole, a snapshot of the bare part
 * hides it, and the strokes rub that snapshot away. Loading empties the canvas and the count, the
 * first pick-up covers the part, and enough hits clear what is left and send the brush back.
 */
#include "levels/styling/makeup/paint_brushes.h"

#include "engine/text.h"

namespace velmaris {
namespace {

constexpr Vec2 kCountedAt{0, 170};  // from the finger
constexpr int kHitsToFinish = 100;

// A bare part of 100 by 20 with the factors 4.5 and 8.5 gets a canvas of 450 by 170.
Size times(Size size, Size factors) {
  return {size.width * factors.width, size.height * factors.height};
}

}  // namespace

PaintBrush::PaintBrush(MakeupKit& kit, const Setup& setup, Sprite& bare, Node& canvasParent)
    : MakeupBrush(kit, setup.picture, setup.z, setup.fromFinger),
      setup_(setup),
      bare_(bare),
      canvas_(kit.level, canvasParent,
              {.size = times(bare.size(), setup.canvasSize), .z = 2, .dabScale = 1}) {}

void PaintBrush::load() {
  covered_ = false;
  hits_ = 0;
  canvas_.clear();
  bringIn();
}

void PaintBrush::cover() {
  covered_ = true;
  canvas_.snapshot(bare_);
}

void PaintBrush::onPickedUp() {
  // Picked up again before the next load, the brush carries on with the canvas as it was left.
  if (covered_) return;
  // The cover comes before the item, so the item is hidden from the start.
  cover();
  kit().bride.putOn(setup_.slot);
}

void PaintBrush::onMoved(const Touch& touch) {
  canvas_.stroke(touch, setup_.tip);
  const Sprite& painted = kit().bride.part(setup_.slot);
  const Rect counted{kit().level.dragPointOf(touch) + kCountedAt, kMakeupTip};
  // Moves that miss the part are not counted; the hundredth hit finishes the job. As covered_
  // stays true, picking the brush up once more does not cover the finished item.
  if (!counted.meets(painted.box()) || ++hits_ < kHitsToFinish) return;
  hits_ = 0;
  canvas_.clear();
  kit().reward.sparkleAt(painted.position());
  kit().hand.release();
}

EyeshadowBrush::EyeshadowBrush(MakeupKit& kit)
    : PaintBrush(kit,
                 {.slot = MakeupSlot::Eyeshadow,
                  .picture = "makeup_eyeshdow_panel_use.png",
                  .z = 15,
                  .fromFinger = {-35, 60},
                  .tip = {-70, 120},
                  .canvasSize = {1.5F, 5.5F}},
                 kit.bride.eyeArea, kit.bride.layer) {}

LipstickBrush::LipstickBrush(MakeupKit& kit)
    : PaintBrush(kit,
                 {.slot = MakeupSlot::Lipstick,
                  .picture = "makeup_lipsh_move_1.png",
                  .z = 10,
                  .fromFinger = {0, 90},
                  .tip = {0, 170},
                  .canvasSize = {4.5F, 8.5F}},
                 kit.bride.baseLips, kit.level) {}

void LipstickBrush::load() {
  PaintBrush::load();
  // Reads the item from the records, so the choice has to be stored before load() is called.
  sprite().setPicture(
      numbered("makeup_lipsh_move_%d.png", records().WhichMakeupApplyItem[MakeupSlot::Lipstick]));
}

void LipstickBrush::loadMixed(int colour) {
  PaintBrush::load();
  sprite().setPicture(numbered("makeup_lippopup_movetool_%d.png", colour));
  // Covers now instead of at the pick-up, so that onPickedUp() returns early and does not call
  // putOn() over the mixed colour.
  cover();
  kit().bride.wear(MakeupSlot::Lipstick, numbered("makeup_popup_charlip_%d.png", colour));
}

}  // namespace velmaris
