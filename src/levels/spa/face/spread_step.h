/*
 * Defines a step that paints one mask onto the face, set up by a recipe of tool and rubbing sound.
 * Derived steps can add their own exit through leave(), which runs before the painting is
 * finished.
 */
#pragma once

#include "levels/spa/face/face_painting.h"
#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Spreads a mask over the face.
class SpreadStep : public ShelfStep {
 public:
  struct Recipe {
    Setup tool;
    const char* rub = "Mask Spread.mp3";
    float rubPeriod = 1.1F;
  };
  static const Recipe kSoap;
  static const Recipe kFaceMask;

  SpreadStep(SpaKit& kit, FacePainting& painting, const Recipe& recipe, Sprite& mask);

 private:
  void begin() override { painting_.VisitMask(mask_); }
  void work(const Touch& touch) override;
  virtual void leave() {}

  FacePainting& painting_;
  // Held by reference, so a recipe must outlive its step, as the static ones do.
  const Recipe& recipe_;
  Sprite& mask_;
};

}  // namespace velmaris
