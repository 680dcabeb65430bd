/*
 * Derives world values by walking from a transform up through its parents at each call; nothing is
 * cached, so a changed parent shows at once in its children. The setters do the reverse, removing
 * the parents' share and writing the local fields.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::LocalToWorld() const {
  Affine local = Affine::TRS(localPosition.xy(), localRotation, {localScale.x, localScale.y});
  // The parent goes on the left, so a point passes through the local transform first.
  if (Transform* p = parent()) return p->LocalToWorld() * local;
  return local;
}

Vec3 Transform::position() const {
  Vec2 p = LocalToWorld().Apply({0, 0});
  float z = localPosition.z;
  for (Transform* t = parent(); t; t = t->parent()) z += t->localPosition.z;
  return {p.x, p.y, z};
}

// Takes x and y through the parent's inverse matrix but z by subtraction: under a parent at z 2,
// world z 5 stores local z 3.
void Transform::SetPosition(Vec3 world) {
  float parentZ = 0;
  for (Transform* t = parent(); t; t = t->parent()) parentZ += t->localPosition.z;
  Vec2 local = world.xy();
  if (Transform* p = parent()) local = p->WorldToLocal().Apply(world.xy());
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotation() const {
  float r = localRotation;
  for (Transform* t = parent(); t; t = t->parent()) r += t->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  float parentRot = 0;
  for (Transform* t = parent(); t; t = t->parent()) parentRot += t->localRotation;
  localRotation = worldDegrees - parentRot;
}

Vec2 Transform::lossyScale() const {
  Vec2 s{localScale.x, localScale.y};
  for (Transform* t = parent(); t; t = t->parent()) {
    s.x *= t->localScale.x;
    s.y *= t->localScale.y;
  }
  return s;
}

}  // namespace eng
