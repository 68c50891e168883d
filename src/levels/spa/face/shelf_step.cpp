/*
 * The common course of a tool that is picked up, dragged and sent home. A pick hides the item on
 * the shelf, starts sound and spray and then calls begin; each move places tool, probe and spray
 * before it calls work. Derived steps fill in those two hooks, and the setup selects the rest.
 */
#include "levels/spa/face/shelf_step.h"

namespace velmaris {

ShelfStep::ShelfStep(SpaKit& kit, const Setup& setup)
    : SpaStep(kit),
      setup_(setup),
      carried_(addSprite(kit.level, setup.picture, {.at = kParking, .z = kSpaCarriedZ})) {
  if (setup.stand) carried_.setPosition(setup.stand->offStage);
  if (setup.spray) spray_ = &addParticles(kit.level, setup.spray->particles, {.z = setup.spray->z});
  // What disappears from the shelf during a carry: a part of the item, the whole item, or nothing,
  // in which case lifted_ stays null.
  if (setup.part) {
    lifted_ = &addSprite(item(), setup.part->picture, {.at = setup.part->position});
  } else if (!setup.itemStays) {
    lifted_ = &item();
  }
}

bool ShelfStep::isAskedFor(const Touch& touch) const {
  return isUsable(item()) && !item().isBusy() && (item().isUnder(touch) || carried_.isUnder(touch));
}

bool ShelfStep::pick(const Touch& touch) {
  if (!isAskedFor(touch)) return false;
  take();
  kit_.level.lock().restart(1);
  if (lifted_ != nullptr) lifted_->setOpacity(0);
  carried_.stopActions();  // it may still be coming on stage
  follow(kit_.level.pointOf(touch));
  if (setup_.closesEyes) kit_.face.closeEyes();
  if (setup_.loop != nullptr) kit_.sound.loop(setup_.loop);
  if (spray_ != nullptr) {
    spray_->restart();
    spray_->show();
  }
  begin();
  return true;
}

void ShelfStep::move(const Touch& touch) {
  follow(kit_.level.dragPointOf(touch));
  work(touch);
}

void ShelfStep::follow(Vec2 finger) const {
  // With grip (-40, 70) and tip (-50, 50), a finger at (300, 300) puts the tool at (260, 370) and
  // the probe at (210, 420).
  const Vec2 tool = finger + setup_.grip;
  carried_.setPosition(tool);
  kit_.probe.moveTo(tool + setup_.tip);
  if (setup_.spray) spray_->setPosition(tool + setup_.spray->offset);
}

void ShelfStep::bringOn(float wait) const {
  // Needs a stand: value() throws if the setup has none.
  carried_.run(sequence(delay(wait), moveTo(0.5F, setup_.stand.value().position)));
}

void ShelfStep::goHome() {
  if (spray_ != nullptr) {
    spray_->stop();
    spray_->hide();
  }
  if (setup_.stand) {
    carried_.run(sequence(moveTo(kSpaFlightHome, setup_.stand->position), freeHand()));
    return;
  }
  carried_.run(sequence(flightTo(home()), call([this] {
                          if (lifted_ != nullptr) lifted_->setOpacity(kUsable);
                        })));
}

}  // namespace velmaris
