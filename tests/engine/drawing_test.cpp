/*
 * Checks drawing by its pixels: a test builds a small scene, look captures it to a PNG file, and
 * single points of the snapshot are compared with expected colours. Coordinates start at the lower
 * left. A square is 20 wide and placed by its centre, so it covers 10 to either side. Points are
 * chosen where a wrong order, offset or clip would show another colour.
 */
#include "engine/colour_layer.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/render_texture.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "matchers.h"
#include "platform/sdl/sdl_platform.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// Leaves a little room for rounding in blending and in the saved file.
MATCHER_P(Looks, colour, "") { return difference(arg, colour) <= 2; }

class Drawing : public Stage {
 protected:
  // Through a canvas that lies in the scene that it captures, and through a saved file.
  Snapshot look() {
    auto& canvas = scene().add<RenderTexture>({.at = {300, 300}, .z = 99}, Size{200, 200});
    canvas.capture(scene());
    EXPECT_TRUE(canvas.savePng("look.png"));
    // Must go before the next look, which would otherwise find this canvas in the scene.
    canvas.removeFromParent();
    return Snapshot(folder.path() / "look.png");
  }
  Sprite& square(Node& parent, Colour colour, Placement placement) {
    // A new file name for each square keeps pictures of different colours apart.
    return addSprite(parent, picture(std::to_string(squares_++) + ".png", 20, 20, colour),
                     placement);
  }
  Particles& addEmitter(const std::string& keys) {
    // Sends out 60 green dots a second, each living one second at a constant size. The caller adds
    // the duration.
    write("p.plist", "<plist><dict><key>texture</key><string>" + picture("dot.png", 4, 4) +
                         "</string><key>colours</key><array><string>#00ff00</string></array>"
                         "<key>capacity</key><real>50</real><key>rate</key><real>60</real>"
                         "<key>life</key><real>1</real><key>startSize</key><real>10</real>"
                         "<key>endSize</key><real>10</real>" +
                         keys + "</dict></plist>");
    return addParticles(scene(), "p.plist");
  }

 private:
  int squares_ = 0;
};

TEST_F(Drawing, GoesByZThenByAddingAndAGlobalZLiftsANode) {
  Sprite& parent = square(scene(), kRed, {.at = {50, 50}});
  // A child is placed from its parent's lower left corner, here (40, 40), so this one is centred
  // on (60, 50) and covers x from 50 to 70.
  Sprite& behind = square(parent, kGreen, {.at = {20, 10}, .z = -1});
  square(scene(), kBlue, {.at = {40, 50}});
  // Red and blue overlap at x = 45 with equal z, so the later one wins. At 55 the red parent
  // covers its own child, whose z is negative.
  EXPECT_THAT(look().at({45, 50}), Looks(kBlue));
  EXPECT_THAT(look().at({55, 50}), Looks(kRed));
  // Setting the same z again counts as being added last, which brings red in front of blue.
  parent.setZ(0);
  behind.setGlobalZ(1);
  EXPECT_THAT(look().at({45, 50}), Looks(kRed));
  EXPECT_THAT(look().at({55, 50}), Looks(kGreen));
}

TEST_F(Drawing, OpacityStaysWithItsNodeAndIsSavedStraight) {
  // Two halves multiply: 128 * 128 / 255 is about 64, the alpha expected below. The colour itself
  // must come back undimmed, with a wider tolerance because a low alpha stores it coarsely.
  Sprite& parent = square(scene(), {200, 100, 0, 128}, {.at = {50, 50}, .opacity = 128});
  square(parent, kGreen, {.at = {10, 60}});
  EXPECT_THAT(difference(look().at({50, 50}), {200, 100, 0, 64}), testing::Le(4));
  // The child lies at (40 + 10, 40 + 60) and is fully green, so it has not taken on its parent's
  // opacity.
  EXPECT_THAT(look().at({50, 100}), Looks(kGreen));

  scene().add<ColourLayer>({.z = -1}, kBlue);
  // A quarter of the square over three quarters of blue: 200 / 4 = 50, 100 / 4 = 25 and 255 * 3 /
  // 4 = 191.
  EXPECT_THAT(look().at({50, 50}), Looks(Colour{50, 25, 191}));
  // Unlike opacity, hiding a node takes its children with it.
  parent.hide();
  EXPECT_THAT(look().at({50, 100}), Looks(kBlue));
}

TEST_F(Drawing, FlipsOutliveAChangeOfPictureAndTurnsAreClockwise) {
  Sprite& sprite = square(scene(), kBlue, {.at = {50, 50}});
  sprite.setFlippedX(true);
  sprite.setPicture(picture("halves.png", 40, 40, kRed, kGreen));
  // The picture has red on the left, so green here means that the flip set before the change still
  // holds.
  EXPECT_THAT(look().at({35, 50}), Looks(kGreen));
  sprite.setRotation(90);
  // A quarter turn clockwise carries the left side to the top.
  EXPECT_THAT(look().at({50, 65}), Looks(kGreen));
  EXPECT_THAT(look().at({50, 35}), Looks(kRed));
}

TEST_F(Drawing, AClearMarginKeepsTheRestOfThePictureInPlace) {
  const std::string half = picture("half.png", 40, 40, kClear, kGreen);
  addSprite(scene(), half, {.at = {50, 50}, .rotation = 90});
  // The bar covers x from 100 to 140, and 75 percent reaches 130. The left half of the picture is
  // clear, so green may show from 120 up to 130 only.
  scene().add<ProgressBar>({.at = {120, 20}}, half, ProgressBar::Fill::Rightwards).setPercent(75);
  const Snapshot seen = look();
  // Turned by 90, the green right half lies below the centre, with its edge exactly between these
  // two rows.
  EXPECT_THAT(seen.at({50, 49}), Looks(kGreen));
  EXPECT_THAT(seen.at({50, 50}), Looks(kClear));
  for (const auto& [x, colour] :
       {std::pair{119.0F, kClear}, {120, kGreen}, {129, kGreen}, {130, kClear}}) {
    EXPECT_THAT(seen.at({x, 20}), Looks(colour)) << x;
  }
}

TEST_F(Drawing, NoPictureIsLostToRoundingAtItsMargins) {
  const auto spot = [](int side) { return Vec2{3.0F * static_cast<float>(side), 100}; };
  for (int side = 4; side < 64; ++side) {
    // Pictures 104 to 163 wide, each clear but for a 3 by 3 dot. The many widths give many
    // different fractions when a part of the picture is cut out.
    const Surface dot(
        SDL_CreateRGBSurfaceWithFormat(0, side + 100, 9, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect ink{side, 3, 3, 3};
    SDL_FillRect(dot.get(), &ink, 0xff00ff00);
    const std::string name = std::to_string(side) + ".png";
    write(name, pngBytes(*dot).value_or(""));
    // Moves the picture back by the dot's own offset, so the dot lands on its spot whatever the
    // width.
    addSprite(scene(), name, {.at = spot(side) - Vec2{static_cast<float>(side), 3}})
        .setAnchor({0, 0});
  }
  const Snapshot seen = look();
  for (int side = 4; side < 64; ++side) {
    // The middle pixel of the dot, which a shift or a loss at one edge alone would not reach.
    EXPECT_THAT(seen.at(spot(side) + Vec2{1, 1}), Looks(kGreen)) << side;
  }
}

TEST_F(Drawing, BarsFillFromTheirEdgeWithoutStretchingThePicture) {
  const std::string halves = picture("halves.png", 40, 40, kRed, kGreen);
  scene().add<ProgressBar>({.at = {20, 20}}, halves, ProgressBar::Fill::Rightwards).setPercent(50);
  scene().add<ProgressBar>({.at = {120, 20}}, halves, ProgressBar::Fill::Upwards).setPercent(25);
  const Snapshot seen = look();
  // The bar is cut at x = 20. A picture squeezed into that half would already be green at 17.
  EXPECT_THAT(seen.at({17, 30}), Looks(kRed));
  EXPECT_THAT(seen.at({23, 30}), Looks(kClear));
  // The second bar is 40 high, so 25 percent ends at y = 10, between the two heights tested.
  EXPECT_THAT(seen.at({130, 8}), Looks(kGreen));
  EXPECT_THAT(seen.at({130, 12}), Looks(kClear));
}

TEST_F(Drawing, ErasingUncoversWhatLiesBelowOnlyWhereTheDabsFell) {
  Sprite& face = addSprite(scene(), picture("before.png", 100, 100, kRed), {.at = {50, 50}});
  auto& canvas = scene().add<RenderTexture>({.at = {50, 50}}, Size{100, 100});
  canvas.capture(face);
  // The canvas keeps the red it captured and hides the face, which is now green beneath it.
  face.setPicture(picture("after.png", 100, 100, kGreen));
  // At scale 2 the dab is 20 wide and clears x from 10 to 30 and y from 70 to 90. The point (27,
  // 87) would be missed at scale 1, and (20, 20) would be cleared if y ran the wrong way.
  canvas.erase(picture("dab.png", 10, 10), 2, std::array{Vec2{20, 80}});
  EXPECT_THAT(look().at({27, 87}), Looks(kGreen));
  EXPECT_THAT(look().at({20, 20}), Looks(kRed));
  canvas.clear();
  EXPECT_THAT(look().at({20, 20}), Looks(kGreen));
}

TEST_F(Drawing, ACanvasNeverDrawsItselfIntoItself) {
  square(scene(), kRed, {.at = {20, 20}});
  auto& canvas = scene().add<RenderTexture>({.at = {150, 150}}, Size{200, 200});
  // The canvas starts at (50, 50), so the first shot shows the square at (70, 70). A second shot
  // that took in the first would add another at (120, 120).
  for (int shot = 0; shot < 2; ++shot) canvas.capture(scene());
  EXPECT_THAT(look().at({70, 70}), Looks(kRed));
  EXPECT_THAT(look().at({120, 120}), Looks(kClear));
}

TEST_F(Drawing, AScrollViewClipsItsContentAndNothingElse) {
  auto& list = scene().add<ScrollView>({.at = {20, 100}}, Size{50, 50}, 500.0F);
  // Centred on (45, 150) in the scene, so the view's upper edge at y = 150 cuts the square in
  // half.
  square(list.content(), kRed, {.at = {25, 50}});
  // Drawn after the list and outside it, so it would vanish if the clip were not lifted again.
  square(scene(), kGreen, {.at = {150, 20}});
  const Snapshot seen = look();
  EXPECT_THAT(seen.at({45, 145}), Looks(kRed));
  EXPECT_THAT(seen.at({45, 155}), Looks(kClear));
  EXPECT_THAT(seen.at({150, 20}), Looks(kGreen));
}

TEST_F(Drawing, ALabelHasItsOutlineAroundItsLetters) {
  std::filesystem::copy_file(assetFolders({}).back() / "ARCO for OSX.otf", folder.path() / "font");
  scene().add<Label>({.at = {100, 100}}, "1", TextStyle{"font", 100, kRed, kBlue, 4});
  const Snapshot seen = look();
  std::string across;
  for (int x = 0; x < 200; ++x) {
    const Colour pixel = seen.at({static_cast<float>(x), 100});
    // Blended pixels at the edges of the letter match neither colour and are skipped by the test
    // below. Runs of one colour shrink to one letter, so outline, stroke and outline read as brb.
    const char ink = pixel == kRed ? 'r' : 'b';
    if ((pixel == kRed || pixel == kBlue) && !across.ends_with(ink)) across += ink;
  }
  EXPECT_EQ(across, "brb");
}

TEST_F(Drawing, ParticlesStayBehindAndOutliveTheirEmission) {
  // With this duration the emitter goes on until stop is called.
  Particles& shower = addEmitter("<key>duration</key><real>-1</real>");
  shower.restartAt({20, 20});
  frames(5);
  // Only new particles start here; those of the first five frames stay around (20, 20).
  shower.setPosition({120, 120});
  frames(5);
  shower.stop();
  EXPECT_THAT(look().at({20, 20}), Looks(kGreen));
  EXPECT_THAT(look().at({120, 120}), Looks(kGreen));
  // One frame more than the particles' life of 60, so the last ones are gone too.
  frames(61);
  EXPECT_THAT(look().at({120, 120}), Looks(kClear));
}

TEST_F(Drawing, ABurstEndsByItselfAndADamagedFileIsReportedAndSkipped) {
  Particles& burst = addEmitter("<key>duration</key><real>0.1</real>");
  burst.restart();
  // 0.1 s are 6 frames: after 5 the burst still runs, and after 7 it has ended.
  frames(5);
  EXPECT_TRUE(burst.isEmitting());
  frames(2);
  EXPECT_FALSE(burst.isEmitting());

  // Breaks off inside a tag. Restarting and drawing it for several frames must do no harm and
  // bring just one complaint.
  write("bad.plist", "<plist><dict><key>rate");
  addParticles(scene(), "bad.plist").restart();
  frames(5);
  EXPECT_THAT(complaints, ElementsAre("bad.plist"));
}

}  // namespace
}  // namespace velmaris
