#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_recipe.h"
#include "engine/random.h"

namespace velmaris {

// An emitter, stopped until it is restarted. Particles stay behind when it moves.
class Particles final : public Node {
 public:
  explicit Particles(const std::string& file);

  // Drops the living particles and emits afresh.
  void restart();
  void restartAt(Vec2 position);
  // The living particles finish their lives.
  void stop() { emitting_ = false; }
  [[nodiscard]] bool isEmitting() const { return emitting_; }

  void update(float seconds) override;
  void draw(Graphics& graphics, const Transform& toTarget) const override;

 private:
  struct Particle {
    Vec2 birthplace;  // where the emitter stood
    Vec2 offset;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float sizeFactor = 1;
    float rotation = 0;
    float spin = 0;
    Colour colour;
  };

  void emit(float seconds);
  Particle spawn();
  [[nodiscard]] Quad quadOf(const Particle& particle, const Transform& toTarget) const;

  ParticleRecipe recipe_;
  std::shared_ptr<Texture> texture_;
  Random random_;
  std::vector<Particle> living_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

inline Particles& addParticles(Node& parent, const std::string& file,
                               const Placement& placement = {}) {
  return parent.add<Particles>(placement, file);
}

}  // namespace velmaris
