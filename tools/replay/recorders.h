#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bridge/analytics.h"
#include "bridge/java.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "replay/headless_game.h"

namespace velmaris {

class Assets;

// The virtual clock, and the trace that the recorders below write with its time.
class RecordingDevice final : public Device {
 public:
  void tick() { ++frames_; }
  void record(std::vector<std::string> fields);
  [[nodiscard]] const std::vector<TraceLine>& trace() const { return trace_; }
  // Assigning a new vector gives back the memory, which `clear` would keep. The clock runs on.
  void dropTrace() { trace_ = std::vector<TraceLine>(); }

  [[nodiscard]] double steadySeconds() const override;
  [[nodiscard]] std::int64_t epochMilliseconds() const override;
  void showMessage(const std::string& title, const std::string& text) override;
  // Does nothing and leaves no trace line.
  void openAddress(const std::string& /*address*/) override {}

 private:
  // The only source of time: both clocks are derived from it, and only `tick` moves it.
  std::int64_t frames_ = 0;
  std::vector<TraceLine> trace_;
};

// Plays nothing. Starting music or an effect is traced; stopping, pausing and volume changes only
// alter the state below.
class RecordingAudio final : public Audio {
 public:
  RecordingAudio(RecordingDevice& device, Assets& assets) : device_(device), assets_(assets) {}

  void loopMusic(const std::string& name) override;
  EffectId startEffect(const std::string& name, Playback playback) override;
  // Stopping a one-shot effect is harmless, as its number is not in the map.
  void stopEffect(EffectId effect) override { loops_.erase(effect); }
  void stopAllEffects() override { loops_.clear(); }
  void pause() override { paused_ = true; }
  void resume() override { paused_ = false; }
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

  // The looping effects that have not been stopped.
  [[nodiscard]] std::vector<std::string> loops() const;
  [[nodiscard]] bool isPaused() const { return paused_; }
  [[nodiscard]] float musicVolume() const { return musicVolume_; }
  [[nodiscard]] float effectsVolume() const { return effectsVolume_; }

 private:
  RecordingDevice& device_;
  Assets& assets_;
  // Ordered by number, and numbers only rise, so `loops` lists names in the order they were
  // started.
  std::map<EffectId, std::string> loops_;
  // Not reset when the effects are stopped, so no number is given out twice.
  std::uint64_t started_ = 0;
  bool paused_ = false;
  std::atomic<float> musicVolume_ = 1;
  std::atomic<float> effectsVolume_ = 1;
};

class RecordingAnalytics final : public Analytics {
 public:
  explicit RecordingAnalytics(RecordingDevice& device) : device_(device) {}

  void start() override {}
  // Sets the current screen and traces it in one step, so `screen` agrees with the last such line.
  void setScreen(const std::string& name) override { device_.record({"screen", screen_ = name}); }
  void logEvent(const std::string& name) override { device_.record({"event", name}); }
  [[nodiscard]] const std::string& screen() const { return screen_; }

 private:
  RecordingDevice& device_;
  std::string screen_;
};

// Records each call and passes it on to the host, unless it has an answer of its own.
class RecordingJava final : public Java {
 public:
  RecordingJava(RecordingDevice& device, Java& host) : device_(device), host_(host) {}

  // Replaces any earlier answer for the method; the arguments of the call play no part.
  void answer(const std::string& method, const std::string& text) { answers_[method] = text; }
  std::optional<std::string> callStatic(const JavaMethod& method,
                                        const JavaArguments& arguments) override;

 private:
  RecordingDevice& device_;
  Java& host_;
  std::map<std::string, std::string> answers_;
};

}  // namespace velmaris
