/*
 * Runs a particle effect on the CPU and shows it through a pool of child sprite renderers.
 * Simulate ages and moves the live particles, emits new ones from bursts and the rate, has Draw
 * copy the result to the renderers, and last checks whether the effect has ended. Live particles
 * fill the first alive_ slots of particles_, and slot i is shown by pool_[i]. Emission goes
 * through Emit, which sizes both vectors before SpawnOne fills a slot.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.f;

uint32_t NextSeed() {
  static uint32_t seed = 0x9E3779B9u;
  seed += 0x6D2B79F5u;
  // The low bit is forced on because xorshift can never leave a zero state, and zero is also
  // Draw01's mark for "not seeded yet".
  return seed | 1u;
}

Vec2 Rotate(Vec2 v, float degrees) {
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

float ParticleSystem::Draw01() {
  // xorshift32: small, fast and independent of the game's random source.
  if (rng_ == 0) rng_ = NextSeed();
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up to but not
  // including 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// A fixed value returns without a draw, so it does not advance the random sequence.
float ParticleSystem::DrawRange(const MinMax& r) { return r.min == r.max ? r.min : Lerp(r.min, r.max, Draw01()); }

void ParticleSystem::SetSprite(std::string_view name) {
  // Stored for renderers EnsurePool has yet to make; the loop brings the existing ones up to date.
  sprite_ = std::string(name);
  for (auto& ref : pool_)
    if (SpriteRenderer* r = ref.get()) r->SetSprite(sprite_);
}

void ParticleSystem::SetSortingLayerName(std::string_view name) {
  sortingLayer_ = std::string(name);
  for (auto& ref : pool_)
    if (SpriteRenderer* r = ref.get()) r->SetSortingLayerName(sortingLayer_);
}

void ParticleSystem::SetSortingOrder(int order) {
  sortingOrder_ = order;
  for (auto& ref : pool_)
    if (SpriteRenderer* r = ref.get()) r->sortingOrder = order;
}

// Grows both vectors to maxParticles and never shrinks them. If maxParticles was lowered, the cut
// to alive_ drops the particles beyond it, and the next Draw hides their renderers.
void ParticleSystem::EnsurePool() {
  const size_t want = static_cast<size_t>(std::max(0, maxParticles));
  if (particles_.size() < want) particles_.resize(want);
  alive_ = std::min(alive_, static_cast<int>(want));
  while (pool_.size() < want) {
    GameObject* o = GameObject::Create("Particle", gameObject());
    auto* r = o->AddComponent<SpriteRenderer>();
    if (!sprite_.empty()) r->SetSprite(sprite_);
    r->SetSortingLayerName(sortingLayer_);
    r->sortingOrder = sortingOrder_;
    // Transparent until Draw gives the slot a live particle.
    r->color.a = 0;
    pool_.emplace_back(r);
  }
}

void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  // Live particles are kept; only the clock, the fractional debt and the burst flags start over.
  emitDebt_ = 0;
  burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool clear) {
  // playing_ stays true, so Simulate can let the remaining particles die out and then run the stop
  // action.
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  alive_ = 0;
  Draw();
}

void ParticleSystem::Emit(int count) {
  EnsurePool();
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  // When the system is full, further particles are dropped, not queued.
  if (alive_ >= std::min(maxParticles, static_cast<int>(particles_.size()))) return;
  Particle& p = particles_[alive_++];
  p.age = 0;
  // The lower limit keeps age / lifetime in Draw from dividing by zero.
  p.lifetime = std::max(0.001f, DrawRange(startLifetime));
  p.size = DrawRange(startSize);
  p.rotation = DrawRange(startRotation);
  p.spin = DrawRange(rotationSpeed);
  p.color = startColor;
  // The draw is centred on the direction: with direction 0 and spread 90 the angle lies between
  // -45 and 45 degrees.
  Vec2 dir = Rotate({0, 1}, direction + (Draw01() - 0.5f) * spread);
  Vec2 at;
  if (shape == EmitShape::Circle) {
    // Uniform over the disc.
    float r = radius * std::sqrt(Draw01());
    at = Rotate({0, r}, Draw01() * 360);
  }
  float speed = DrawRange(startSpeed);
  if (simulationSpace == Space::World) {
    Affine m = transform().LocalToWorld();
    Vec2 w = m.ApplyVector(dir);
    float len = w.Length();
    // Back to unit length so the object's scale does not change the speed; an object scaled to
    // zero emits upwards.
    dir = len > 0 ? w / len : Vec2{0, 1};
    at = m.Apply(at);
    p.rotation += transform().rotation();
  }
  p.position = at;
  p.velocity = dir * speed;
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move the live particles; the dead swap to the end of the live run.
  Vec2 g{0, kGravity * gravityModifier};
  // Local velocities turn with the object, so gravity is turned the other way to keep pulling down
  // in the world. At a rotation of 90 degrees, (0, -9.81) becomes (-9.81, 0) in local axes.
  if (simulationSpace == Space::Local && gravityModifier != 0) g = Rotate(g, -transform().rotation());
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      std::swap(p, particles_[alive_ - 1]);
      --alive_;
      // i stays put because the slot now holds the particle swapped in, which has not been aged
      // yet.
      continue;
    }
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }

  if (emitting_) {
    // Bursts may be changed while playing.
    if (burstDone_.size() != bursts.size()) burstDone_.resize(bursts.size(), false);
    float before = time_;
    time_ += dt;
    for (size_t b = 0; b < bursts.size() && b < burstDone_.size(); ++b)
      if (!burstDone_[b] && bursts[b].time <= time_) {
        burstDone_[b] = true;
        Emit(bursts[b].count);
      }
    // Carries fractions of a particle between frames: at rate 10 and 1/60 s per frame, the debt
    // reaches a whole particle about every six frames. Time past duration adds nothing.
    emitDebt_ += rateOverTime * (std::min(time_, duration) - std::min(before, duration));
    int n = static_cast<int>(emitDebt_);
    if (n > 0) {
      emitDebt_ -= n;
      Emit(n);
    }
    if (time_ >= duration) {
      if (looping) {
        // The overshoot carries into the next cycle, and the lower limit keeps fmod from a zero
        // divisor. Bursts, re-armed here, are checked again at the next Simulate.
        time_ = std::fmod(time_, std::max(duration, 0.001f));
        std::fill(burstDone_.begin(), burstDone_.end(), false);
      } else {
        emitting_ = false;
      }
    }
  }

  Draw();

  // Needs playing_, so particles from a bare Emit, without Play, never trigger the stop action. It
  // comes last because it may disable or destroy the object.
  if (playing_ && !emitting_ && alive_ == 0) {
    playing_ = false;
    if (stopAction == StopAction::Disable)
      gameObject()->SetActive(false);
    else if (stopAction == StopAction::Destroy)
      GameObject::Destroy(gameObject());
  }
}

void ParticleSystem::Draw() {
  const bool world = simulationSpace == Space::World;
  Affine toLocal;
  float parentRotation = 0;
  Vec2 parentScale{1, 1};
  // The renderers are children of the object, so world-space particles are converted back to its
  // local frame every time, which cancels the object's own motion.
  if (world && alive_ > 0) {
    toLocal = transform().WorldToLocal();
    parentRotation = transform().rotation();
    parentScale = transform().lossyScale();
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    SpriteRenderer* r = pool_[i].get();
    if (!r) continue;
    if (static_cast<int>(i) >= alive_) {
      if (r->color.a != 0) r->color.a = 0;
      continue;
    }
    const Particle& p = particles_[i];
    float t = p.age / p.lifetime;
    float extent = 1;
    if (r->sprite) {
      Vec2 ws = r->sprite->worldSize();
      extent = std::max(ws.x, ws.y);
      if (extent <= 0) extent = 1;
    }
    // Dividing by the sprite's larger side makes p.size a length: a 2 x 1 sprite at size 0.2 gets
    // scale 0.1, so its longer side measures 0.2.
    float s = p.size * Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t) / extent;
    Transform& tr = r->transform();
    if (world) {
      Vec2 local = toLocal.Apply(p.position);
      tr.localPosition = {local.x, local.y, 0};
      tr.localRotation = p.rotation - parentRotation;
      tr.localScale = {parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s, 1};
    } else {
      tr.localPosition = {p.position.x, p.position.y, 0};
      tr.localRotation = p.rotation;
      tr.localScale = {s, s, 1};
    }
    r->color = p.color * Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
  }
}

void ParticleSystem::Start() {
  // Played at the start rather than when added, so that the fields a builder
  // sets after AddComponent (playOnAwake among them) are in force.
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnEnable() {
  // The first enable is left to Start; later ones restart the cycle.
  if (started() && playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnDestroy() { pool_.clear(); }

}  // namespace eng
