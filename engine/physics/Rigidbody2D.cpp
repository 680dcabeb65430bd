/*
 * Keeps one Box2D body in line with its component. Settings are stored in fields and passed on
 * when a body exists, so those made before Awake are picked up when it creates the body. The body
 * starts disabled; UpdateEnabled moves it in and out of the world, and OnDestroy frees it. Angles
 * are degrees on the outside and radians in Box2D. PhysicsWorld calls ApplyConstraintsBeforeStep
 * and ApplyConstraintsAfterStep around each step, and that is where move targets and frozen axes
 * take effect.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

constexpr float kDegToRad = b2_pi / 180.f;
constexpr float kRadToDeg = 180.f / b2_pi;

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

}  // namespace

void Rigidbody2D::Awake() {
  world_ = &PhysicsWorld::Current();
  const Transform& t = transform();
  Vec3 p = t.position();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position.Set(p.x, p.y);
  def.angle = t.rotation() * kDegToRad;
  def.enabled = false;  // OnEnable puts it in the world
  def.gravityScale = gravityScale_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = (constraints_ & FreezeRotation) != 0;
  body_ = world_->world().CreateBody(&def);
  syncedPosition_ = p;
  syncedRotation_ = t.rotation();
  frozenPosition_ = p.xy();
  world_->Add(this);

  // Colliders that came first stood on their own (or on a rigidbody further
  // up); those for which this is now the nearest rigidbody move onto it.
  std::vector<Collider2D*> colliders;
  gameObject()->GetComponentsInChildren(colliders, true);
  for (Collider2D* c : colliders)
    if (c->isAttached() && c->attachedRigidbody() != this &&
        c->gameObject()->GetComponentInParent<Rigidbody2D>() == this)
      c->Reattach();
  // Comes last because the colliders that have just moved onto the body determine its centre of
  // mass and inertia.
  ApplyMass();
}

void Rigidbody2D::OnEnable() {
  active_ = true;
  UpdateEnabled();
}

void Rigidbody2D::OnDisable() {
  active_ = false;
  UpdateEnabled();
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  // The colliders stay; from the next step they stand as static colliders or
  // join a rigidbody further up.
  std::vector<Collider2D*> attached;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    // A collider of several pieces owns several fixtures but is listed once. Colliders are
    // gathered before any is detached, as detaching may change the list being walked.
    if (c && std::find(attached.begin(), attached.end(), c) == attached.end()) attached.push_back(c);
  }
  // Must happen before DestroyBody, which frees the fixtures still on the body.
  for (Collider2D* c : attached) {
    c->Detach();
    world_->QueueAttach(c);
  }
  world_->Remove(this);
  world_->world().DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::UpdateEnabled() {
  if (!body_) return;
  bool on = active_ && simulated_;
  // Also keeps a repeated SetSimulated(true) from teleporting and waking a body that is already in
  // the world.
  if (on == body_->IsEnabled()) return;
  if (on) {
    // Back in the world where the object is now, not where it was left.
    const Transform& t = transform();
    Vec3 p = t.position();
    Teleport(p.xy(), t.rotation());
    syncedPosition_ = p;
    syncedRotation_ = t.rotation();
  }
  body_->SetEnabled(on);
}

// Moves the body without touching its velocity.
void Rigidbody2D::Teleport(Vec2 pos, float degrees) {
  body_->SetTransform(b2Vec2(pos.x, pos.y), degrees * kDegToRad);
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // A frozen coordinate follows the object when code moves it.
  frozenPosition_ = pos;
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // Computes mass, centre and inertia from the colliders' densities; with auto mass this is the
  // final result, otherwise it supplies the distribution scaled below.
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Box2D would turn a mass of zero or less into 1 kg, so a tiny one is used instead; mass_ keeps
  // the value as it was set.
  float m = mass_ > 0 ? mass_ : 0.0001f;
  // Keep the colliders' distribution of mass, scaled to the mass asked for.
  if (md.mass > 0) {
    // If the colliders weigh 4 kg with an inertia of 2 and 1 kg is asked for, the inertia becomes
    // 0.5 and the centre stays where it is.
    md.I *= m / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = m;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  // SetType recomputes the mass from the fixtures, so the chosen mass has to be applied again.
  body_->SetType(ToB2(type));
  ApplyMass();
}

float Rigidbody2D::mass() const {
  // Only a dynamic body has a mass in Box2D; for other types the stored value is returned.
  if (useAutoMass_ && body_ && type_ == RigidbodyType2D::Dynamic) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float kg) {
  mass_ = kg;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // Box2D does not wake a body for a new gravity scale; a sleeping one would ignore it until
    // something else woke it.
    if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  // Unlike the settings, a velocity is not stored: without a body the call has no effect.
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetConstraints(int flags) {
  // Bits outside FreezeAll are dropped.
  constraints_ = flags & FreezeAll;
  if (!body_) return;
  b2Vec2 p = body_->GetPosition();
  // Frozen axes hold the position the body has at this moment; Teleport replaces it when code
  // moves the object.
  frozenPosition_ = {p.x, p.y};
  bool fixed = (constraints_ & FreezeRotation) != 0;
  if (fixed != body_->IsFixedRotation()) {
    body_->SetFixedRotation(fixed);  // resets the mass data
    ApplyMass();
  }
  if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  UpdateEnabled();
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Forces are dropped, not queued, when there is no body, it is out of the world or it is not
  // dynamic.
  if (!body_ || type_ != RigidbodyType2D::Dynamic || !body_->IsEnabled()) return;
  b2Vec2 f(force.x, force.y);
  // An impulse of 10 on a 2 kg body changes its speed by 5 at once; a force of 10 acts over the
  // next step and adds 0.1 in 0.02 s.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(f, true);
  else
    body_->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic || !body_->IsEnabled()) return;
  b2Vec2 f(force.x, force.y), at(worldPoint.x, worldPoint.y);
  // Applied away from the centre of mass, this also turns the body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(f, at, true);
  else
    body_->ApplyForce(f, at, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic || !body_->IsEnabled()) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

// Only stores the target, and a second call before the step replaces the first. It stays pending
// until a step finds the body enabled and not static.
void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  hasMoveTarget_ = true;
  moveTarget_ = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
  hasRotateTarget_ = true;
  rotateTarget_ = degrees * kDegToRad;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_ && type_ != RigidbodyType2D::Static) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  if (!body_) return {};
  b2Vec2 v = body_->GetLinearVelocityFromWorldPoint(b2Vec2(worldPoint.x, worldPoint.y));
  return {v.x, v.y};
}

void Rigidbody2D::ApplyConstraintsBeforeStep(float dt) {
  if (!body_->IsEnabled() || type_ == RigidbodyType2D::Static) {
    wasAwake_ = false;
    return;
  }
  if (hasMoveTarget_) {
    // The velocity that lands the body on the target at the end of the step.
    velocityBeforeMove_ = velocity();
    b2Vec2 p = body_->GetPosition();
    // Going from x = 1 to x = 2 in a step of 0.02 s takes a velocity of 50.
    body_->SetLinearVelocity(b2Vec2((moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt));
    body_->SetAwake(true);
  }
  if (hasRotateTarget_) {
    angularVelocityBeforeMove_ = body_->GetAngularVelocity();
    // The difference is not wrapped to the shorter way round: from a body angle of 350 degrees, a
    // target of 10 turns it back by 340.
    body_->SetAngularVelocity((rotateTarget_ - body_->GetAngle()) / dt);
    body_->SetAwake(true);
  }
  // Runs after the move target has set its velocity, so a frozen axis wins over MovePosition.
  if (constraints_ & FreezePosition) {
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & FreezePositionX) v.x = 0;
    if (constraints_ & FreezePositionY) v.y = 0;
    body_->SetLinearVelocity(v);
  }
  // Read last, because a move target above may have just woken the body; WriteBack uses it to spot
  // bodies that slept through the step.
  wasAwake_ = body_->IsAwake();
}

void Rigidbody2D::ApplyConstraintsAfterStep() {
  bool place = false;
  b2Vec2 p = body_->GetPosition();
  float angle = body_->GetAngle();
  if (hasMoveTarget_) {
    hasMoveTarget_ = false;
    // The velocity was only borrowed for the move. Restoring the saved one also discards whatever
    // the step did to it, gravity and contacts included.
    body_->SetLinearVelocity(b2Vec2(velocityBeforeMove_.x, velocityBeforeMove_.y));
    // A kinematic body is set exactly on the target, free of rounding; a dynamic one stays where
    // its contacts left it.
    if (type_ == RigidbodyType2D::Kinematic) {
      p.Set(moveTarget_.x, moveTarget_.y);
      place = true;
    }
  }
  if (hasRotateTarget_) {
    hasRotateTarget_ = false;
    body_->SetAngularVelocity(angularVelocityBeforeMove_);
    if (type_ == RigidbodyType2D::Kinematic) {
      angle = rotateTarget_;
      place = true;
    }
  }
  if (constraints_ & FreezePosition) {
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & FreezePositionX) {
      v.x = 0;
      // Contacts can push the body along a frozen axis during the step, so the coordinate is put
      // back here, before WriteBack copies the pose to the object.
      if (p.x != frozenPosition_.x) {
        p.x = frozenPosition_.x;
        place = true;
      }
    }
    if (constraints_ & FreezePositionY) {
      v.y = 0;
      if (p.y != frozenPosition_.y) {
        p.y = frozenPosition_.y;
        place = true;
      }
    }
    body_->SetLinearVelocity(v);
  }
  // All corrections go into one SetTransform, which is skipped when nothing needs placing.
  if (place) body_->SetTransform(p, angle);
}

}  // namespace eng
