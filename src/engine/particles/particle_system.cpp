/*
 * Simulates a limited number of particles per system and draws each as a quad. Once a frame
 * `AfterFrame` ages and moves the particles, drops the expired ones and lets `Emit` add new ones.
 * Emission runs on a clock of its own and keeps a fractional count of the particles owed.
 * `Describe`, `AreaOf` and `Draw` all take their quads from `PlacingIn` and `QuadOf`, so the area
 * that is reported matches what is drawn.
 */
#include "engine/particles/particle_system.h"

#include <array>
#include <random>

#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/render/unlit_batch.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

constexpr std::size_t MaxParticles = 256;

// Shared by all systems, so what one picks shifts what the others get.
PerBoot<std::minstd_rand> chance;

}  // namespace

REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::WhenEnabled() {
  Renderer::WhenEnabled();
  Restart();
  // `Restart` has just begun emission. This takes it back when the system should wait for `Play`,
  // with its clocks already at 0.
  isEmitting = playOnEnable;
}

void ParticleSystem::Play() {
  // Only a stopped system has its clocks reset. Particles that are still alive stay in either
  // case.
  if (!isPaused && !isEmitting) {
    time = owedParticles = 0;
    burstsDone = 0;
  }
  isPaused = false;
  isEmitting = true;
}

void ParticleSystem::Restart() {
  particles.clear();
  // Both flags must be cleared first, or `Play` would keep the old clocks.
  isPaused = isEmitting = false;
  Play();
}

void ParticleSystem::AfterFrame() {
  if (isPaused) return;
  const float seconds = Time::Delta() * simulationSpeed;
  // Exponential decay makes the loss independent of the frame rate: two steps of 0.01 s keep as
  // much speed as one of 0.02 s.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    // Down is meant in the particles' own space, which is the node's unless `inWorld` is set, so a
    // tilted node then tilts the fall.
    particle.velocity = particle.velocity * keptSpeed + Vector3::Down * (gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Done before `Emit`, so that the expired make room under `MaxParticles` in the same frame. New
  // particles are first seen at age 0.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  // Time within the delay counts for nothing. With a delay of 0.5, a step from 0.4 to 0.6 emits
  // for 0.1 s.
  const float before = std::max(time - delay, 0.0f);
  time += seconds;
  const float elapsed = time - delay;
  if (elapsed < 0) return;

  // The number of rounds begun so far. Looping with a duration of 2, an elapsed 4.5 gives 2 + 1 =
  // 3. The burst is owed when this number rises, so the first comes as soon as the delay is over.
  const int rounds = loop && duration > 0 ? static_cast<int>(elapsed / duration) + 1 : 1;
  if (std::exchange(burstsDone, rounds) < rounds) owedParticles += static_cast<float>(burst);
  // Without a loop the last step is cut at the end of the round: from 0.9 to 1.1 with a duration
  // of 1, only 0.1 s is paid for.
  owedParticles += rate * std::max((loop ? elapsed : std::min(elapsed, duration)) - before, 0.0f);
  // The fraction is carried over, so a rate of 20 at 60 frames a second gives a particle about
  // every third frame.
  for (; owedParticles >= 1; --owedParticles) AddParticle();
  if (!loop && elapsed >= duration) isEmitting = false;
}

void ParticleSystem::AddParticle() {
  // The caller counts the particle as paid all the same, so a full system builds up no backlog.
  if (particles.size() >= MaxParticles) return;
  auto [position, direction] = PickStart();
  // Converted once, at birth, so that later moves of the node do not carry the particle along.
  if (inWorld) {
    position = GetNode().TransformPoint(position);
    direction = GetNode().LocalToWorld().TransformVector(direction);
  }
  particles.push_back({.position = position,
                       .velocity = direction * (Pick(speed) * startSpeed),
                       .life = Pick(life),
                       .size = Pick(size),
                       .angle = Pick(angle),
                       .spin = Pick(spin)});
}

float ParticleSystem::Pick(Spread range) {
  return Lerp(range.min, range.max, std::generate_canonical<float, 24>(*chance));
}

Vector3 ParticleSystem::PickDirection() {
  // Heights picked evenly, with a circle of matching width at each, spread directions evenly over
  // the sphere. A height of 0.6 gets a width of 0.8, which keeps the length at 1.
  const float height = Pick({shape == EmitterShape::Dome ? 0.0f : -1.0f, 1});
  const Vector3 around = Quaternion::Euler(0, Pick({0, 360}), 0) * Vector3::Forward;
  return (around * std::sqrt(1 - height * height)).WithY(height);
}

std::pair<Vector3, Vector3> ParticleSystem::PickStart() {
  const Vector3 outward = PickDirection();
  const Vector3 level = outward.WithY(0).Normalized();
  // The square root spreads starts evenly over a disc: a pick of 0.25 gives half the radius, and a
  // quarter of the area lies within that.
  const float reach = radius * std::sqrt(Pick({0, 1}));
  switch (shape) {
    case EmitterShape::Ring: return {level * radius, level};
    case EmitterShape::Disc: return {level * reach, Vector3::Up};
    case EmitterShape::Cone:
      // The axis lies in the x-y plane, at right angles to +z, so the direction leans from +z by
      // exactly the picked angle.
      return {outward * reach, Quaternion::AngleAxis(Pick({0, spread}), {level.x, level.z, 0}) * Vector3::Forward};
    default: return {outward * reach, outward};
  }
}

void ParticleSystem::EnqueueSeen(DrawPass& pass) {
  // `Describe` and `Draw` use the sprite unchecked and rely on this test.
  if (sprite && !particles.empty()) pass.Add(*this, OrderFor(pass, blending));
}

// The curves and the sprite's shape are the template's, which nothing changes. Each particle is a piece of its own,
// so that sparks that fly draw again only where they are and were.
bool ParticleSystem::Describe(const DrawPass& pass, int, DrawRecord& record) const {
  record.Add(sprite->GetTexture().get());
  record.Add(blending);
  record.Add(facing);
  record.Add(GetNode().LocalToWorld());
  const Placing placing = PlacingIn(pass);
  for (std::size_t i = 0; i < particles.size(); ++i) {
    record.StartSubPiece(i, AreaOf(QuadOf(particles[i], placing, pass), pass));
    record.Add(particles[i]);
  }
  return true;
}

ParticleSystem::Placing ParticleSystem::PlacingIn(const DrawPass& pass) const {
  const Matrix& toWorld = GetNode().LocalToWorld();
  const auto [right, up] = FacingAxes(facing, pass, toWorld);
  return {inWorld ? Matrix() : toWorld, right, up};
}

ParticleSystem::Quad ParticleSystem::QuadOf(const Particle& particle, const Placing& placing,
                                            const DrawPass& pass) const {
  const auto& [place, right, up] = placing;
  const float halfWidth = particle.size * grow.At(particle.age / particle.life) / 2;
  float halfHeight = halfWidth * aspect;
  float radians = particle.angle * DegreesToRadians;
  if (stretch > 0) {
    const Vector3 velocity = place.TransformVector(particle.velocity);
    const Vector2 across{Dot(velocity, right), Dot(velocity, up)};
    // With x first, the angle is measured from `up` toward `right`, as the quad's long axis is
    // turned below. Motion along `right` gives 90 degrees. This replaces the particle's own angle.
    radians = std::atan2(across.x, across.y);
    // Half of the extra length goes to each end: a speed of 4 with a stretch of 0.1 adds 0.2 here
    // and 0.4 in all.
    halfHeight += particle.velocity.Length() * stretch / 2;
  }
  const float sine = std::sin(radians), cosine = std::cos(radians);
  // Drawn on the near side of the ball that it stands for, so that floors and bodies do not cut through it.
  const Vector3 nearer = facing == Facing::Camera ? pass.forward * (-halfWidth * right.Length()) : Vector3::Zero;
  return {place.TransformPoint(particle.position) + nearer, (right * cosine - up * sine) * halfWidth,
          (up * cosine + right * sine) * halfHeight};
}

// Its four corners, which is all that it covers: a box about a particle that holds its quad however it turns, as
// seen by a camera that looks down, covers several times the pixels that it does, and a few sparks then draw much
// of a still screen again.
Rect ParticleSystem::AreaOf(const Quad& quad, const DrawPass& pass) {
  const std::array corners{quad.center - quad.across - quad.along, quad.center - quad.across + quad.along,
                           quad.center + quad.across + quad.along, quad.center + quad.across - quad.along};
  return pass.AreaOfCorners(corners);
}

std::optional<Rect> ParticleSystem::AreaOf(const DrawPass& pass, int) const {
  const Placing placing = PlacingIn(pass);
  // Without a value at first, so that the first particle's area is taken as it is and not joined
  // to a default one.
  std::optional<Rect> area;
  for (const Particle& particle : particles) {
    const Rect one = AreaOf(QuadOf(particle, placing, pass), pass);
    area = area ? area->Union(one) : one;
  }
  return area.value_or(Rect{});
}

void ParticleSystem::Draw(const DrawPass& pass, int) {
  const Placing placing = PlacingIn(pass);
  UnlitBatch& batch = UnlitBatch::For(pass, sprite->GetTexture().get(), blending);
  for (const Particle& particle : particles) {
    const float share = particle.age / particle.life;
    const Quad quad = QuadOf(particle, placing, pass);
    const Color shown = color.At(share);
    // The fade multiplies the colour's own alpha. The default ramp of 1, 1, 0 gives 0.5 at three
    // quarters of the life.
    batch.AddQuad(quad.center, quad.across, quad.along, sprite->Uv(), shown.WithAlpha(shown.a * fade.At(share)));
  }
}

}  // namespace engine
