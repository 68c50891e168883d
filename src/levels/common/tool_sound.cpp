/*
 * Starts and stops one remembered sound effect: each start goes through stop(), and each rub must
 * pass a timed gate before it plays.
 */
#include "levels/common/tool_sound.h"

namespace velmaris {

ToolSound::~ToolSound() {
  if (looping_) stop();
}

void ToolSound::play(const std::string& name) {
  stop();
  current_ = playSound(name);
}

void ToolSound::loop(const std::string& name) {
  stop();
  current_ = loopSound(name);
  looping_ = true;
}

void ToolSound::stop() {
  audio().stopEffect(std::exchange(current_, EffectId::None));
  looping_ = false;
}

void ToolSound::rub(const std::string& name, float period) {
  if (gate_.isHeld()) return;
  gate_.hold(period);
  play(name);
}

void ToolSound::rubOver(const std::string& name, float period) {
  if (overGate_.isHeld()) return;
  overGate_.hold(period);
  // With the id forgotten, the stop inside play() leaves a one-shot ringing; a loop keeps its id
  // and ends.
  if (!looping_) current_ = EffectId::None;
  play(name);
}

}  // namespace velmaris
