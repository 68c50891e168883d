/*
 * Simulates and draws short-lived pictures thrown out by a node. Each update first emits what the
 * elapsed time is worth, then moves and ages the living particles and drops the expired ones.
 * Drawing turns the survivors into quads and sends them to the graphics in one batch. A particle
 * remembers its birthplace in the parent's space, which is what leaves it behind when the emitter
 * moves.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"

namespace velmaris {
namespace {

// Rises from 0 to 1 over the first `length` of `fraction`.
float ramp(float fraction, float length) { return fraction < length ? fraction / length : 1; }

}  // namespace

// When the recipe cannot be loaded the default one stays, with a capacity of 0, so nothing is ever
// spawned.
Particles::Particles(const std::string& file) : random_(chance().next()) {
  if (auto recipe = loadParticleRecipe(director().assets(), file)) {
    recipe_ = std::move(*recipe);
    texture_ = director().pictures().get(recipe_.texture);
  }
}

void Particles::restart() {
  living_.clear();
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
}

void Particles::restartAt(Vec2 position) {
  setPosition(position);
  restart();
}

void Particles::update(float seconds) {
  if (emitting_) emit(seconds);
  if (living_.empty()) return;
  // The exponential makes drag independent of the frame rate: two steps of half a second slow a
  // particle as much as one of a second.
  const float slowing = std::exp(-recipe_.drag * seconds);
  const Vec2 pull = Vec2{recipe_.gravityX, recipe_.gravityY} * seconds;
  for (Particle& particle : living_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + pull;
    particle.offset = particle.offset + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // This also drops a life of zero or less in the update that spawned it, so quadOf never divides
  // by zero.
  std::erase_if(living_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::emit(float seconds) {
  if (recipe_.duration >= 0) {
    // The last step is cut to what remains: with a duration of 1, 0.95 elapsed and a step of 0.1,
    // only 0.05 seconds are emitted.
    emitting_ = elapsed_ + seconds < recipe_.duration;
    if (!emitting_) seconds = recipe_.duration - elapsed_;
    elapsed_ += seconds;
  }
  // Fractions of a particle carry over between frames: 50 a second at 60 frames a second owes
  // 0.83, then 1.67, which spawns one and keeps 0.67.
  owed_ += recipe_.rate * seconds;
  const float room = recipe_.capacity - static_cast<float>(living_.size());
  const int count = static_cast<int>(std::min(owed_, room));
  for (int i = 0; i < count; ++i) living_.push_back(spawn());
  // Whole particles that found no room are forgotten too, so a full emitter does not burst when
  // places come free.
  owed_ -= std::floor(owed_);
}

Particles::Particle Particles::spawn() {
  const auto pick = [this](ParticleRecipe::Spread spread) {
    return spread.mean + random_.between(-spread.variance, spread.variance);
  };
  const float heading = radians(pick(recipe_.angle));
  // Braced initialisers run in order, so the picks draw from the generator in a fixed sequence;
  // reordering them changes what a given seed produces.
  return {.birthplace = position(),
          .offset = {pick(recipe_.x), pick(recipe_.y)},
          .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(recipe_.speed),
          .life = pick(recipe_.life),
          .sizeFactor = pick({1, recipe_.sizeVariance}),
          .rotation = pick(recipe_.rotation),
          .spin = pick(recipe_.spin),
          .colour = recipe_.colours[random_.next() % recipe_.colours.size()]};
}

void Particles::draw(Graphics& graphics, const Transform& toTarget) const {
  if (living_.empty() || !texture_) return;
  std::vector<Quad> quads;
  quads.reserve(living_.size());
  Transform atBirth = toTarget;
  const Transform fromParent = toParent();
  for (const Particle& particle : living_) {
    // Turns the birthplace into the emitter's present space and then the target's. Born at 100
    // with the emitter now at 130, unscaled, it lies at -30. If the transform cannot be undone,
    // the emitter's own origin serves.
    atBirth.offset = toTarget.apply(fromParent.undo(particle.birthplace).value_or(Vec2{}));
    quads.push_back(quadOf(particle, atBirth));
  }
  graphics.draw(texture_.get(), quads, recipe_.additive ? Blend::Add : Blend::Over);
}

Quad Particles::quadOf(const Particle& particle, const Transform& toTarget) const {
  const float lived = particle.age / particle.life;
  const float width = std::lerp(recipe_.startSize, recipe_.endSize, lived) * particle.sizeFactor;
  const float height = width * texture_->size().height / texture_->size().width;
  Transform pose = Transform::scaledAndTurned({width, height}, particle.rotation);
  pose.offset = particle.offset;

  Quad quad = Quad::of({{-0.5F, -0.5F}, {1, 1}}, toTarget * pose);
  // The two ramps multiply: with a fadeIn of 0.2, a particle a tenth through its life is at half
  // opacity. A length of 0 gives 1 at once, without dividing.
  const float alpha =
      recipe_.opacity * ramp(lived, recipe_.fadeIn) * ramp(1 - lived, recipe_.fadeOut);
  quad.tint = particle.colour;
  quad.tint.alpha = static_cast<std::uint8_t>(std::clamp(alpha, 0.0F, 1.0F) * kOpaque);
  return quad;
}

}  // namespace velmaris
