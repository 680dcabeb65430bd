#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// 2D: rotation is about the z axis in degrees; z of the position is kept for
// depth (screen/world conversions) and summed through the parents.
#include "engine/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  /// Position relative to the parent, world units.
  Vec3 localPosition{0, 0, 0};
  /// Rotation about z relative to the parent, degrees, counter-clockwise.
  float localRotation = 0;
  /// Scale relative to the parent; a negative x mirrors.
  Vec3 localScale{1, 1, 1};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  /// Local-to-world matrix (parents applied).
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  /// World position (z summed through the parents).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World rotation in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// Product of the scales of this transform and its parents.
  Vec2 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

 private:
  GameObject* owner_;
};

}  // namespace eng
