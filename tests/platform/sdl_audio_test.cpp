/*
 * Drives the speaker on SDL's dummy audio driver, so no sound card is needed. What is playing,
 * paused or how loud is asked of SDL_mixer directly, which checks the real effect of a call and
 * not the speaker's own account.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "platform/sdl/sdl_platform.h"

namespace velmaris {
namespace {

// With -1 the mixer counts the playing channels.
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
  // The channel that old had is free again and may now carry a newer sound. A spent id must stop
  // nothing, and neither must None, so both loops go on.
  speaker->stopEffect(old);
  speaker->stopEffect(EffectId::None);
  EXPECT_EQ(effectsPlaying(), 2);
  speaker->stopEffect(newer);
  EXPECT_EQ(effectsPlaying(), 1);
}

TEST(SdlAudio, KeepsTwoVolumesAndPausesMusicAndEffectsTogether) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets assets(assetFolders({}), complainOfAsset);
  const auto speaker = makeSdlAudio(assets);
  speaker->loopMusic("BGMusic.mp3");
  speaker->startEffect("Time clock.mp3", Playback::Looping);

  speaker->setMusicVolume(0.6F);
  speaker->setEffectsVolume(1.5F);
  // 0.6 of the mixer's maximum of 128 is 76.8, rounded to 77. The 1.5 below is cut to the maximum.
  EXPECT_EQ(Mix_VolumeMusic(-1), 77);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  speaker->setEffectsVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 77);

  speaker->pause();
  // With -1 this is the number of paused channels, here the one looping effect.
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  speaker->resume();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(effectsPlaying(), 1);
}

}  // namespace
}  // namespace velmaris
