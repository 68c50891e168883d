/*
 * Runs the soap, shower and towel phases by testing a moving tool against two lists of target
 * sprites. A pick method starts a tool, the matching move method follows the finger and marks what
 * it meets, and the move that marks the last target clears the count, releases the tool and
 * returns true. The phases share marked_ and count_, so one must finish, or reset() be called,
 * before another begins. Finishing the shower is what makes the drops visible for the towel.
 */
#include "levels/common/wash.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/random.h"

namespace velmaris {
namespace {

constexpr Vec2 kShowerOffset{0, 60};
constexpr Vec2 kSprayOffset{-30, 100};

std::vector<Sprite*> addTargets(Node& level, const char* picture, std::size_t count) {
  std::vector<Sprite*> targets(count);
  for (Sprite*& target : targets) target = &addSprite(level, picture);
  return targets;
}

// Random times for each half keep neighbouring bubbles from pulsing in step.
Action breathing() {
  const float in = chance().between(0.5F, 1);
  const float out = chance().between(0.5F, 1);
  return forever(scaleTo(in, 0.95F), scaleTo(out, 1));
}

Action trickleFrom(Vec2 point) {
  return forever(moveTo(chance().between(1, 2), point - Vec2{0, 10}), place(point));
}

}  // namespace

Wash::Wash(Node& level, const Setup& setup, const Tools& tools)
    : setup_(setup),
      tools_(tools),
      foam_(addTargets(level, setup.foamPicture, setup.foamPoints.size())),
      drops_(addTargets(level, setup.dropPicture, setup.dropPoints.size())),
      spray_(addParticles(level, "shower_particle.plist")) {
  for (Sprite* bubble : foam_) bubble->run(breathing());
  layOut(setup.foamPoints, setup.dropPoints);
  reset();
}

void Wash::reset() {
  count_ = 0;
  // Sized for the longer list, since the same marks count bubbles in one phase and drops in the
  // next.
  marked_.assign(std::max(foam_.size(), drops_.size()), false);
  for (Sprite* bubble : foam_) bubble->hide();
  for (Sprite* drop : drops_) drop->setOpacity(0);
}

void Wash::layOut(std::span<const Vec2> foamPoints, std::span<const Vec2> dropPoints) {
  // Each span must hold at least as many points as there are sprites in its list.
  for (std::size_t i = 0; i < foam_.size(); ++i) foam_[i]->setPosition(foamPoints[i]);
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    // An older trickle would keep placing the drop back at its former point.
    drops_[i]->stopActions();
    drops_[i]->setPosition(dropPoints[i]);
    drops_[i]->run(trickleFrom(dropPoints[i]));
  }
}

void Wash::pickSoap(Node& slot, Vec2 point) const {
  tools_.carried.pick("Hv_SoapMove.png", point, &slot);
  tools_.carried.sprite().setRotation(0);
}

void Wash::pickShower(Node& slot, Vec2 point) const {
  // Only where foam fades is the shower lifted before the finger first moves.
  tools_.carried.pick(setup_.showerPicture, setup_.foamFades ? point + kShowerOffset : point,
                      &slot);
  spray_.restartAt(point + kSprayOffset);
  tools_.sound.loop("Spa_shower.mp3");
}

void Wash::pickTowel(Node& slot, Vec2 point) const {
  tools_.carried.pick(setup_.towelPicture, point, &slot);
  tools_.probe.setScale(setup_.towelProbeScale);
}

void Wash::release() const {
  tools_.carried.putBack();
  tools_.probe.park();
  tools_.sound.stop();
  spray_.stop();
}

bool Wash::moveSoap(Vec2 point) {
  tools_.carried.moveTo(point);
  for (std::size_t i = 0; i < foam_.size(); ++i) {
    if (!touchesFoam(*foam_[i])) continue;
    tools_.sound.rub("Spa_soap rub.mp3", 1.28F);
    // Rubbing foam that is already up still sounds, but neither raises nor counts it again.
    if (!mark(i)) continue;
    raise(*foam_[i]);
    // Leaving after the first new bubble spreads the foam over several moves, even when the soap
    // covers many points.
    if (setup_.oneBubblePerMove) break;
  }
  return finishAt(foam_.size());
}

bool Wash::moveShower(Vec2 point) {
  carryShower(point);
  for (std::size_t i = 0; i < foam_.size(); ++i) {
    Sprite& bubble = *foam_[i];
    const bool reached = setup_.foamFades ? touchesFoam(bubble) : tools_.probe.meets(bubble);
    if (reached && mark(i)) rinse(bubble);
  }
  return finishShowerAt(foam_.size());
}

bool Wash::moveShowerOverDrops(Vec2 point) {
  carryShower(point);
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    // Marks only: the drops become visible together, once all have been reached.
    if (tools_.probe.meets(*drops_[i])) mark(i);
  }
  return finishShowerAt(drops_.size());
}

bool Wash::moveTowel(Vec2 point) {
  tools_.carried.moveTo(point + setup_.towelOffset);
  tools_.probe.moveTo(point + setup_.towelOffset);
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    if (!tools_.probe.meets(*drops_[i])) continue;
    tools_.sound.rub("towel rub.mp3", 0.8F);
    if (mark(i)) drops_[i]->setOpacity(0);
  }
  return finishAt(drops_.size());
}

bool Wash::touchesFoam(const Sprite& bubble) const {
  return cornerBox(tools_.carried.sprite(), 30).meets(cornerBox(bubble, 50));
}

void Wash::raise(Sprite& bubble) const {
  bubble.show();
  if (setup_.foamFades) {
    bubble.setOpacity(0);
    bubble.run(fadeIn(setup_.foamSeconds));
  } else {
    bubble.setScale(0);
    // From nothing, whatever the breathing does to the scale before the growth begins.
    bubble.run(sequence(scaleTo(0, 0), scaleTo(setup_.foamSeconds, 1)));
  }
}

void Wash::rinse(Sprite& bubble) const {
  bubble.run(sequence(setup_.foamFades ? fadeOut(0.4F) : scaleTo(1, 0), vanish()));
}

void Wash::carryShower(Vec2 point) const {
  spray_.setPosition(point + kSprayOffset);
  tools_.carried.moveTo(point + kShowerOffset);
  tools_.probe.moveTo(point + kShowerOffset);
}

// Counts the target, unless it has been counted in this phase.
bool Wash::mark(std::size_t target) {
  if (marked_[target]) return false;
  marked_[target] = true;
  ++count_;
  return true;
}

bool Wash::finishAt(std::size_t targets) {
  // With 12 targets the twelfth mark gets past this line; with none, the first move does.
  if (std::cmp_less(count_, targets)) return false;
  // Cleared here so that the next phase starts from zero, whereas a release in mid-phase keeps the
  // progress.
  count_ = 0;
  marked_.assign(marked_.size(), false);
  release();
  return true;
}

bool Wash::finishShowerAt(std::size_t targets) {
  if (!finishAt(targets)) return false;
  if (!setup_.foamFades) {
    // Shrinking bubbles are cut short, the last one included; fading ones finish their 0.4
    // seconds.
    for (Sprite* bubble : foam_) bubble->hide();
  }
  for (Sprite* drop : drops_) drop->setOpacity(kOpaque);
  return true;
}

}  // namespace velmaris
