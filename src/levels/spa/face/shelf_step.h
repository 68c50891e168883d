#pragma once

#include <optional>

#include "levels/spa/face/spa_step.h"

namespace velmaris {

// A step whose tool is taken from the shelf while its item is usable.
class ShelfStep : public SpaStep {
 public:
  // The part of an item that is lifted off it: the soap of the dish, the brush of the bowl.
  struct Part {
    const char* picture;
    Vec2 position;
  };
  struct Spray {
    const char* particles;
    int z;
    Vec2 offset{};  // from the carried tool
  };
  // A tool that stands beside the face instead of vanishing into its item.
  struct Stand {
    Vec2 offStage;
    Vec2 position;
  };
  struct Setup {
    SpaTool tool;
    const char* picture;
    Vec2 grip;   // from the finger to the carried tool
    Vec2 tip{};  // from the carried tool to its working end
    bool closesEyes = false;
    bool itemStays = false;
    const char* loop = nullptr;
    std::optional<Part> part{};
    std::optional<Spray> spray{};
    std::optional<Stand> stand{};
  };

  bool pick(const Touch& touch) override;
  void move(const Touch& touch) final;

 protected:
  ShelfStep(SpaKit& kit, const Setup& setup);

  [[nodiscard]] bool isAskedFor(const Touch& touch) const;
  [[nodiscard]] Sprite& item() const { return kit_.shelf.item(setup_.tool); }
  [[nodiscard]] Vec2 home() const { return kit_.shelf.placeOf(setup_.tool); }
  // Walks a standing tool on stage.
  void bringOn(float wait) const;

  virtual void begin() {}
  // On each move, once the tool and the probe have followed the finger.
  virtual void work(const Touch& touch) = 0;

  Setup setup_;
  Sprite& carried_;

 private:
  void follow(Vec2 finger) const;
  void goHome() final;

  Sprite* lifted_ = nullptr;  // what is missing from the shelf while the tool is carried
  Particles* spray_ = nullptr;
};

}  // namespace velmaris
