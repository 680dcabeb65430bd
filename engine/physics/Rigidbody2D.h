#pragma once
// A physics body on a scene object. Colliders on the object and its children
// (down to the next rigidbody) form its shape. The body follows the object:
// moving the object from code teleports the body before the next step, and
// after each step a moving body writes its position and rotation back.
// Deactivating the object (or disabling the component, or turning
// `simulated` off) takes the body out of the world; destroying it removes
// the body, and its colliders then stand as static colliders of their own.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Constraints of a body, as bit flags.
enum RigidbodyConstraints2D : int {
  RigidbodyConstraintsNone = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

enum class ForceMode2D {
  /// A force in newtons applied over the next step.
  Force,
  /// An instant change of momentum (N·s).
  Impulse,
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

  /// Mass in kilograms (default 1); used unless useAutoMass is on.
  float mass() const;
  void SetMass(float kg);
  /// Whether the mass comes from the colliders' areas and densities.
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);

  /// Multiplier of the world's gravity for this body (default 1).
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  /// Linear damping, 1/s (default 0).
  float drag() const { return drag_; }
  void SetDrag(float d);
  /// Angular damping, 1/s (default 0.05).
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  /// Linear velocity, world units/s.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  /// Angular velocity, degrees/s counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// Constraint flags (RigidbodyConstraints2D).
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);

  /// Whether the body takes part in the simulation (default true).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  /// Position of the body, world units (the object's world position).
  Vec2 position() const;
  /// Rotation of the body, degrees.
  float rotation() const;

  /// Pushes the body through its centre of mass. Ignored by static and kinematic bodies.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Pushes the body at a world point (also turns it unless rotation is frozen).
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// Turns the body: torque in N·m (Force) or angular impulse (Impulse).
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// Moves the body to a world position during the next step, sweeping
  /// through what lies between (meant for kinematic bodies).
  void MovePosition(Vec2 worldPosition);
  /// Turns the body to a world rotation (degrees) during the next step.
  void MoveRotation(float degrees);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  /// Velocity of the body at a world point, world units/s.
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  /// The Box2D body (null once destroyed). For the physics module.
  b2Body* body() const { return body_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  void UpdateEnabled();
  void ApplyMass();
  void ApplyConstraintsBeforeStep(float dt);
  void ApplyConstraintsAfterStep();
  void Teleport(Vec2 pos, float degrees);

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  int worldIndex_ = -1;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  int constraints_ = RigidbodyConstraintsNone;
  bool simulated_ = true;

  // The object's pose as last written to or read from it; a difference
  // before a step means code moved the object.
  Vec3 syncedPosition_;
  float syncedRotation_ = 0;
  // Frozen coordinates, kept while the matching constraint is on.
  Vec2 frozenPosition_;
  // A MovePosition/MoveRotation waiting for the next step.
  bool hasMoveTarget_ = false, hasRotateTarget_ = false;
  Vec2 moveTarget_;
  float rotateTarget_ = 0;  // radians
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0;
  // Whether the body was awake when the step began (it may fall asleep in it).
  bool wasAwake_ = false;
  // OnEnable delivered and not undone (the body is in the world when simulated too).
  bool active_ = false;
};

}  // namespace eng
