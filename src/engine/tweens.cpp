/*
 * Builds the basic actions that change a node over time or at once. Nearly all rest on one tween,
 * which asks a maker for a pose on its first advance and then calls that pose with the eased
 * progress. The maker captures the node's state at that moment, so an action can be described long
 * before it runs. Instant changes are tweens of no duration.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace velmaris {
namespace {

// Durations are floats and frames are sixtieths, so "exactly now" needs a little room.
constexpr double kTolerance = 1e-5;

// Puts a node where it belongs at a progress from 0 to 1.
using Pose = std::function<void(float)>;
using PoseMaker = std::function<Pose(Node&)>;

class Tween final : public Motion {
 public:
  Tween(float duration, PoseMaker begin, Ease ease)
      : duration_(duration), begin_(std::move(begin)), ease_(std::move(ease)) {}

  std::optional<double> advance(const Task& task, double seconds) override {
    // Waiting until now lets the pose start from wherever the preceding steps left the node.
    if (!pose_) pose_ = begin_(*task.node);
    elapsed_ += seconds;
    // As a float, 0.1 is slightly more than six sixtieths; without the tolerance such a tween
    // would need a seventh frame.
    if (elapsed_ >= duration_ - kTolerance) {
      // The end bypasses the ease, so the final pose is exact. A duration of 0 always finishes
      // here and never reaches the division below.
      pose_(1);
      // Finishing within the tolerance would otherwise give a negative remainder.
      return std::max(0.0, elapsed_ - duration_);
    }
    const auto fraction = static_cast<float>(elapsed_ / duration_);
    pose_(ease_ ? ease_(fraction) : fraction);
    return std::nullopt;
  }

 private:
  double duration_;
  double elapsed_ = 0;
  PoseMaker begin_;
  Ease ease_;
  Pose pose_;
};

Action tween(float seconds, PoseMaker begin) {
  return Action([seconds, begin = std::move(begin)](const Ease& ease) {
    return std::make_unique<Tween>(seconds, begin, ease);
  });
}

Action instant(std::function<void(Node&)> change) {
  // The pose runs just once, because a tween of no duration ends on its first advance.
  return tween(0, [change = std::move(change)](Node& node) {
    return [change, &node](float) { change(node); };
  });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Whatever else moves the node meanwhile is kept as drift.
Pose travel(Node& node, Vec2 target, float height = 0, int jumps = 0) {
  const Vec2 start = node.position();
  return [=, &node, last = start, drift = Vec2{}](float t) mutable {
    // Progress within the present jump. With two jumps, t = 0.25 gives 0.5, where the parabola
    // below reaches the full height; at t = 1 it is 0, so the node lands.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0F);
    // Any difference from the position set last time came from elsewhere. Adding it up lets two
    // moves run together, though a disturbed move then ends off its target by the drift.
    drift = drift + (node.position() - last);
    last = lerp(start, target, t) + Vec2{0, 4 * height * hop * (1 - hop)} + drift;
    node.setPosition(last);
  };
}

Pose turn(Node& node, float target) {
  // Interpolates the plain numbers, not the shorter way round: from 350 to 10 turns back through
  // 340 degrees.
  return [&node, start = node.rotation(), target](float t) {
    node.setRotation(std::lerp(start, target, t));
  };
}

}  // namespace

Action delay(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 target) {
  return tween(seconds, [=](Node& node) { return travel(node, target); });
}

Action moveBy(float seconds, Vec2 offset) {
  // The offset counts from the position at the first advance, so a repeated move goes further on
  // each lap.
  return tween(seconds, [=](Node& node) { return travel(node, node.position() + offset); });
}

Action jumpInPlace(float seconds, float height, int jumps) {
  // Start and target coincide, which leaves only the hop.
  return tween(seconds, [=](Node& node) { return travel(node, node.position(), height, jumps); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, Vec2{scale, scale}); }

Action scaleTo(float seconds, Vec2 scale) {
  return tween(seconds, [=](Node& node) {
    return [&node, start = node.scale(), scale](float t) { node.setScale(lerp(start, scale, t)); };
  });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return turn(node, node.rotation() + degrees); });
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [=](Node& node) {
    return [&node, start = node.opacity(), opacity](float t) {
      // The cast drops the fraction, so halfway from 255 to 0 is 127; the end value is met
      // exactly.
      node.setOpacity(
          static_cast<int>(std::lerp(static_cast<float>(start), static_cast<float>(opacity), t)));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action animate(float secondsPerPicture, const std::vector<std::string>& pictures) {
  std::vector<Action> steps;
  for (const std::string& picture : pictures) {
    // The node must be a Sprite, or the cast throws std::bad_cast.
    steps.push_back(
        instant([picture](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
    // The last picture is held as well, so three pictures at 0.1 seconds take 0.3.
    steps.push_back(delay(secondsPerPicture));
  }
  return sequence(std::move(steps));
}

Action progress(float seconds, float fromPercent, float toPercent) {
  return tween(seconds, [=](Node& node) {
    // Starts from the given percentage, whatever the bar shows at the time. A node that is not a
    // ProgressBar makes the cast throw.
    return [=, &bar = dynamic_cast<ProgressBar&>(node)](float t) {
      bar.setPercent(std::lerp(fromPercent, toPercent, t));
    };
  });
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action sound(std::string name) {
  return call([name = std::move(name)] { playSound(name); });
}

Action appear() { return instant(&Node::show); }

Action vanish() { return instant(&Node::hide); }

Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }

}  // namespace velmaris
