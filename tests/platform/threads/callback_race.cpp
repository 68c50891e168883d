// Built only under ThreadSanitizer, which is what finds the faults here.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/state/records.h"
#include "bridge/host_callbacks.h"
#include "bridge/tolbrisk.h"
#include "engine/assets.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/storage.h"
#include "platform/sdl/sdl_audio.h"
#include "replay/temporary_folder.h"

namespace velmaris {
namespace {

using namespace std::chrono_literals;

// No other thread comes near drawing, and the GL driver's own threads would confuse the sanitizer.
class NoGraphics final : public Graphics {
 public:
  // Loading, text and canvases all yield no texture, so whatever runs on top of this class has to
  // cope with null.
  std::unique_ptr<Texture> loadPicture(const std::string& /*name*/) override { return {}; }
  std::unique_ptr<Texture> renderText(const std::string& /*text*/,
                                      const TextStyle& /*style*/) override {
    return {};
  }
  std::unique_ptr<Texture> createCanvas(Size /*size*/) override { return {}; }
  void setTarget(Texture* /*canvas*/) override {}
  void setClip(std::optional<Rect> /*clip*/) override {}
  void clear(Colour /*colour*/) override {}
  void draw(Texture* /*texture*/, std::span<const Quad> /*quads*/, Blend /*blend*/) override {}
  std::optional<std::string> encodePng(Texture& /*canvas*/) override { return {}; }
  [[nodiscard]] Size frameSize() const override { return kWindow; }
};

// Its time stands at 0, so the test cannot wait for game time to pass and counts frames and
// rewards instead.
class StoppedClock final : public Device {
 public:
  [[nodiscard]] double steadySeconds() const override { return 0; }
  [[nodiscard]] std::int64_t epochMilliseconds() const override { return 0; }
  void showMessage(const std::string& /*title*/, const std::string& /*text*/) override {}
  void openAddress(const std::string& /*address*/) override {}
};

struct CountingListener final : TolbriskRewardListener {
  void onUserEarnedReward() override { ++rewards; }
  // A plain int that the game loop reads without a lock. This holds only if rewards are delivered
  // on the game's own thread; otherwise the sanitizer reports a race.
  int rewards = 0;
};

// Runs on the host's thread until a stop is requested. Sound is switched back on after it was
// switched off in each round, so a finished round leaves it on. The short sleep lets several
// rounds fall within one game frame.
void reportEndlessly(const std::stop_token& stop, HostCallbacks& callbacks) {
  while (!stop.stop_requested()) {
    callbacks.soundOff();
    callbacks.rewardAdLoaded();
    callbacks.rewardAdFailedToLoad();
    callbacks.soundOn();
    callbacks.userEarnedReward();
    std::this_thread::sleep_for(50us);
  }
}

// Builds a whole game, runs it while reports keep coming in, and takes it down again on return.
void playOneGame(HostCallbacks& callbacks) {
  const TemporaryFolder data;
  // Any asset that cannot be loaded fails the test by name.
  Assets assets({VELMARIS_SOUNDS}, [](const std::string& name) { ADD_FAILURE() << name; });
  NoGraphics graphics;
  const std::unique_ptr<Audio> speaker = makeSdlAudio(assets);
  Storage storage(data.path());
  StoppedClock device;
  Director running({assets, graphics, *speaker, storage, device}, 1);
  // The records are global and outlive a game. They are reset before the connection is made, while
  // this game cannot yet receive reports.
  records() = {};
  running.runScene(sceneOf<Layer>);
  // Declared after the director and its services, so it is destroyed before them: reports are cut
  // off before anything they could reach goes away.
  const HostCallbacks::Connection connection(callbacks);

  CountingListener listener;
  // Plays at least 200 frames, then goes on until a reward has arrived, as the timing of the host
  // thread cannot be foreseen.
  for (int frame = 0; frame < 200 || listener.rewards == 0; ++frame) {
    Tolbrisk::setTolbriskRewardListener(listener);
    running.step();
    // The listener is unregistered within the same frame, so it is no longer known when it is
    // destroyed, even if the assertion below returns early.
    Tolbrisk::removeTolbriskRewardListener();
    if (frame % 50 == 0) speaker->loopMusic("BGMusic.mp3");
    const EffectId effect = loopSound("click_btn.mp3");
    ASSERT_NE(effect, EffectId::None);
    speaker->setMusicVolume(0.7F);
    speaker->setEffectsVolume(1);
    // Gives the audio and host threads time to run while the effect is playing.
    std::this_thread::sleep_for(1ms);
    speaker->stopEffect(effect);
  }
  EXPECT_TRUE(records().LockManage);
}

TEST(HostCallbacks, ComeFromAnotherThreadWhileGamesStartRunAndEnd) {
  HostCallbacks callbacks;
  // Declared after the callbacks, so on leaving the test it is stopped and joined before they are
  // destroyed. The jthread supplies the stop token itself.
  const std::jthread host(reportEndlessly, std::ref(callbacks));
  // The host keeps reporting across the games, so reports also arrive between two of them, when
  // nothing is connected.
  for (int game = 0; game < 3; ++game) playOneGame(callbacks);
}

}  // namespace
}  // namespace velmaris
