#pragma once

#include "levels/common/reveal_canvas.h"
#include "levels/styling/makeup/makeup_brush.h"

namespace velmaris {

// Paints a colour on by rubbing away a picture of the bare skin.
class PaintBrush : public MakeupBrush {
 public:
  // Comes in with the item that the records now hold.
  virtual void load();
  // Shows a half-painted item in full.
  void clearCanvas() { canvas_.clear(); }

 protected:
  struct Setup {
    MakeupSlot slot;
    const char* picture;
    int z;
    Vec2 fromFinger;
    Vec2 tip;         // from the finger
    Size canvasSize;  // in widths and heights of the bare part
  };

  PaintBrush(MakeupKit& kit, const Setup& setup, Sprite& bare, Node& canvasParent);

  // From now on the canvas hides whatever the painted part shows.
  void cover();

 private:
  void onPickedUp() override;
  void onMoved(const Touch& touch) override;

  Setup setup_;
  Sprite& bare_;
  RevealCanvas canvas_;
  bool covered_ = false;
  int hits_ = 0;
};

class EyeshadowBrush final : public PaintBrush {
 public:
  explicit EyeshadowBrush(MakeupKit& kit);
};

class LipstickBrush final : public PaintBrush {
 public:
  explicit LipstickBrush(MakeupKit& kit);

  void load() override;
  // Comes in with a colour from the popup, which no record keeps.
  void loadMixed(int colour);
};

}  // namespace velmaris
