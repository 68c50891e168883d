#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "platform/sdl/sdl_platform.h"

namespace velmaris {
namespace {

int effectsPlaying() { return Mix_Playing(-1); }

TEST(SdlAudio, AnIdStopsItsOwnSoundAndNeverANewerOneOnTheSameChannel) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets assets(assetFolders({}), complainOfAsset);
  const auto speaker = makeSdlAudio(assets);
  const auto loop = [&] { return speaker->startEffect("click_btn.mp3", Playback::Looping); };

  const EffectId old = loop();
  speaker->stopEffect(old);
  EXPECT_EQ(effectsPlaying(), 0);

  const EffectId newer = loop();
  loop();
  speaker->stopEffect(old);
  speaker->stopEffect(EffectId::None);
  EXPECT_EQ(effectsPlaying(), 2);
  speaker->stopEffect(newer);
  EXPECT_EQ(effectsPlaying(), 1);
}

}  // namespace
}  // namespace velmaris
