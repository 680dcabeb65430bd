#pragma once
// The physics world of one engine (internal to the physics module; game code
// uses Physics2D, Rigidbody2D and the colliders).
//
// Owned by the engine, which steps it in every fixed step and tears it down
// after its scenes (every body is gone before the world is).
// Box2D locks its world during a step; nothing of the game runs inside it:
// the contact listener only records what began and ended, and the records
// are delivered after the step and the pose write-back, when the world is
// unlocked again. Creations, destructions and moves asked for by receivers
// therefore apply at once and take part from the next step on.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/Collision2D.h"

namespace eng {

class Collider2D;
class Engine;
class Rigidbody2D;

class PhysicsWorld : b2ContactListener, b2ContactFilter {
 public:
  /// Velocity and position iterations of every step (fixed, as the step is).
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  /// The world of the current engine.
  static PhysicsWorld& Current();

  explicit PhysicsWorld(float fixedStep);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  b2World& world() { return world_; }

  /// One fixed step: sync objects to bodies, step, write poses back, deliver contacts.
  void Step();
  /// Applies objects moved by code, layer and shape changes, pending attachments.
  void SyncTransforms();

  bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
  void SetLayersCollide(int a, int b, bool collide);
  bool queriesHitTriggers = true;
  /// Names of the 32 layers ("Default" for 0, the rest unnamed until the game names them).
  std::array<std::string, 32> layerNames{"Default"};

  // Registries used by the sync passes.
  void Add(Rigidbody2D* rb);
  void Remove(Rigidbody2D* rb);
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  /// A collider that lost its rigidbody finds its new body before the next step.
  void QueueAttach(Collider2D* c);
  /// Drops the touching-pair records of a collider leaving the world.
  void ForgetPairsOf(const Collider2D* c);

  /// Colliders on the mask overlapping a shape placed at `xf` (deduplicated).
  void Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, std::vector<Collider2D*>& out);
  Collider2D* OverlapPoint(b2Vec2 p, int layerMask);

  /// Steps taken so far (tests, diagnostics).
  long stepCount() const { return stepCount_; }

 private:
  // b2ContactListener / b2ContactFilter: called by Box2D, world locked.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  template <class T>
  static void AddIndexed(std::vector<T*>& list, T* item);
  template <class T>
  static void RemoveIndexed(std::vector<T*>& list, T* item);
  void WriteBack();
  void Deliver();
  void RecordContact(b2Contact* contact, bool begin);

  struct Pair {
    const Collider2D* a;
    const Collider2D* b;
    int count;  // touching fixture pairs
  };
  struct Event {
    bool begin;
    bool trigger;
    Ref<Collider2D> a, b;
    Vec2 velocityA, velocityB;  // point velocities when it began
    int pointCount;
    ContactPoint2D points[2];   // normal from a towards b
  };
  void DeliverTo(GameObject* target, const Event& e, bool sideA);

  b2World world_;
  float fixedStep_;
  uint32_t matrix_[32];
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Ref<Collider2D>> pendingAttach_;
  std::vector<Pair> pairs_;
  std::vector<Event> events_;
  std::vector<Collider2D*> scratch_;
  long stepCount_ = 0;
};

}  // namespace eng
