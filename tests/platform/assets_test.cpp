/*
 * Loads the shipped sounds and particle files through the SDL platform code to find any that are
 * broken or missing. Names are collected from the asset folder by extension, so a new file is
 * tested without being listed here. A scratch folder adds a damaged sound, and the names that the
 * assets complain of gather in a set.
 */
#include "engine/assets.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/director.h"
#include "engine/particles.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/temporary_folder.h"

namespace velmaris {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

Names shipped(const std::string& extension) {
  Names names;
  // Lists the last asset folder without its subfolders, and throws if it does not exist.
  for (const auto& entry : fs::directory_iterator(assetFolders({}).back())) {
    const fs::path& file = entry.path();
    if (file.extension() == extension) names.insert(file.filename());
  }
  return names;
}

class ShippedAssets : public testing::Test {
 protected:
  // SDL reads this when audio is opened, so it has to be set before a test makes its speaker.
  ShippedAssets() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

  TemporaryFolder scratch_;
  // Declared before the assets, whose callback writes into it.
  Names reported_;
  Assets assets_{assetFolders(scratch_.path()),
                 [this](const std::string& name) { reported_.insert(name); }};
};

TEST_F(ShippedAssets, EverySoundPlaysAndADamagedOneIsReportedAndSkipped) {
  const auto speaker = makeSdlAudio(assets_);
  std::ofstream(scratch_.path() / "damaged.mp3") << "not a sound";
  EXPECT_EQ(speaker->startEffect("damaged.mp3", Playback::Once), EffectId::None);

  Names effects = shipped(".mp3");
  // The music is played in its own way, so it is taken out of the effects. The count of 1 also
  // shows that the folder was really listed.
  ASSERT_EQ(effects.erase("BGMusic.mp3"), 1U);
  speaker->loopMusic("BGMusic.mp3");
  for (const std::string& name : effects) {
    EXPECT_NE(speaker->startEffect(name, Playback::Once), EffectId::None) << name;
    // Frees the channels; the mixer has a limited number, and looping through many sounds could
    // use them up.
    speaker->stopAllEffects();
  }
  EXPECT_EQ(reported_, Names{"damaged.mp3"});
}

TEST_F(ShippedAssets, EveryParticleFileLoadsAndOnlyTheBurstsEndByThemselves) {
  SdlPlatform platform(assetFolders({}), scratch_.path(), SdlWindow::Mode::Offscreen);
  const Services services = platform.services();
  const Director running(services, 1);

  Names endless;
  for (const std::string& name : shipped(".plist")) {
    const auto recipe = loadParticleRecipe(assets_, name);
    ASSERT_TRUE(recipe) << name;
    EXPECT_TRUE(services.graphics.loadPicture(recipe->texture)) << name;

    Particles particles(name);
    particles.restart();
    // 300 steps of 1/60 s make five seconds. A file that still emits after that counts as endless.
    for (int frame = 0; frame < 5 * 60; ++frame) particles.update(1.0F / 60);
    if (particles.isEmitting()) endless.insert(name);
  }
  // The comparison is exact, so a new endless effect has to be added to this list.
  EXPECT_EQ(endless, (Names{"beforeBurned_smoke.plist", "fullscreen.plist", "shower_particle.plist",
                            "shower_view1_particle 2.plist", "soapBubbles.plist", "spraying.plist",
                            "steamSp.plist", "Twinkling_Star.plist", "welderFire.plist",
                            "Z_powder2-ipad.plist"}));
}

}  // namespace
}  // namespace velmaris
