#pragma once
// The shape of a physics object. A collider belongs to the nearest
// Rigidbody2D on its object or a parent; without one it is a static collider
// of its own that follows its object when code moves it. Its layer is its
// object's `layer`, read live (a change takes effect at the next step or
// query). Sizes are in the object's local units: the object's scale (and, on
// a child, its place under the body) is applied, and rebuilt when it changes.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  /// Offset of the shape from the object's origin, local units.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  /// A trigger reports overlaps (OnTriggerEnter2D) instead of colliding.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  /// Friction coefficient (default 0.4).
  float friction() const { return friction_; }
  void SetFriction(float f);
  /// Restitution 0..1 (default 0).
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  /// Density, kg per square unit (default 1); counts when the body uses auto mass.
  float density() const { return density_; }
  void SetDensity(float d);

  /// The rigidbody this collider is part of (null for a static collider of its own).
  Rigidbody2D* attachedRigidbody() const { return rigidbody_.get(); }
  /// Whether the collider is in the world (enabled, its object active).
  bool isAttached() const { return body_ != nullptr; }
  /// Whether a world point lies inside the shape.
  bool OverlapPoint(Vec2 worldPoint) const;
  /// World-space bounding box of the shape (empty when not in the world).
  Rect bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// One convex piece in the collider's local space (offset applied by the base).
  struct Piece {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    int count = 0;
    Vec2 points[8];
  };
  /// Subclasses write their shape as convex pieces (at most 8 points each, in order).
  virtual void BuildPieces(std::vector<Piece>& out) const = 0;
  /// Subclasses call this when their own shape fields change.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void Attach();
  void Detach();
  void Reattach();
  // Rebuilds the fixtures for the current shape and placement; in place when
  // the number and kinds of pieces stay, so running contacts go on.
  void RebuildShape(const Affine& toBody);
  Affine ComputeToBody() const;
  GameObject* bodyObject() const;

  Vec2 offset_;
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;        // the body the fixtures are on
  b2Body* ownBody_ = nullptr;     // a static body of our own (no rigidbody)
  Ref<Rigidbody2D> rigidbody_;
  // The object's parent when attached: a move under another parent may
  // change which rigidbody the collider belongs to.
  const GameObject* attachedParent_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  int worldIndex_ = -1;
  int appliedLayer_ = 0;
  Affine toBody_;
  // OnEnable delivered and not undone.
  bool active_ = false;
  // Pose of our own static body's object as last synced.
  Vec3 syncedPosition_;
  float syncedRotation_ = 0;
};

}  // namespace eng
