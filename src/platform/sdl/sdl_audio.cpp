/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer. Effects are decoded
 * on first use and then kept by name; each start gets a fresh EffectId, noted against its channel,
 * by which it can be stopped. If the sound device cannot be opened, nothing is loaded and
 * startEffect returns EffectId::None.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/assets.h"
#include "platform/sdl/sdl_handle.h"

namespace velmaris {
namespace {

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

// 0.5 becomes 64 of the mixer's 128, and a volume outside 0 to 1 is cut to the nearer end.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

class Mixer : Pinned {
 public:
  // open_ is initialised from hasDriver_, so hasDriver_ must be declared first.
  Mixer()
      : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
        open_(hasDriver_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    if (open_) Mix_AllocateChannels(kChannels);
  }
  ~Mixer() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  [[nodiscard]] bool isOpen() const { return open_; }

 private:
  bool hasDriver_;
  bool open_;
};

class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(Assets& assets) : assets_(assets) {}

  void loopMusic(const std::string& name) override {
    const auto file = assets_.find(name);
    if (!file || !mixer_.isOpen()) return;
    const std::scoped_lock lock(musicMutex_);
    // The new file is loaded before the old music is freed. If loading fails, the old piece has
    // ended all the same.
    music_.reset(Mix_LoadMUS(file->c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kEndlessly) != 0) assets_.reportUnusable(name);
  }

  EffectId startEffect(const std::string& name, Playback playback) override {
    Mix_Chunk* samples = effect(name);
    if (samples == nullptr) return EffectId::None;
    const int channel =
        Mix_PlayChannel(kAllChannels, samples, playback == Playback::Looping ? kEndlessly : 0);
    if (channel < 0) return EffectId::None;
    // The latest effect on a channel overwrites the older id, so a late stopEffect for a finished
    // sound cannot halt its successor.
    return playing_.at(static_cast<std::size_t>(channel)) = EffectId{++effectsStarted_};
  }

  void stopEffect(EffectId effect) override {
    const auto* channel = std::ranges::find(playing_, effect);
    if (effect == EffectId::None || channel == playing_.end()) return;
    Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
  }

  void stopAllEffects() override {
    if (mixer_.isOpen()) Mix_HaltChannel(kAllChannels);
  }

  void pause() override {
    if (!mixer_.isOpen()) return;
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  }

  void resume() override {
    if (!mixer_.isOpen()) return;
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }

  void setMusicVolume(float volume) override {
    const std::scoped_lock lock(musicMutex_);
    Mix_VolumeMusic(mixerVolume(volume));
  }

  void setEffectsVolume(float volume) override { Mix_MasterVolume(mixerVolume(volume)); }

 private:
  Mix_Chunk* effect(const std::string& name) {
    // A failure is kept too, as a null entry, so an effect that cannot be had is looked up only
    // once.
    const auto [entry, isNew] = effects_.try_emplace(name);
    if (!isNew) return entry->second.get();
    if (const auto file = assets_.find(name); file && mixer_.isOpen()) {
      // Ours to close: the mixer leaves a file open when it cannot decode it.
      const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file->c_str(), "rb"));
      entry->second.reset(Mix_LoadWAV_RW(stream.get(), 0));
      if (!entry->second) assets_.reportUnusable(name);
    }
    return entry->second.get();
  }

  Assets& assets_;
  // Declared before the music and the effects, so that these are freed before the device is
  // closed.
  Mixer mixer_;
  std::mutex musicMutex_;  // the mixer keeps its music volume unguarded
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<EffectId, kChannels> playing_{};
  std::uint64_t effectsStarted_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio(Assets& assets) { return std::make_unique<SdlAudio>(assets); }

}  // namespace velmaris
