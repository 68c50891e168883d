#pragma once

#include <string>

#include "engine/audio.h"
#include "shell/touch_lock.h"

namespace velmaris {

// A level's current effect: the one loop or rub that the tool in hand makes.
class ToolSound : Pinned {
 public:
  explicit ToolSound(Node& level) : gate_(level), overGate_(level) {}
  // A loop must not follow the player out of the level.
  ~ToolSound();

  // These two stop the current effect first.
  void play(const std::string& name);
  void loop(const std::string& name);
  void stop();

  // The rub-sound gate: plays unless a rub began less than its period ago.
  void rub(const std::string& name, float period);
  // The same with a gate of its own, and the current effect rings on.
  void rubOver(const std::string& name, float period);
  // Lets the next rub play at once.
  void ResetSFX() {
    gate_.release();
    overGate_.release();
  }

 private:
  TouchLock gate_;
  TouchLock overGate_;
  EffectId current_ = EffectId::None;
  bool looping_ = false;
};

}  // namespace velmaris
