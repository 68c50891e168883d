/*
 * Sends touches through the engine's input and checks which nodes hear them, in what order and how
 * often. Listening nodes write a name and a phase sign into one shared string, so delivery can be
 * compared as text. The button and scroll view tests use the same string to tell whether a touch
 * also reached the node behind.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "matchers.h"

namespace velmaris {
namespace {

using enum TouchPhase;

// Writes its name and v, ~ or ^ for each beginning, move and end.
class Ear final : public Node {
 public:
  Ear(char name, std::string& log, bool takes = true) : name_(name), log_(log), takes_(takes) {}

  bool onTouchesBegan(const Touch& touch) override {
    note('v', touch);
    return takes_;
  }
  void onTouchesMoved(const Touch& touch) override { note('~', touch); }
  void onTouchesEnded(const Touch& touch) override { note('^', touch); }

  Touch last;

 private:
  void note(char phase, const Touch& touch) {
    log_ += {name_, phase};
    last = touch;
  }

  char name_;
  std::string& log_;
  bool takes_;
};

class Input : public Stage {
 protected:
  std::string log;
  Ear& ear = scene().add<Ear>({}, 'e', log);
};

TEST_F(Input, ATouchIsHeardFrontToBackAndFollowedByThoseThatTookIt) {
  ear.add<Ear>({.z = -1}, 'b', log);
  ear.add<Ear>({}, 'f', log, false);
  // The global z of 5 outranks the local -2, so g hears first. f, a child at z 0, comes before its
  // parent e, and b at -1 after it. f declines the touch, so no f^ follows.
  ear.add<Ear>({.z = -2}, 'g', log).setGlobalZ(5);
  // Touches must get through even while the engine is paused.
  engine.pause();
  tap({});
  EXPECT_EQ(log, "gvfvevbvg^e^b^");

  log.clear();
  engine.input().setEnabled(false);
  // A beginning that arrives while input is disabled is lost for good, so the end sent after
  // enabling it again has no touch to finish and stays silent.
  touch(Began, {});
  engine.input().setEnabled(true);
  touch(Ended, {});
  EXPECT_EQ(log, "");
}

TEST_F(Input, AFrameDeliversAtMostOneMove) {
  touch(Moved, {9, 9});  // a mouse that only hovers
  touch(Began, {1, 0});
  // Goes straight to the input without running a frame, so two moves are waiting when the next
  // line steps. They merge into one, reaching from the last delivered point (1, 0) to the newest
  // (3, 0).
  engine.input().touch(Moved, {2, 0});
  touch(Moved, {3, 0});
  EXPECT_EQ(log, "eve~");
  EXPECT_EQ(ear.last.previous, (Vec2{1, 0}));
  EXPECT_EQ(ear.last.location, (Vec2{3, 0}));

  log.clear();
  // The touch begun above is still down. One frame delivers its move, its end and the next
  // beginning, but holds back the second move for a frame of its own.
  for (const TouchPhase phase : {Moved, Ended, Began, Moved}) engine.input().touch(phase, {});
  frames(1);
  EXPECT_EQ(log, "e~e^ev");
  frames(1);
  EXPECT_EQ(log, "e~e^eve~");
}

TEST_F(Input, GoingToTheBackgroundEndsTheTouch) {
  touch(Began, {});
  engine.stopAnimation();
  engine.startAnimation();
  touch(Ended, {});
  EXPECT_EQ(log, "eve^");
}

TEST_F(Input, AButtonSwallowsWhatHitsItUnlessItCannotBeSeen) {
  std::vector<TouchPhase> phases;
  Layer& popup = addLayer(scene());
  popup.add<Button>({.at = kWindowCentre}, picture("a.png", 20, 20),
                    [&phases](TouchPhase phase) { phases.push_back(phase); });
  tap(kWindowCentre);
  touch(Began, kWindowCentre);
  // The finger leaves the button here, so its release is reported as Cancelled and not as Ended.
  touch(Moved, {});
  touch(Ended, {});
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
  EXPECT_EQ(log, "");

  phases.clear();
  popup.hide();
  tap(kWindowCentre);
  popup.show();
  // A scale of 0 leaves the popup shown but without any area, which must let the touch through
  // just as hiding does.
  popup.setScale(0);
  tap(kWindowCentre);
  EXPECT_THAT(phases, IsEmpty());
  EXPECT_EQ(log, "eve^eve^");
}

TEST_F(Input, AScrollViewFollowsTheFingerWithinItsEndsAndSharesTheTouch) {
  // Content 500 high in a view 200 high can travel 300, so its position stays between -300 and 0
  // however far the finger goes.
  auto& list = scene().add<ScrollView>({.at = {100, 100}}, Size{100, 200}, 500.0F);
  const auto drag = [&](Vec2 from, float by) {
    touch(Began, from);
    touch(Moved, from + Vec2{0, by});
    frames(30);
    touch(Ended, from + Vec2{0, by});
    frames(30);
    return list.content().position().y;
  };
  EXPECT_EQ(drag({150, 200}, -80), -80);
  EXPECT_EQ(log, "eve~e^");
  EXPECT_EQ(drag({50, 200}, -80), -80) << "beside it";
  EXPECT_EQ(drag({150, 200}, -900), -300);
  EXPECT_EQ(drag({150, 200}, 900), 0);
}

}  // namespace
}  // namespace velmaris
