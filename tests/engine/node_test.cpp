/*
 * Checks where nodes lie after anchoring, turning and scaling, what a point hits, and what still
 * runs once a node or scene is gone. Pictures are generated into the fixture's folder, and frames
 * are stepped by hand, so a check can look at the state between two of them.
 */
#include "engine/stage.h"
#include "matchers.h"

namespace velmaris {
namespace {

using Nodes = Stage;

TEST(Boxes, EdgesCountAndAnEmptyBoxHoldsNothingButStillMeets) {
  const Rect box{{0, 0}, {10, 10}};
  // A box without area meets the other at their shared corner, yet does not contain even its own
  // position.
  const Rect dot{{10, 10}, {}};
  EXPECT_TRUE(box.contains({10, 0}));
  EXPECT_FALSE(box.contains({10.01F, 0}));
  EXPECT_TRUE(box.meets(dot));
  EXPECT_FALSE(dot.contains({10, 10}));
}

TEST_F(Nodes, ASpriteStandsOnItsAnchorAndTurnsClockwise) {
  Sprite& sprite = addSprite(scene(), picture("a.png", 40, 20), {.at = {100, 200}, .hidden = true});
  EXPECT_EQ(sprite.box(), (Rect{{80, 190}, {40, 20}}));
  EXPECT_EQ(sprite.toLocal({80, 190}), Vec2{}) << "its children's origin";

  sprite.setAnchor({0, 0});
  sprite.setRotation(90);
  // With the anchor in the corner at (100, 200), a quarter turn clockwise points the 40 long side
  // down and the 20 long side right. The box spans x 100 to 120 and y 160 to 200.
  EXPECT_THAT(sprite.box().centre(), IsNear(Vec2{110, 180}));
  EXPECT_NEAR(sprite.box().size.height, 40, 0.01);

  sprite.setRotation(0);
  sprite.setScale({-2, 1});
  sprite.setPicture(picture("b.png", 10, 10));
  // The negative scale mirrors the picture to the left of its anchor, from x 100 to 80, but the
  // box still has a positive width.
  EXPECT_EQ(sprite.box(), (Rect{{80, 200}, {20, 10}}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer& layer = addLayer(scene(), {.at = {773, -177}, .scale = 0.5F});
  const Sprite& face = addSprite(layer, picture("a.png", 40, 40), {.at = kWindowCentre});
  // Scaling about the middle leaves the face's centre shifted by the layer's position alone, to
  // (1157, 335). Its width of 40 shrinks to 20, so the edge is 10 away.
  EXPECT_TRUE(face.isUnder({{1157 + 10, 335}, {}}));
  EXPECT_FALSE(face.isUnder({{1157 + 11, 335}, {}}));

  layer.setPosition({});
  layer.setAnchor({0.5F, 0});
  layer.setScale({1, 0.5F});
  EXPECT_EQ(layer.toLocal({10, 100}), (Vec2{10, 200}));

  layer.setScale(0);
  EXPECT_FALSE(face.isUnder({{384, 0}, {}}));
  // A scale of 0 has no inverse, so the conversion must avoid dividing by it.
  EXPECT_TRUE(std::isfinite(layer.toLocal({384, 0}).x));
}

TEST_F(Nodes, AMissingOrDamagedPictureIsNamedOnceAndLeavesTheSpriteEmpty) {
  picture("cut.png", 8, 8);
  // Forty bytes keep the PNG signature and header but cut off the picture data.
  std::filesystem::resize_file(folder.path() / "cut.png", 40);
  for (const char* name : {"none.png", "cut.png", "none.png"}) {
    EXPECT_FALSE(addSprite(scene(), name).box().hasArea());
    // Even with unused pictures dropped, the second request for none.png must bring no second
    // complaint.
    engine.pictures().releaseUnused();
  }
  EXPECT_THAT(complaints, ElementsAre("none.png", "cut.png"));
}

TEST_F(Nodes, NothingOfARemovedNodeRunsAgain) {
  Layer& popup = addLayer(scene());
  Node& child = popup.add<Node>({});
  const Handle handle(child);
  int strays = 0;
  const auto stray = [&strays] { ++strays; };
  const auto close = [&] {
    popup.removeFromParent();
    // An action started on a node that has just been removed must not run either.
    child.run(call(stray));
    EXPECT_FALSE(handle);
  };
  child.run(sequence(delay(0.1F), together(call(close), call(stray)), call(stray)));
  popup.run(sequence(delay(0.1F), call(stray)));
  child.schedule(0.1F, stray);
  frames(30);
  EXPECT_EQ(strays, 0);
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Nodes, TheSceneChangesBetweenFramesAndReleasesItsPictures) {
  Sprite& old = addSprite(scene(), picture("old.png", 4, 4));
  // Watches the texture without keeping it alive.
  const std::weak_ptr<Texture> texture = engine.pictures().get("old.png");
  const Handle handle(old);
  // The replacement is only requested here: the next action of the same sequence still finds the
  // old sprite, which is gone once the frame is over.
  old.run(sequence(call([this] { engine.replaceScene(sceneOf<Layer>); }),
                   call([&handle] { EXPECT_TRUE(handle); })));
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace velmaris
