#pragma once

#include <map>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// In the order of use, but for the last wash, which comes before the powder.
enum class SpaTool {
  Soap = 1,
  SoapWash,
  EyePads,
  FaceMask,
  MaskWash,
  Steamer,
  Tweezers,
  Magnifier,
  FruitBowl,
  CucumberPlate,
  FruitWash,
  CreamJar,
  PowderBox,
  PowderPuff,
  CreamWash,
};

inline constexpr const char* kSpaSlideSound = "Tool Entry & Exit 1.mp3";

// Just longer than a tool's flight home, which would otherwise leave a spent tool usable.
inline constexpr float kSpaHandOver = 0.41F;

// The counter and its five pages of tools. An item's opacity says whether it may be taken.
class SpaShelf {
 public:
  explicit SpaShelf(Node& level);

  [[nodiscard]] Sprite& item(SpaTool tool) const { return *items_.at(tool); }
  // Where an item of the page in view stands on the screen.
  [[nodiscard]] Vec2 placeOf(SpaTool tool) const;
  void setOpacityAfter(float seconds, SpaTool tool, int opacity) const;
  // Retires a tool once it is home, and then offers the one after it.
  void handOver(SpaTool spent) const;

  void SwipeLayer();
  [[nodiscard]] int pageIndex() const { return pageIndex_; }
  [[nodiscard]] bool isSliding() const { return pages_.isBusy(); }

 private:
  Layer& counter_;
  Layer& pages_;
  std::map<SpaTool, Sprite*> items_;
  int pageIndex_ = 0;
};

}  // namespace velmaris
