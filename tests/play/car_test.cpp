/*
 * Plays level 8, the car, and tests what a child may do out of turn: letting go early, closing a
 * popup, or grabbing a tool that is still moving. The fixture enters the level and offers the
 * walkthrough's stages by name, so a test can run some of them, interfere by hand and then play
 * on. Sounds and loops show what the level accepted, and pictures and opacities show what it left
 * on screen.
 */
#include "app/state/records.h"
#include "play/play_test.h"

namespace velmaris {
namespace {

constexpr const char* kArrow = "common_ArrowIndication.png";
constexpr const char* kClose = "cv_close_btn.png";
constexpr const char* kDust = "cv_car_dust.png";
constexpr const char* kNewTyre = "cv_tp_tyre.png";
constexpr const char* kScrewdriver = "cv_tp_screwDriver_tool.png";
constexpr const char* kPots = "Car_paint_Tool.png";

class Car : public testing::Test {
 protected:
  Car() { player.enterLevel(8); }

  void play(std::initializer_list<const char*> stages) {
    for (const char* stage : stages) walkthrough.playStage(player, stage);
  }
  // The condition never holds, so the rubbing goes on for the full number of moves instead of
  // stopping at a result. Tests use this to halt one move short of a threshold.
  void tremble(Vec2 point, int moves) {
    player.rub(
        point, [] { return false; }, moves);
  }
  // A tool can be on screen and still not be ready; full opacity is the sign that it is.
  bool isUsable(const char* tool) { return player.find(tool).opacity == 255; }
  // Drawn at whatever opacity, so that one left clear still counts.
  std::vector<int> dimmers() {
    std::vector<int> opacities;
    for (const SeenSprite& sprite : player.game().dump()) {
      if (sprite.picture == "bv_black.png") opacities.push_back(sprite.opacity);
    }
    return opacities;
  }

  Player player;
  const Walkthrough walkthrough = carWalkthrough();
};

TEST(CarWhole, IsPlayedToItsEndWithAndWithoutAds) {
  for (const bool demoAds : {false, true}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(8);
    carWalkthrough().play(player);
    EXPECT_THAT(player.lines("event"),
                ElementsAre("event CarCleaningViewStart", "event CarCleaningViewEnd"));
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 27);
    EXPECT_TRUE(player.sees("cv_car_pattern_1.png"));
    for (const char* gone :
         {"cv_glass_brake.png", kDust, "cv_car_cake.png", "cv_panel.png", kArrow}) {
      EXPECT_FALSE(player.sees(gone)) << gone;
    }
    EXPECT_THAT(player.lines("missing"), IsEmpty());
  }
}

TEST(CarWhole, SurvivesToddlers) { expectToSurviveToddlers(8, carWalkthrough()); }

TEST_F(Car, TheSmokeIsHeardWhileNoToolIsHeldUntilTheWiringIsMended) {
  play({"wreck"});
  player.tap("cv_thumb_2.png");
  EXPECT_THAT(player.loops(), ElementsAre("donut_burned.mp3")) << "the cloth is not usable yet";
  // Holding the tool silences the smoke, and letting go brings it back once the tool has had time
  // to return.
  player.down(player.where("cv_thumb_1.png"));
  EXPECT_THAT(player.loops(), IsEmpty());
  player.up();
  player.wait(0.6);
  EXPECT_THAT(player.loops(), ElementsAre("donut_burned.mp3"));

  walkthrough.playUpTo(player, "wheel");
  player.wait(5);
  EXPECT_TRUE(player.sees("cv_car_1.png"));
  EXPECT_FALSE(player.sees("cv_thumb_3.png"));
  // This is the next tool after the wiring. It is tapped and released like the earlier ones, but
  // the smoke must not return.
  player.tap("cv_thumb_4.png");
  player.wait(1);
  EXPECT_THAT(player.loops(), IsEmpty());
}

TEST_F(Car, AReleasedClothKeepsItsWorkAndOnlyWhatIsLeftIsPointedAt) {
  walkthrough.playUpTo(player, "cloth");
  player.wait(3);
  const Vec2 firstSpot{173, 439};
  player.down(player.where("cv_thumb_2.png"));
  EXPECT_THAT(player.findAll(kArrow), SizeIs(5));
  // 53 moves are not quite enough for the spot, so all five stay dusty. After the release a single
  // move on the same spot cleans it, which shows that the count was kept.
  tremble(firstSpot, 53);
  player.up();
  EXPECT_THAT(player.findAll(kDust), SizeIs(5));
  EXPECT_FALSE(player.sees(kArrow));

  player.wait(0.8);
  player.down(player.where("cv_thumb_2.png"));
  player.move(firstSpot);
  player.up();
  EXPECT_THAT(player.findAll(kDust), SizeIs(4));
  EXPECT_EQ(player.heard("cotton rub.mp3"), 2);

  player.wait(0.8);
  // Arrows come back on taking the cloth again, one for each spot still dusty: four now, five at
  // the start.
  player.down(player.where("cv_thumb_2.png"));
  EXPECT_THAT(player.findAll(kArrow), SizeIs(4));
}

TEST_F(Car, APopupClosedEarlyLeavesNothingBehindAndStartsOver) {
  const auto closeEarly = [this](const char* tool) {
    player.tap(kClose);
    player.wait(0.4);
    // Forgetting what was logged so far means that a sound found after the five seconds can only
    // come from something the closed popup left running.
    player.forget();
    player.wait(5);
    EXPECT_THAT(player.lines("sound"), IsEmpty()) << tool;
    EXPECT_FALSE(player.sees(kArrow) || player.sees("bv_black.png") || player.sees(kClose)) << tool;
    EXPECT_TRUE(isUsable(tool)) << tool;
  };
  play({"headlight", "bulb"});
  closeEarly("cv_thumb_1.png");
  player.pressHome();
  player.tap("exit_no.png");
  // The popup is played from its first stage again, because closing it early dropped the bulb work
  // already done.
  play({"headlight", "bulb", "light", "cloth", "battery"});

  // The popup is closed straight after the lead is let go, with the lead's own movement still to
  // be dealt with.
  player.drag(player.where("cv_popup_wire_tool_1.png"), {170, 720});
  closeEarly("cv_thumb_3.png");

  play({"battery", "leads", "wheel", "screws out", "jack", "new tyre", "screws in"});
  closeEarly("cv_thumb_4.png");
  EXPECT_TRUE(player.sees("cv_car_1.png"));

  play({"wheel", "screws out", "jack", "new tyre", "screws in", "welder", "paint"});
  // Three popups were broken off and repeated, yet the level may report its end once.
  EXPECT_EQ(player.logged("CarCleaningViewEnd"), 1);
}

TEST_F(Car, OneDimmerServesEveryPopupHoweverOftenTheyClose) {
  for (int opening = 0; opening < 3; ++opening) {
    play({"headlight"});
    // One element in the list means one dimmer sprite. A popup that added its own would give two
    // entries at the second opening.
    EXPECT_THAT(dimmers(), ElementsAre(255)) << opening;
    player.tap(kClose);
    player.wait(2);
  }
  // The closed dimmer stays in the scene at opacity 0, ready for the next popup, rather than being
  // removed.
  EXPECT_THAT(dimmers(), ElementsAre(0));
  play({"headlight", "bulb", "light", "cloth", "battery"});
  EXPECT_THAT(dimmers(), ElementsAre(255));
}

TEST_F(Car, TheHeadlightsStepsComeInOrderAndOnlyOnce) {
  play({"headlight"});
  player.forget();
  // The new bulb, the wire and the switch come later in the order, so touching them now must not
  // even make a sound.
  for (const char* early : {"cv_bulb_2.png", "cv_red_wire.png", "cv_red_off.png"})
    player.tap(early);
  EXPECT_THAT(player.lines("sound"), IsEmpty());

  // Dropped short of its goal, the old bulb has to slide back to where it was, and can then be
  // dragged again.
  player.drag(player.where("cv_bulb_3.png"), {600, 300});
  player.wait(0.8);
  EXPECT_THAT(player.where("cv_bulb_3.png"), IsNear(Vec2{573, 576}));

  player.drag(player.where("cv_bulb_3.png"), {460, 570});
  player.wait(1.3);
  player.drag(player.where("cv_bulb_1.png"), {205, 573});
  // The wire answers only after the new bulb is seated, so the test waits for the sound of that
  // and not for a fixed time.
  player.waitUntil(player.hearing("PARTICLE1.mp3"), "the seated bulb");
  player.tap("cv_red_wire.png");
  player.wait(0.6);
  EXPECT_FALSE(player.sees(kArrow));
  // The wire has done its step, so a second tap must not click again.
  player.tap("cv_red_wire.png");
  EXPECT_EQ(player.heard("click_wires.mp3"), 1);
}

TEST_F(Car, ALeadLetGoReturnsToTheTrayAndTheSecondWaitsForTheFirst) {
  walkthrough.playUpTo(player, "leads");
  // The second lead stays in the tray as long as the first is not connected.
  player.drag(player.where("cv_popup_wire_tool_2.png"), {640, 720});
  EXPECT_TRUE(player.sees("cv_popup_wire_tool_2.png"));
  player.drag(player.where("cv_popup_wire_tool_1.png"), {400, 500});
  player.wait(0.8);
  EXPECT_FALSE(player.sees("cv_popup_wire_movetool_1.png"));
  play({"leads"});
  EXPECT_TRUE(player.sees("cv_popup_wire_movetool_2.png"));
  EXPECT_TRUE(player.sees("Movble_Red_Pucker_2.png"));
  // Nobody tapped the close button here: the popup goes away by itself after the second lead.
  EXPECT_FALSE(player.sees(kClose));
}

TEST_F(Car, OnlyTheCurrentScrewTurnsAndItKeepsItsCount) {
  walkthrough.playUpTo(player, "screws out");
  const Vec2 firstScrew{603, 504};
  player.down(player.where(kScrewdriver));
  // These 30 moves are away from the current screw and must not count. If they did, the 19 that
  // follow would already sound the screwdriver.
  tremble({581, 458}, 30);
  tremble(firstScrew, 19);
  player.up();
  player.wait(0.8);
  EXPECT_EQ(player.heard("screw_driver.mp3"), 0);
  player.down(player.where(kScrewdriver));
  // One more move in a new hold completes the turn, so the 19 before the release were kept.
  player.move(firstScrew);
  EXPECT_EQ(player.heard("screw_driver.mp3"), 1);
}

TEST_F(Car, ATyreOrAScrewdriverCaughtOnItsWayInIsNoneTheWorse) {
  walkthrough.playUpTo(player, "jack");
  player.tap({240, 550});
  player.waitFor(kNewTyre);
  player.wait(0.2);
  // The tyre is caught 0.2 seconds after it appears, a little left of its centre, and must still
  // end up at its proper place on the car.
  player.down(player.where(kNewTyre) - Vec2{20, 0});
  player.move({432, 555});
  player.up();
  player.waitFor(kScrewdriver);
  player.wait(0.1);
  player.tap(kScrewdriver);
  player.wait(1);
  EXPECT_THAT(player.where(kNewTyre), IsNear(Vec2{431, 615}));
  // A tap during the entrance must not leave the screwdriver stuck at a smaller size.
  EXPECT_GT(player.find(kScrewdriver).box.size.width, 150);
}

TEST_F(Car, ThePaintGoesRoundSevenPatternsAndCompletesTheLevelOnce) {
  walkthrough.play(player);
  player.wait(0.1);
  // The walkthrough ends on pattern 1, so the round starts at 2 and wraps from 7 to 1. Each pair
  // of taps moves on by one pattern.
  for (const int pattern : {2, 3, 4, 5, 6, 7, 1}) {
    player.tap(kPots);
    player.wait(0.5);
    player.tap(kPots);
    player.wait(0.6);
    EXPECT_EQ(player.find("cv_car_pattern_*").picture,
              "cv_car_pattern_" + std::to_string(pattern) + ".png");
  }
  EXPECT_EQ(records().LevelRateCount, 1);
}

}  // namespace
}  // namespace velmaris
