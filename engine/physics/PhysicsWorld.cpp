/*
 * Runs one fixed step of 2D physics between game objects and Box2D. Step pushes moves,
 * reparenting, layer and shape changes from objects into bodies, lets Box2D step, writes the poses
 * back and then delivers the contacts recorded on the way. The synced pose kept beside each body
 * tells a move by code from a move by the simulation. Contact callbacks only append to events_,
 * while pairs_ merges the fixture pairs of two colliders into one Enter and one Exit. Queries sync
 * first too, so they find objects where code has just put them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

// Relies on a fixture's user data holding the address of its collider; a zero pointer comes out as
// null, which the callers check.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().physics(); }

PhysicsWorld::PhysicsWorld(float fixedStep) : world_(b2Vec2(0, -9.81f)), fixedStep_(fixedStep) {
  // All bits set: every layer collides with every other until a pair is switched off.
  for (auto& row : matrix_) row = 0xffffffffu;
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  bodies_.reserve(64);
  colliders_.reserve(64);
  pairs_.reserve(64);
  events_.reserve(32);
}

PhysicsWorld::~PhysicsWorld() {
  // Box2D frees whatever is left; nothing may call back into us while it does.
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

// Layers wrap at 32, so 33 means layer 1. Both rows are written to keep the matrix symmetric,
// which lets LayersCollide read just one of them.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  // Running contacts are re-checked (and end) at the next step; new pairs are found.
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ---- registries: unordered lists with each member's index, O(1) either way

template <class T>
void PhysicsWorld::AddIndexed(std::vector<T*>& list, T* item) {
  item->worldIndex_ = static_cast<int>(list.size());
  list.push_back(item);
}
// Swap-removal, so the order of the list is not kept: taking B out of A, B, C, D leaves A, D, C
// with D now at index 1. The removed item's index is reset last, so it also ends at -1 when it was
// itself the last entry. An item that is not in the list is left alone.
template <class T>
void PhysicsWorld::RemoveIndexed(std::vector<T*>& list, T* item) {
  int i = item->worldIndex_;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != item) return;
  list[i] = list.back();
  list[i]->worldIndex_ = i;
  list.pop_back();
  item->worldIndex_ = -1;
}

void PhysicsWorld::Add(Rigidbody2D* rb) { AddIndexed(bodies_, rb); }
void PhysicsWorld::Remove(Rigidbody2D* rb) { RemoveIndexed(bodies_, rb); }
void PhysicsWorld::Add(Collider2D* c) { AddIndexed(colliders_, c); }
void PhysicsWorld::Remove(Collider2D* c) { RemoveIndexed(colliders_, c); }

void PhysicsWorld::QueueAttach(Collider2D* c) { pendingAttach_.emplace_back(c); }

// ---- the step

void PhysicsWorld::SyncTransforms() {
  if (!pendingAttach_.empty()) {
    for (size_t i = 0; i < pendingAttach_.size(); ++i)
      if (Collider2D* c = pendingAttach_[i].get())
        if (!c->isAttached() && c->active_) c->Attach();
    pendingAttach_.clear();
  }
  for (Rigidbody2D* rb : bodies_) {
    // A body outside the world is not kept in step; UpdateEnabled takes the object's pose afresh
    // when it comes back.
    if (!rb->body_->IsEnabled()) continue;
    const Transform& t = rb->transform();
    Vec3 p = t.position();
    float r = t.rotation();
    // An exact comparison works because the synced pose is what the transform itself returned. z
    // is compared too, so a change of depth alone also teleports the body and wakes it unless it
    // is static.
    if (p != rb->syncedPosition_ || r != rb->syncedRotation_) {
      rb->Teleport(p.xy(), r);
      rb->syncedPosition_ = p;
      rb->syncedRotation_ = r;
    }
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->gameObject()->parent() != c->attachedParent_) {
      // Moved under another parent: it may now belong to another rigidbody
      // (or to none). Reattaching puts it back at the end of the list.
      c->Reattach();
      // If another collider now sits in slot i, step back so that it is checked too. At i = 0 the
      // unsigned index wraps and the loop's ++i brings it back to 0.
      if (i < colliders_.size() && colliders_[i] != c) --i;
      continue;
    }
    // A collider that owns its body is placed here; one on a rigidbody is carried by the teleport
    // in the loop above.
    if (c->ownBody_) {
      const Transform& t = c->transform();
      Vec3 p = t.position();
      float r = t.rotation();
      if (p != c->syncedPosition_ || r != c->syncedRotation_) {
        c->ownBody_->SetTransform(b2Vec2(p.x, p.y), r * b2_pi / 180.f);
        c->syncedPosition_ = p;
        c->syncedRotation_ = r;
      }
    }
    if (c->gameObject()->layer != c->appliedLayer_) {
      c->appliedLayer_ = c->gameObject()->layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    // A changed scale or a child moved relative to its body shows up as a different
    // collider-to-body transform. The tolerance keeps rounding from rebuilding the shape at every
    // sync: a tx that differs by 0.00005 is ignored, one that differs by 0.0005 rebuilds.
    Affine toBody = c->ComputeToBody();
    const Affine& o = c->toBody_;
    constexpr float eps = 1e-4f;
    if (std::fabs(toBody.a - o.a) > eps || std::fabs(toBody.b - o.b) > eps || std::fabs(toBody.c - o.c) > eps ||
        std::fabs(toBody.d - o.d) > eps || std::fabs(toBody.tx - o.tx) > eps || std::fabs(toBody.ty - o.ty) > eps)
      c->RebuildShape(toBody);
  }
}

void PhysicsWorld::Step() {
  SyncTransforms();
  // Must follow the sync, as a MovePosition target becomes a velocity measured from where the body
  // stands now.
  for (Rigidbody2D* rb : bodies_) rb->ApplyConstraintsBeforeStep(fixedStep_);
  world_.Step(fixedStep_, kVelocityIterations, kPositionIterations);
  ++stepCount_;
  WriteBack();
  Deliver();
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    rb->ApplyConstraintsAfterStep();
    // Asleep both before and after the step means the pose has not changed. A body that fell
    // asleep during this step still gets its final pose written.
    if (!b->IsAwake() && !rb->wasAwake_) continue;
    Transform& t = rb->transform();
    b2Vec2 p = b->GetPosition();
    // Box2D has no depth, so z is carried over from the last synced pose.
    t.SetPosition({p.x, p.y, rb->syncedPosition_.z});
    t.SetRotation(b->GetAngle() * 180.f / b2_pi);
    // Read back what the object now holds, so rounding is not taken for a move by code.
    rb->syncedPosition_ = t.position();
    rb->syncedRotation_ = t.rotation();
  }
}

// ---- contacts

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  // Replaces Box2D's default filter, so the category bits, mask bits and group index of a fixture
  // have no effect here; the layer matrix alone decides.
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (!a || !b) return true;
  return LayersCollide(a->gameObject()->layer, b->gameObject()->layer);
}

void PhysicsWorld::BeginContact(b2Contact* contact) { RecordContact(contact, true); }
void PhysicsWorld::EndContact(b2Contact* contact) { RecordContact(contact, false); }

void PhysicsWorld::RecordContact(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  // A collider cut into several pieces touches with several fixture pairs;
  // the objects hear one Enter when the first starts and one Exit when the last ends.
  const Collider2D* lo = std::min(a, b, std::less<const Collider2D*>());
  // Ordering by address gives a pair one key whichever way round Box2D reports it. The event keeps
  // Box2D's own order, because the contact normal points from its a to its b.
  const Collider2D* hi = (lo == a) ? b : a;
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == lo && p.b == hi; });
  // With two pieces of one collider touching another, the count goes 1 (Enter), 2, 1, 0 (Exit);
  // only the first and last changes get past this block.
  if (begin) {
    if (it != pairs_.end()) {
      ++it->count;
      return;
    }
    pairs_.push_back({lo, hi, 1});
  } else {
    if (it == pairs_.end()) return;
    if (--it->count > 0) return;
    *it = pairs_.back();
    pairs_.pop_back();
  }

  Event e{};
  e.begin = begin;
  // One sensor is enough to make the whole contact a trigger contact.
  e.trigger = fa->IsSensor() || fb->IsSensor();
  e.a = Ref<Collider2D>(a);
  e.b = Ref<Collider2D>(b);
  e.pointCount = 0;
  if (begin && !e.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i)
      e.points[i] = {ToVec(wm.points[i]), ToVec(wm.normal), wm.separations[i]};
    // The velocities are sampled now because the rest of the step can change them before the event
    // is delivered. They are taken at the first contact point, or at the centre of mass of a's
    // body when there is none.
    b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    e.velocityA = ToVec(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    e.velocityB = ToVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
  }
  events_.push_back(std::move(e));
}

// Once a pair is dropped here, a later EndContact for it finds no record and queues no Exit.
void PhysicsWorld::ForgetPairsOf(const Collider2D* c) {
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [c](const Pair& p) { return p.a == c || p.b == c; }),
               pairs_.end());
}

void PhysicsWorld::Deliver() {
  // Receivers may end contacts (disable or destroy bodies); those exits are
  // appended and delivered in this same pass.
  for (size_t i = 0; i < events_.size(); ++i) {
    Event e = events_[i];  // a copy: delivery may grow the list
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    // A collider that is gone by the time its event comes up silences the event for both sides.
    if (!a || !b) continue;
    DeliverTo(a->gameObject(), e, true);
    // A collider on a child object also notifies the object that holds the rigidbody; when both
    // are the same object, it is told once.
    if (Rigidbody2D* rb = a->attachedRigidbody(); rb && rb->gameObject() != a->gameObject())
      DeliverTo(rb->gameObject(), e, true);
    // Receivers on side a may have destroyed either collider, so both are looked up again before
    // side b is told.
    if (!e.a.get() || !e.b.get()) continue;
    DeliverTo(b->gameObject(), e, false);
    if (Rigidbody2D* rb = b->attachedRigidbody(); rb && rb->gameObject() != b->gameObject())
      DeliverTo(rb->gameObject(), e, false);
  }
  events_.clear();
}

void PhysicsWorld::DeliverTo(GameObject* target, const Event& e, bool sideA) {
  Collider2D* self = sideA ? e.a.get() : e.b.get();
  Collider2D* other = sideA ? e.b.get() : e.a.get();
  if (!self || !other || !target) return;

  Collision2D collision;
  if (!e.trigger) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attachedRigidbody();
    collision.otherRigidbody = self->attachedRigidbody();
    // For a collider on a child, this is the object with the rigidbody; `collider` still tells
    // which part was hit.
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
    Vec2 vSelf = sideA ? e.velocityA : e.velocityB;
    Vec2 vOther = sideA ? e.velocityB : e.velocityA;
    // Velocity of the other as seen from self: self moving at (3, 0) into something at rest gets
    // (-3, 0).
    collision.relativeVelocity = vOther - vSelf;
    collision.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
      collision.contacts[i] = e.points[i];
      // Box2D's normal points from a to b; each side sees it pointing at itself.
      if (sideA) collision.contacts[i].normal = e.points[i].normal * -1.f;
    }
  }

  const auto& comps = target->components();
  // The starting count leaves out components that a receiver appends during the loop; comparing
  // with the current size as well stops the loop early if the list has shrunk.
  const size_t n = comps.size();
  for (size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled()) continue;
    auto* r = dynamic_cast<ICollisionReceiver*>(c);
    if (!r) continue;
    if (e.trigger) {
      if (e.begin)
        r->OnTriggerEnter2D(other);
      else
        r->OnTriggerExit2D(other);
    } else {
      if (e.begin)
        r->OnCollisionEnter2D(collision);
      else
        r->OnCollisionExit2D(collision);
    }
  }
}

// ---- queries

namespace {
// Shifting as unsigned makes -1 a mask of 32 set bits, which passes every layer; a mask of 4
// passes only layer 2.
bool InMask(const Collider2D* c, int mask) { return (static_cast<unsigned>(mask) >> (c->gameObject()->layer & 31)) & 1u; }
}  // namespace

// Appends to `out` without clearing it. Entries already there count as found and are sorted along
// with the new ones, so a caller that wants only this query's hits passes an empty vector.
void PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask, std::vector<Collider2D*>& out) {
  SyncTransforms();
  struct Query : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    int mask;
    bool triggers;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (!c || !InMask(c, mask) || (f->IsSensor() && !triggers)) return true;
      // Box2D reports each fixture by itself, so a collider made of several pieces could otherwise
      // be listed more than once.
      if (std::find(out->begin(), out->end(), c) != out->end()) return true;
      // QueryAABB only compares bounding boxes, which Box2D pads; the exact shape test decides.
      // Returning true keeps the query going.
      if (b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out->push_back(c);
      return true;
    }
  } q;
  q.shape = &shape;
  q.xf = xf;
  q.mask = layerMask;
  q.triggers = queriesHitTriggers;
  q.out = &out;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world_.QueryAABB(&q, box);
  // Nearest (lowest z) first, as a point under the finger should find the front object.
  std::stable_sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) {
    return x->transform().position().z < y->transform().position().z;
  });
}

Collider2D* PhysicsWorld::OverlapPoint(b2Vec2 p, int layerMask) {
  SyncTransforms();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    int mask;
    bool triggers;
    Collider2D* best = nullptr;
    float bestZ = 0;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      // Another piece of the current best is skipped, since it has the same z and cannot improve
      // the result.
      if (!c || c == best || !InMask(c, mask) || (f->IsSensor() && !triggers) || !f->TestPoint(p)) return true;
      float z = c->transform().position().z;
      // On equal z the collider reported first stays, and that order is Box2D's, not the order of
      // creation.
      if (!best || z < bestZ) {
        best = c;
        bestZ = z;
      }
      return true;
    }
  } q;
  q.p = p;
  q.mask = layerMask;
  q.triggers = queriesHitTriggers;
  // A box 0.002 units wide around the point only gathers candidates; TestPoint makes the decision.
  b2AABB box;
  box.lowerBound = p - b2Vec2(0.001f, 0.001f);
  box.upperBound = p + b2Vec2(0.001f, 0.001f);
  world_.QueryAABB(&q, box);
  return q.best;
}

}  // namespace eng
