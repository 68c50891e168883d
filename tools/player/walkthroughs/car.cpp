/*
 * Plays the car repair level, in which each job starts with a tool from the panel and some go on
 * in a popup. The stages build on each other: dropKit begins a job, and the stages after it work
 * on what that has brought up. awaitTool holds a job back until its tool is fully opaque. To
 * finish from an unknown state, carryOn looks for the usable tool and plays from that job's first
 * stage to the end.
 */
#include <array>

#include "player/walkthrough.h"

namespace velmaris {
namespace {

constexpr const char* kClose = "cv_close_btn.png";
constexpr const char* kPots = "Car_paint_Tool.png";
// The tips are where a tool works, measured from the finger, and are subtracted when aiming: to
// rub a spot at {400, 300} with the cloth, the finger goes to {440, 230}.
constexpr Vec2 kClothTip{-40, 70};
constexpr Vec2 kWelderTip{-40, 150};
constexpr Vec2 kScrewdriverTip{-160, 130};

void awaitTool(Player& player, const char* tool) {
  // A faint picture counts as seen too, so the opacity is checked as well. The order matters, as
  // find() throws Stuck when the picture is missing.
  player.waitUntil([&] { return player.sees(tool) && player.find(tool).opacity == 255; }, tool);
  player.wait(1.1);
}

auto dropKit(const char* tool, Vec2 target) {
  return [=](Player& player) {
    awaitTool(player, tool);
    player.drag(player.where(tool), target);
    player.wait(2);
  };
}

auto rubAway(const char* tool, const char* spots, Vec2 tip) {
  return [=](Player& player) {
    awaitTool(player, tool);
    player.down(player.where(tool));
    // The spots are listed once, before the first is rubbed, and each waits for a sound of its
    // own.
    for (const SeenSprite& spot : player.findAll(spots)) {
      player.rub(spot.box.centre() - tip, player.hearing("PARTICLE1.mp3"));
    }
    player.up();
    player.wait(1.1);
  };
}

void fitBulb(Player& player) {
  player.drag(player.where("cv_bulb_3.png"), {460, 570});
  player.wait(1.3);
  player.drag(player.where("cv_bulb_1.png"), {205, 573});
  player.wait(1.5);
}

void lightBulb(Player& player) {
  // Each piece must be on the screen when its turn comes, or the tap throws Stuck.
  for (const char* piece :
       {"cv_red_wire.png", "cv_green_wire.png", "cv_red_off.png", "cv_green_off.png"}) {
    player.tap(piece);
    player.wait(1.6);
  }
  player.wait(0.8);
}

void clampLeads(Player& player) {
  player.drag(player.where("cv_popup_wire_tool_1.png"), {170, 720});
  player.wait(1.1);
  player.drag(player.where("cv_popup_wire_tool_2.png"), {640, 720});
  player.wait(0.7);
}

// Serves both screw stages, as it goes by the screws that are showing when it starts.
void turnScrews(Player& player) {
  player.down(player.where("cv_tp_screwDriver_tool.png"));
  for (const SeenSprite& screw : player.findAll("cv_tp_screw_1.png")) {
    player.rub(screw.box.centre() - kScrewdriverTip, player.hearing("screw_driver.mp3"));
  }
  player.up();
  player.wait(1.7);
}

void pumpJack(Player& player) {
  player.tap({240, 550});
  player.wait(5.7);
}

void fitTyre(Player& player) {
  player.drag(player.where("cv_tp_tyre.png"), {432, 555});
  player.wait(1.3);
}

void paint(Player& player) {
  awaitTool(player, kPots);
  player.tap(kPots);
  player.waitFor("next.png");
}

// A popup left half done is closed; the one usable tool then tells where to go on.
void carryOn(Player& player) {
  player.wait(8);
  if (player.sees(kClose)) player.tap(kClose);
  player.wait(3);
  struct Job {
    const char* tool;
    const char* firstStage;
  };
  constexpr std::array<Job, 6> kJobs{{{"cv_thumb_1.png", "headlight"},
                                      {"cv_thumb_2.png", "cloth"},
                                      {"cv_thumb_3.png", "battery"},
                                      {"cv_thumb_4.png", "wheel"},
                                      {"cv_thumb_5.png", "welder"},
                                      {kPots, "paint"}}};
  for (const auto& [tool, firstStage] : kJobs) {
    // A tool that shows but is not fully opaque is passed over like one that is missing.
    if (!player.sees(tool) || player.find(tool).opacity != 255) continue;
    bool reached = false;
    for (const Walkthrough::Stage& stage : carWalkthrough().stages) {
      // Once true it stays true: if the usable tool is cv_thumb_3.png, the stages before "battery"
      // are skipped and all from there on are played.
      reached = reached || stage.name == firstStage;
      // Played directly rather than through Walkthrough::play, so no shots are saved and a Stuck
      // does not carry the stage's name.
      if (reached) stage.play(player);
    }
    return;
  }
  throw Stuck("no tool is usable");
}

}  // namespace

Walkthrough carWalkthrough() {
  return {.stages = {{"wreck", [](Player& player) { awaitTool(player, "cv_thumb_1.png"); }},
                     {"headlight", dropKit("cv_thumb_1.png", {424, 394})},
                     {"bulb", fitBulb},
                     {"light", lightBulb},
                     {"cloth", rubAway("cv_thumb_2.png", "cv_car_dust.png", kClothTip)},
                     {"battery", dropKit("cv_thumb_3.png", {320, 440})},
                     {"leads", clampLeads},
                     {"wheel", dropKit("cv_thumb_4.png", {560, 340})},
                     {"screws out", turnScrews},
                     {"jack", pumpJack},
                     {"new tyre", fitTyre},
                     {"screws in", turnScrews},
                     {"welder", rubAway("cv_thumb_5.png", "cv_car_cake.png", kWelderTip)},
                     {"paint", paint}},
          .finish = carryOn};
}

}  // namespace velmaris
