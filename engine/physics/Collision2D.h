#pragma once
// What a contact tells the two objects involved. After every physics step the
// world delivers the contacts that began (and ended) during it to every
// enabled component of both objects that implements ICollisionReceiver: the
// collider's object and, when the collider sits on a child, the object of its
// rigidbody too. Delivery happens after the step, with the world unlocked, so
// a receiver may create, move, disable or destroy bodies freely.
#include "engine/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point of a contact, world units.
struct ContactPoint2D {
  /// Where the surfaces touch.
  Vec2 point;
  /// Unit normal of the surface, pointing from the other collider towards this one.
  Vec2 normal;
  /// Depth of overlap (negative while penetrating), world units.
  float separation = 0;
};

/// A contact between two non-trigger colliders, seen from one of them.
struct Collision2D {
  /// The other collider.
  Collider2D* collider = nullptr;
  /// This object's collider.
  Collider2D* otherCollider = nullptr;
  /// The other collider's rigidbody (null for a collider without one).
  Rigidbody2D* rigidbody = nullptr;
  /// This collider's rigidbody.
  Rigidbody2D* otherRigidbody = nullptr;
  /// The other object: its rigidbody's object when it has one, else the collider's.
  GameObject* gameObject = nullptr;
  /// Velocity of the other body relative to this one when the contact began, world units/s.
  Vec2 relativeVelocity;
  /// Number of valid entries in contacts (0 for an exit).
  int contactCount = 0;
  ContactPoint2D contacts[2];
};

/// Receives contact notifications. Implement it on a component next to a collider.
class ICollisionReceiver {
 public:
  virtual ~ICollisionReceiver() = default;
  /// Two solid colliders started touching.
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  /// Two solid colliders stopped touching (or one of them was disabled or destroyed).
  virtual void OnCollisionExit2D(const Collision2D& collision) {}
  /// A collider started overlapping a trigger (or this trigger started overlapping it).
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  /// That overlap ended.
  virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace eng
