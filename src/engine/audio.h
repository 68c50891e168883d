#pragma once

#include <cstdint>
#include <string>

#include "engine/pinned.h"

namespace velmaris {

// Never reused, so an old id cannot stop a newer sound.
enum class EffectId : std::uint64_t { None };

enum class Playback { Once, Looping };

class Audio : Pinned {
 public:
  virtual ~Audio() = default;

  virtual void loopMusic(const std::string& name) = 0;
  virtual EffectId startEffect(const std::string& name, Playback playback) = 0;
  virtual void stopEffect(EffectId effect) = 0;
  virtual void stopAllEffects() = 0;
  // Both act on the music and on the effects.
  virtual void pause() = 0;
  virtual void resume() = 0;

  // From 0 to 1. These two may be called from any thread.
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

// The running game's audio.
Audio& audio();
EffectId playSound(const std::string& name);
EffectId loopSound(const std::string& name);

}  // namespace velmaris
