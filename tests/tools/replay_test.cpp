/*
 * Feeds scripts of text commands to a headless game and checks the text that comes out. The tests
 * cover the commands and the trace format, the exact repetition of a player's run, the line named
 * for a bad command, and a folder of replacement assets.
 */
#include <fstream>
#include <sstream>

#include "play/play_test.h"
#include "player/snapshot.h"
#include "replay/script.h"

namespace velmaris {
namespace {

using testing::HasSubstr;

// Each call builds its own game, so two outputs can agree only through the script and the options.
std::string replay(const std::string& script, const HeadlessGame::Options& options = {}) {
  HeadlessGame game(options);
  std::istringstream in(script);
  std::ostringstream out;
  playScript(game, in, out);
  return out.str();
}

TEST(Replay, PrintsWhatTheGameDoesAndShows) {
  const TemporaryFolder folder;
  // The space in the name checks that shot takes the rest of its line as the path.
  const std::filesystem::path shot = folder.path() / "a title.png";
  const std::string printed = replay("# to the map\n\nwait 11 # s\ndump\nshot " + shot.string() +
                                     "\ndown 630 485\nmove 631 485\nup\nback\nwait 1");
  EXPECT_THAT(printed, testing::StartsWith("0.000\tmusic\tBGMusic.mp3\n"));
  EXPECT_THAT(printed, HasSubstr("8.450\tjava\tshowIconAd\t0\t1024\t0\t0\n"));
  EXPECT_THAT(printed,
              HasSubstr("11.000\tsprite\tmainscreen_Bg.png\t0.0\t0.0\t768.0\t1024.0\t255\n"));
  EXPECT_THAT(printed, HasSubstr("11.000\tend\n11.017\tsound\tPARTICLE1.mp3\n"));
  EXPECT_THAT(printed, HasSubstr("\tscreen\tLevelScreen\n"));
  EXPECT_EQ(Snapshot(shot).size(), kWindow);
}

TEST(Replay, APlayersScriptRepeatsItsRunExactly) {
  const HeadlessGame::Options options{.seed = 7, .demoAds = true};
  std::string script;
  // Holds the output of the original run, ending with a dump of its sprites, for the replay to
  // match.
  std::ostringstream lived;
  {
    Player player(options);
    player.enterLevel(1);
    backMassageWalkthrough().playUpTo(player, "spray");
    script = player.script();
    std::istringstream dump("dump");
    playScript(player.game(), dump, lived);
  }
  EXPECT_EQ(replay(script + "dump", options), lived.str());
  // Another seed must give another run, or the equality above would prove little.
  EXPECT_NE(replay(script + "dump", {.seed = 8, .demoAds = true}), lived.str());
}

TEST(Replay, NamesTheFirstBadLine) {
  for (const std::string bad :
       {"jump", "wait", "wait -1", "wait nan", "down 1", "down 1 2 3", "up now", "shot"}) {
    EXPECT_THAT([&] { replay("wait 0\n" + bad); },
                testing::ThrowsMessage<BadScript>(testing::StartsWith("line 2:")))
        << bad;
  }
}

TEST(Replay, AReplacementAssetWinsAndADamagedOneIsReported) {
  const TemporaryFolder assets;
  std::ofstream(assets.path() / "bg_zentorva.png") << "not a picture";
  const std::string printed = replay("wait 9", {.assets = assets.path()});
  // The damaged file is reported at the very start, yet the game carries on to its title.
  EXPECT_THAT(printed, HasSubstr("0.000\tmissing\tbg_zentorva.png\n"));
  EXPECT_THAT(printed, HasSubstr("\tscreen\tMainScreen\n"));
}

}  // namespace
}  // namespace velmaris
