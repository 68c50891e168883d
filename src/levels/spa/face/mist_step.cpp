/*
 * A tool with spray passes over the face, and coverage alone decides when it is done. One class
 * serves steamer and powder puff, which differ in setup and in the callback that follows.
 */
#include "levels/spa/face/mist_step.h"

namespace velmaris {
namespace {
constexpr int kMarkersToCover = 15;
}  // namespace

constexpr ShelfStep::Setup MistStep::kSteamer{
    .tool = SpaTool::Steamer,
    .picture = "spa_move_item_6.png",
    .grip = {0, 80},
    .tip = {0, 80},
    .closesEyes = true,
    .loop = "spa_steam machine.mp3",
    .spray = Spray{"steamSp.plist", kSpaCarriedZ, {0, 50}}};

constexpr ShelfStep::Setup MistStep::kPowderPuff{.tool = SpaTool::PowderPuff,
                                                 .picture = "spa_panel_item_14.png",
                                                 .grip = {-30, 50},
                                                 .closesEyes = true,
                                                 .loop = "Powder sponge.mp3",
                                                 .spray = Spray{"Z_powder2-ipad.plist", 6}};

void MistStep::work(const Touch& /*touch*/) {
  // The newly reached point is of no interest here, only the running count.
  kit_.coverage.countUnder(kit_.probe);
  if (kit_.coverage.markerCount() < kMarkersToCover) return;
  // The count is shared with the other steps, so it must be zero before the next one starts.
  kit_.coverage.reset();
  release();
  kit_.shelf.setOpacityAfter(kSpaHandOver, setup_.tool, kWaiting);
  onDone_();
  kit_.cheer();
}

}  // namespace velmaris
