/*
 * Turns what the game asks of its device, audio and Java side into trace lines stamped with
 * virtual time. Time is worked out from the frame count alone, so the same run gives the same
 * times on a slow or a fast machine.
 */
#include "replay/recorders.h"

#include <fmt/core.h>

#include "engine/assets.h"

namespace velmaris {
namespace {
constexpr std::int64_t kFirstMillisecond = 1'772'712'000'000;  // noon UTC on 5 March 2026
}  // namespace

void RecordingDevice::record(std::vector<std::string> fields) {
  trace_.push_back({steadySeconds(), std::move(fields)});
}

double RecordingDevice::steadySeconds() const {
  return static_cast<double>(frames_) / HeadlessGame::kFramesPerSecond;
}

std::int64_t RecordingDevice::epochMilliseconds() const {
  // Multiplied before dividing, to keep the milliseconds: frame 90 gives 1500, frame 1 gives 16.
  return kFirstMillisecond + frames_ * 1000 / HeadlessGame::kFramesPerSecond;
}

void RecordingDevice::showMessage(const std::string& title, const std::string& text) {
  record({"message", title, text});
}

void RecordingAudio::loopMusic(const std::string& name) {
  if (assets_.find(name)) device_.record({"music", name});
}

EffectId RecordingAudio::startEffect(const std::string& name, Playback playback) {
  // A sound without a file leaves no "sound" line and uses up no number.
  if (!assets_.find(name)) return EffectId::None;
  device_.record({"sound", name});
  const EffectId effect{++started_};
  // Only loops are remembered, since nothing here tells when a one-shot effect ends.
  if (playback == Playback::Looping) loops_[effect] = name;
  return effect;
}

std::vector<std::string> RecordingAudio::loops() const {
  std::vector<std::string> names;
  names.reserve(loops_.size());
  for (const auto& [effect, name] : loops_) names.push_back(name);
  return names;
}

std::optional<std::string> RecordingJava::callStatic(const JavaMethod& method,
                                                     const JavaArguments& arguments) {
  std::vector<std::string> fields{"java", method.name};
  for (const auto& argument : arguments) {
    fields.push_back(
        std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
  }
  // Recorded before the answer is looked up, so calls answered here are in the trace as well.
  device_.record(std::move(fields));
  const auto own = answers_.find(method.name);
  return own != answers_.end() ? own->second : host_.callStatic(method, arguments);
}

}  // namespace velmaris
