#pragma once
// Plain descriptions of a body and its colliders, filled in (from a template
// or code) and then applied to an object: the way Box2D creates bodies and
// fixtures from a b2BodyDef and b2FixtureDefs. Every member has the
// component's own default, so a def that sets nothing makes the same body
// as AddComponent alone.
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

class Collider2D;
class GameObject;

struct BodyDef {
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  /// Kilograms; used when useAutoMass is off.
  float mass = 1;
  /// Mass from the colliders' areas and densities instead of `mass`.
  bool useAutoMass = false;
  /// Multiplies the world's gravity.
  float gravityScale = 1;
  /// Linear damping (1/s).
  float drag = 0;
  /// Angular damping (1/s).
  float angularDrag = 0.05f;
  /// RigidbodyConstraints2D flags.
  int constraints = RigidbodyConstraintsNone;
  /// False keeps the body out of the world.
  bool simulated = true;

  /// Adds a Rigidbody2D with these settings to `obj`.
  Rigidbody2D* Create(GameObject& obj) const;
};

struct ColliderDef {
  enum class Shape { Box, Circle, Polygon };
  Shape shape = Shape::Box;
  /// Centre of the shape in the object's local units.
  Vec2 offset;
  /// Box: width and height (local units).
  Vec2 size{1, 1};
  /// Circle: radius (local units).
  float radius = 0.5f;
  /// Polygon: the outline, counter-clockwise or clockwise (local units).
  std::vector<Vec2> points;
  /// A trigger reports overlaps and does not collide.
  bool isTrigger = false;
  float friction = 0.4f;
  /// Restitution, 0 (no bounce) .. 1.
  float bounciness = 0;
  /// kg per square unit; gives the body its mass with useAutoMass.
  float density = 1;

  /// Adds the collider to `obj`.
  Collider2D* Create(GameObject& obj) const;
};

}  // namespace eng
