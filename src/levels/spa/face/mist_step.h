#pragma once

#include <functional>

#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Passes steam or powder over most of the face. Neither leaves a layer on it.
class MistStep final : public ShelfStep {
 public:
  static const Setup kSteamer;
  static const Setup kPowderPuff;

  MistStep(SpaKit& kit, const Setup& setup, std::function<void()> onDone)
      : ShelfStep(kit, setup), onDone_(std::move(onDone)) {}

 private:
  void work(const Touch& touch) override;

  std::function<void()> onDone_;
};

}  // namespace velmaris
