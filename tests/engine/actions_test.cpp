/*
 * Pins down the timing of actions and schedules by stepping frames of 1/60 s and counting them or
 * reading a log of letters. The fixture supplies one node to act on and say, an action that adds
 * its letter to the log. Expected counts are exact, so a frame lost or gained between two steps
 * fails a test.
 */
#include <thread>

#include "engine/stage.h"
#include "matchers.h"

namespace velmaris {
namespace {

class Actions : public Stage {
 protected:
  int framesUntilIdle() {
    int count = 0;
    // The limit turns an action that never ends into a failed count instead of a test that hangs.
    for (; node.isBusy() && count < 1000; ++count) frames(1);
    return count;
  }

  Node& node = scene().add<Node>({});
  std::string log;
  Action say(char letter) {
    return call([this, letter] { log += letter; });
  }
};

TEST_F(Actions, LeftOverTimeIsCarriedOnSoDurationsAddUp) {
  // 100 * 0.025 + 0.5 = 3 s, which is 180 frames. One short delay lasts 1.5 frames; if its
  // remainder were dropped it would take 2, and the whole 230. The together part lasts as long as
  // its longest member.
  node.run(sequence(repeat(100, delay(0.025F)), together(delay(0.01F), delay(0.5F))));
  EXPECT_TRUE(node.isBusy());
  EXPECT_EQ(framesUntilIdle(), 180);
}

TEST_F(Actions, AnEndlessRepeatInASequenceGoesOn) {
  node.run(sequence(delay(0.5F), forever(delay(0.25F), say('a')), say('z')));
  // 120 frames are 2 s. After the first 0.5 s there is room for 1.5 / 0.25 = 6 rounds, and z is
  // never reached.
  frames(120);
  EXPECT_EQ(log, "aaaaaa");
}

TEST_F(Actions, ALoneMoveEndsOnItsTargetAndConcurrentOnesAddUp) {
  // A far start and uneven fractions would let rounding show if the move only added up small
  // steps. The comparison below is exact.
  node.setPosition({4900.1F, -0.3F});
  node.run(easeBackOut(moveTo(0.41F, {-100.7F, 0.1F})));
  framesUntilIdle();
  EXPECT_EQ(node.position(), (Vec2{-100.7F, 0.1F}));

  node.setPosition({});
  node.run(together(moveTo(1, {100, 0}), jumpInPlace(1, 30, 1)));
  node.run(moveBy(0.5F, {0, 7}));
  // Half way: x is 50, the single jump is at its top of 30, and the other move has added its 7,
  // which makes y 37. After the next 30 frames the jump is back at 0 and only the 7 remains.
  frames(30);
  EXPECT_THAT(node.position(), IsNear(Vec2{50, 37}));
  frames(30);
  EXPECT_THAT(node.position(), IsNear(Vec2{100, 7}));
}

TEST_F(Actions, EasesShapeTheWayButNotTheEnd) {
  const Action turn = rotateTo(1, 720);
  // The second number is the share of the turn done after a quarter of the time. With a rate of
  // 0.5, easeIn gives 0.25 to the power 0.5 = 0.5, and easeOut gives 0.25 squared = 0.0625.
  // Negative shares are the swing backwards before the start.
  const std::vector<std::pair<Action, float>> quarterWay{
      {turn, 0.25F},
      {easeIn(0.5F, turn), 0.5F},
      {easeOut(0.5F, together(turn, delay(1))), 0.0625F},
      {easeBackIn(turn), -0.0641F},
      {easeBackOut(turn), 0.8174F},
      {easeBackInOut(turn), -0.0997F},
      {easeElasticInOut(0.3F, turn), -0.0078F},
      {easeBounceOut(turn), 0.4727F}};
  for (const auto& [action, share] : quarterWay) {
    node.setRotation(0);
    node.run(action);
    frames(15);
    EXPECT_NEAR(node.rotation() / 720, share, 0.001);
    // 60 - 15 = 45 frames remain, so an ease changes the path but not the duration.
    EXPECT_EQ(framesUntilIdle(), 45);
    EXPECT_EQ(node.rotation(), 720);
  }
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
  const auto changeOfPlan = [this] {
    // Stops the very sequence that is making this call, so z must not follow, yet the action
    // started next has to survive.
    node.stopActions();
    node.run(say('b'));
  };
  node.run(sequence(say('a'), call(changeOfPlan), say('z')));
  framesUntilIdle();
  EXPECT_EQ(log, "ab");
}

TEST_F(Actions, AFrameIsPostedWorkThenActionsInStartingOrderThenSchedules) {
  // Added to the scene after node but started before it, so b ahead of c shows that starting order
  // counts and not the order in the tree.
  Node& later = scene().add<Node>({});
  node.scheduleOnce(0.001F, [this] { log += 'd'; });
  later.run(say('b'));
  node.run(say('c'));
  // Posted last and from another thread, yet it comes first in the frame.
  std::thread([this] { engine.post([this] { log += 'a'; }); }).join();
  EXPECT_EQ(log, "");
  frames(1);
  EXPECT_EQ(log, "abcd");
}

TEST_F(Actions, AnIntervalKeepsItsRemainderUntilItIsCancelled) {
  int ticks = 0;
  Timer timer;
  timer = node.schedule(0.02F, [&] {
    // Cancels from inside its own tick, after which no further tick may come.
    if (++ticks == 361) timer.cancel();
  });
  EXPECT_FALSE(node.isBusy());
  // 433 frames are 7.217 s, enough for 360 intervals of 0.02 s with a remainder. One more frame
  // makes 7.233 s and passes 361 * 0.02 = 7.22.
  frames(433);
  EXPECT_EQ(ticks, 360);
  frames(1);
  EXPECT_EQ(ticks, 361);
  frames(10);
  EXPECT_EQ(ticks, 361);
}

TEST_F(Actions, TimeInAPauseOrInTheBackgroundIsNotCaughtUp) {
  node.run(delay(1));
  node.scheduleOnce(0.1F, [this] { log += 'a'; });
  engine.pause();
  frames(100);
  engine.resume();
  engine.stopAnimation();
  frames(100);
  engine.startAnimation();
  EXPECT_EQ(log, "");
  // The whole second is still to come, although 200 frames were asked for during the pause and in
  // the background.
  EXPECT_EQ(framesUntilIdle(), 60);
}

TEST_F(Actions, TimeSpentInAMessageOrInBuildingASceneIsNotCaughtUp) {
  const auto slowly = [this] {
    // Moves the device's clock on inside a single frame of the engine, as slow work would.
    for (int frame = 0; frame < 100; ++frame) device.tick();
  };
  node.run(sequence(call([&] {
                      slowly();
                      engine.showMessage("Velmaris", "Read me");
                    }),
                    delay(1)));
  EXPECT_EQ(framesUntilIdle(), 60);

  Handle<Node> built;
  engine.replaceScene([&] {
    auto next = std::make_unique<Scene>();
    built = Handle(next->add<Node>({}));
    // Started before the slow part of the building, so the delay would be used up at once if that
    // time counted.
    built->run(delay(1));
    slowly();
    return next;
  });
  frames(1);
  int count = 0;
  for (; built && built->isBusy() && count < 1000; ++count) frames(1);
  EXPECT_EQ(count, 60);
}

TEST_F(Actions, AnAnimationKeepsItsLastPicture) {
  Sprite& sprite = addSprite(scene(), picture("a.png", 2, 2));
  sprite.run(animate(0.2F, {picture("b.png", 2, 2), picture("c.png", 6, 6)}));
  // One picture lasts 0.2 s, or 12 frames, so the first still shows after 11. After 24 frames both
  // have had their time, and the size shows that the last picture stays.
  frames(11);
  EXPECT_EQ(sprite.picture(), "b.png");
  frames(13);
  EXPECT_FALSE(sprite.isBusy());
  EXPECT_EQ(sprite.size(), (Size{6, 6}));
}

}  // namespace
}  // namespace velmaris
