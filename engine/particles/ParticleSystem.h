#pragma once
// A particle effect: sparks, dust, debris. Particles are emitted over time
// and in bursts from a point or a circle, fly with a start speed under a
// share of gravity, and change size and colour over their life.
//
// Drawing goes through the ordinary sprite renderers: the system keeps a
// pool of child objects named "Particle", one per particle it can hold, each
// with a SpriteRenderer of the system's sprite, sorting layer and order. A
// dead particle's renderer is fully transparent (skipped by the renderer).
// The pool is made on the first emission and reused, so a running effect
// allocates nothing.
//
// The system draws from a random sequence of its own, so effects never
// change the draws of the game's random source.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class SpriteRenderer;
class GameObject;

/// A range a value is drawn from (uniformly, both ends included).
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  /// Seconds into the cycle.
  float time = 0;
  /// Particles emitted at once.
  int count = 10;
};

class ParticleSystem : public Component {
 public:
  enum class Space { Local, World };
  enum class EmitShape { Point, Circle };
  enum class StopAction { None, Disable, Destroy };

  // ---- main
  /// Seconds of one emission cycle.
  float duration = 1;
  /// Whether cycles repeat until Stop.
  bool looping = false;
  /// Starts by itself at its first frame and whenever it is enabled again.
  bool playOnAwake = true;
  /// Life of a particle, seconds.
  MinMax startLifetime{0.5f, 1};
  /// Speed at emission, world units/s, along the emission direction.
  MinMax startSpeed{1, 2};
  /// Size (the larger side of the sprite), world units.
  MinMax startSize{0.1f, 0.2f};
  /// Rotation at emission and rotation speed, degrees and degrees/s.
  MinMax startRotation{0};
  MinMax rotationSpeed{0};
  Color startColor;
  /// Share of gravity (9.81 units/s² downwards) that pulls the particles.
  float gravityModifier = 0;
  /// Local: particles move with the object; World: they stay where they were emitted.
  Space simulationSpace = Space::Local;
  /// Most particles alive at once (the pool's size).
  int maxParticles = 50;
  /// What happens to the object once a non-looping system has finished.
  StopAction stopAction = StopAction::None;

  // ---- emission
  /// Particles per second while emitting.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // ---- shape
  EmitShape shape = EmitShape::Point;
  /// Radius of the circle shape, world units (particles start inside it).
  float radius = 0.5f;
  /// Direction of emission, degrees counter-clockwise from the object's up
  /// axis, and the spread around it (360 emits all around).
  float direction = 0;
  float spread = 360;

  // ---- over the lifetime (multiplied into the start values, linearly from birth to death)
  float sizeOverLifetimeStart = 1, sizeOverLifetimeEnd = 1;
  Color colorOverLifetimeStart{1, 1, 1, 1}, colorOverLifetimeEnd{1, 1, 1, 1};

  // ---- renderer
  /// Sprite of every particle, "atlas/Name" or a bare name.
  void SetSprite(std::string_view name);
  const std::string& spriteName() const { return sprite_; }
  void SetSortingLayerName(std::string_view name);
  void SetSortingOrder(int order);

  /// Starts (or resumes) emitting from the start of a cycle.
  void Play();
  /// Stops emitting; with `clear` the live particles vanish too.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear();
  /// Emits `count` particles now.
  void Emit(int count);
  /// Advances the system by `seconds` (Update does this with the frame time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Live particles.
  int particleCount() const { return alive_; }
  /// Seconds into the current cycle.
  float time() const { return time_; }

  /// Position of a live particle in the simulation space (tests, tools).
  Vec2 ParticlePosition(int i) const { return particles_[i].position; }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f, rotation = 0, spin = 0;
    Color color;
  };
  void EnsurePool();
  void SpawnOne();
  void Draw();
  float Draw01();
  float DrawRange(const MinMax& r);

  std::vector<Particle> particles_;  // the first alive_ are live
  std::vector<Ref<SpriteRenderer>> pool_;
  int alive_ = 0;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::vector<bool> burstDone_;
  std::string sprite_, sortingLayer_ = "Default";
  int sortingOrder_ = 0;
  uint32_t rng_ = 0;
};

}  // namespace eng
