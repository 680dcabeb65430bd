/*
 * Turns a plain def into live components: a BodyDef adds and configures a Rigidbody2D, a
 * ColliderDef adds the one collider class its shape selects and then applies the settings shared
 * by all shapes.
 */
#include "engine/physics/PhysicsDefs.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

Rigidbody2D* BodyDef::Create(GameObject& obj) const {
  auto* rb = obj.AddComponent<Rigidbody2D>();
  rb->SetBodyType(type);
  rb->SetUseAutoMass(useAutoMass);
  // With auto mass on, `mass` is not passed on at all, so the component keeps its own stored mass
  // for when auto mass is switched off later.
  if (!useAutoMass) rb->SetMass(mass);
  rb->SetGravityScale(gravityScale);
  rb->SetDrag(drag);
  rb->SetAngularDrag(angularDrag);
  rb->SetConstraints(constraints);
  rb->SetSimulated(simulated);
  return rb;
}

Collider2D* ColliderDef::Create(GameObject& obj) const {
  Collider2D* c = nullptr;
  switch (shape) {
    case Shape::Box: {
      auto* box = obj.AddComponent<BoxCollider2D>();
      box->SetSize(size);
      c = box;
      break;
    }
    case Shape::Circle: {
      auto* circle = obj.AddComponent<CircleCollider2D>();
      circle->SetRadius(radius);
      c = circle;
      break;
    }
    case Shape::Polygon: {
      auto* poly = obj.AddComponent<PolygonCollider2D>();
      poly->SetPoints(points);
      c = poly;
      break;
    }
  }
  c->SetOffset(offset);
  c->SetIsTrigger(isTrigger);
  c->SetFriction(friction);
  c->SetBounciness(bounciness);
  c->SetDensity(density);
  return c;
}

}  // namespace eng
