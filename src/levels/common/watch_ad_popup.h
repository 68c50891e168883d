#pragma once

#include <functional>

#include "engine/layer.h"

namespace velmaris {

// Offers a video in return for locked items. It takes every touch while it shows.
class WatchAdPopup final : public Layer {
 public:
  explicit WatchAdPopup(std::function<void()> watch);

  void open();

 private:
  enum class Answer { Watch, Close };
  void OnButtonClick1(Answer answer, TouchPhase phase);

  std::function<void()> watch_;
};

}  // namespace velmaris
