#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/ramp.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where particles start, within `radius`, and which way they fly.
enum class EmitterShape {
  /// Anywhere inside, outward.
  Sphere,
  /// The upper half of that.
  Dome,
  /// On the rim of a circle in the x-z plane, outward.
  Ring,
  /// Anywhere in that circle, up.
  Disc,
  /// Along +z, within `spread` degrees of it.
  Cone,
};

/// Emits and draws sprites (docs/models.md). It plays each time it is enabled, and takes nothing from the game's random
/// generator. The operations affect this system alone.
class ParticleSystem final : public Renderer {
 public:
  /// After a pause it goes on where it was, emitting again; after a stop it starts over.
  void Play();
  /// Freezes it until `Play`.
  void Pause() { isPaused = true; }
  /// Stops emitting. The particles live out their time, unless it is paused.
  void Stop() { isEmitting = false; }
  /// Drops every particle and plays from time 0.
  void Restart();

  /// Multiplies the speed of the particles emitted from now on.
  void SetStartSpeed(float value) { startSpeed = value; }
  /// Multiplies the pace of its time.
  void SetSimulationSpeed(float value) { simulationSpeed = value; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Draw(const DrawPass& pass, int part) override;
  bool Describe(const DrawPass& pass, int part, DrawRecord& record) const override;
  std::optional<Rect> AreaOf(const DrawPass& pass, int part) const override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float life;
    float size;
    float angle;
    float spin;
  };

  /// How a pass places the particles.
  struct Placing {
    Matrix place;
    /// The axes that a quad is laid out on.
    Vector3 right, up;
  };
  /// Where a pass draws a particle: its corners are the centre plus or minus each axis.
  struct Quad {
    Vector3 center, across, along;
  };

  void WhenEnabled() override;
  void AfterFrame() override;
  void EnqueueSeen(DrawPass& pass) override;
  Placing PlacingIn(const DrawPass& pass) const;
  /// In the world.
  Quad QuadOf(const Particle& particle, const Placing& placing, const DrawPass& pass) const;
  static Rect AreaOf(const Quad& quad, const DrawPass& pass);
  void Emit(float seconds);
  void AddParticle();
  /// A start position and a direction, in the node's space.
  std::pair<Vector3, Vector3> PickStart();
  float Pick(Spread range);
  Vector3 PickDirection();

  std::shared_ptr<Sprite> sprite;
  Blending blending = Blending::Additive;
  Facing facing = Facing::Camera;
  /// Particles at the start of each round, and per second through it.
  int burst = 0;
  float rate = 0;
  float delay = 0;
  /// Of one round, in seconds.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  /// Whether particles stay behind when the node moves.
  bool inWorld = false;
  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float spread = 20;
  Spread life{0.5f, 0.5f};
  Spread speed;
  Spread size{1, 1};
  /// Degrees, and degrees a second.
  Spread angle;
  Spread spin;
  /// Downward, so a negative one makes them rise.
  float gravity = 0;
  /// The rate at which they lose speed.
  float drag = 0;
  /// Seconds of travel by which they are drawn out along their way.
  float stretch = 0;
  /// Height over width.
  float aspect = 1;
  /// Over a particle's life.
  Ramp<Color> color{Color::White};
  Ramp<float> fade{1, 1, 0};
  Ramp<float> grow{1};
  FIELDS_WITH(Renderer, sprite, blending, facing, burst, rate, delay, duration, loop, playOnEnable, inWorld, shape,
              radius, spread, life, speed, size, angle, spin, gravity, drag, stretch, aspect, color, fade, grow)

  std::vector<Particle> particles;
  float time = 0;
  int burstsDone = 0;
  float owedParticles = 0;
  float startSpeed = 1;
  float simulationSpeed = 1;
  bool isEmitting = false;
  bool isPaused = false;
};

}  // namespace engine
