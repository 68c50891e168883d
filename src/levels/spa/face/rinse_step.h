#pragma once

#include "levels/spa/face/face_painting.h"
#include "levels/spa/face/face_towel.h"
#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Showers a mask off and calls for the towel.
class RinseStep final : public ShelfStep {
 public:
  RinseStep(SpaKit& kit, FacePainting& painting, FaceTowel& towel, SpaTool tool, Sprite& mask);

  // For the last wash, which has no place on the shelf.
  void offer() const;

 private:
  void begin() override { painting_.EraseMask(mask_); }
  void work(const Touch& touch) override;

  FacePainting& painting_;
  FaceTowel& towel_;
  Sprite& mask_;
};

}  // namespace velmaris
