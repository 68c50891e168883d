#pragma once

#include "engine/audio.h"
#include "engine/particles.h"
#include "levels/common/level.h"

namespace velmaris {

// What a finished step earns. A step that orders these differently calls them one by one.
class RewardBurst {
 public:
  RewardBurst(Level& level, const Placement& placement,
              const std::string& file = "Activity_comp_part.plist")
      : level_(level), particles_(addParticles(level, file, placement)) {}

  // The particles and their chime.
  void sparkle() const { sparkleAt(particles_.position()); }
  void sparkleAt(Vec2 point) const {
    particles_.restartAt(point);
    playSound("PARTICLE1.mp3");
  }
  // Praise, then the sparkle.
  void burst() const { burstAt(particles_.position()); }
  void burstAt(Vec2 point) const {
    level_.praise();
    sparkleAt(point);
  }

 private:
  Level& level_;
  Particles& particles_;
};

}  // namespace velmaris
