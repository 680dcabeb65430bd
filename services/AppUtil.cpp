/*
 * Answers where the finger or pointer is and how far it has moved, in screen pixels or world
 * units. Mouse movement is measured against a stored position that the same call then replaces, so
 * a second call in one frame measures from the first.
 */
#include "services/AppUtil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using eng::Input;
using eng::Vec3;

Vec3 AppUtil::TouchPosition{0, 0, 0};
Vec3 AppUtil::PreviousPosition{0, 0, 0};
Vec3 AppUtil::PreviousScreenPosition{0, 0, 0};

namespace {

bool HasTouch() { return Input::touchCount() > 0; }

Vec3 PointerPosition() { return Input::mousePosition(); }

// A missing camera cannot convert anything: say so and give the origin.
bool CheckCamera(const eng::Camera* camera) {
  if (camera) return true;
  static bool told = false;  // once: callers ask every frame
  if (!told) eng::Log::Error("AppUtil: no camera to convert the touch position");
  told = true;
  return false;
}

}  // namespace

TouchInfo AppUtil::GetTouch() {
  // Converted by number, so the values of TouchInfo must stay in step with the engine's touch
  // phases.
  if (HasTouch()) return static_cast<TouchInfo>(static_cast<int>(Input::GetTouch(0).phase));
  // Asked before the held state, so a frame in which both are true reports Began. A held button
  // counts as Moved even when the pointer rests.
  if (Input::GetMouseButtonDown(0)) return TouchInfo::Began;
  if (Input::GetMouseButton(0)) return TouchInfo::Moved;
  if (Input::GetMouseButtonUp(0)) return TouchInfo::Ended;
  return TouchInfo::None;
}

Vec3 AppUtil::GetTouchPosition() {
  if (HasTouch()) {
    eng::Vec2 p = Input::GetTouch(0).position;
    TouchPosition = {p.x, p.y, 0};
    return TouchPosition;
  }
  if (GetTouch() == TouchInfo::None) return {0, 0, 0};
  PreviousPosition = PointerPosition();
  return PreviousPosition;
}

Vec3 AppUtil::GetTouchWorldPosition(const eng::Camera* camera) {
  if (!CheckCamera(camera)) return {0, 0, 0};
  return camera->ScreenToWorldPoint(GetTouchPosition());
}

Vec3 AppUtil::GetTouchWorldPosition(const eng::Camera* camera, float targetZ) {
  if (!CheckCamera(camera)) return {0, 0, 0};
  Vec3 p = GetTouchPosition();
  float camZ = camera->gameObject() ? camera->transform().position().z : 0;
  // The third value is the depth in front of the camera: a camera at z -10 and a targetZ of 0 give
  // 10.
  return camera->ScreenToWorldPoint({p.x, p.y, targetZ - camZ});
}

Vec3 AppUtil::GetDeltaPosition_Screen() {
  if (HasTouch()) {
    eng::Vec2 d = Input::GetTouch(0).deltaPosition;
    PreviousPosition.x = d.x;
    PreviousPosition.y = d.y;
    return {d.x, d.y, PreviousPosition.z};
  }
  if (GetTouch() == TouchInfo::None) return {0, 0, 0};
  Vec3 p = PointerPosition();
  // A stored position at the origin counts as not yet set. With the pointer first at (300, 200)
  // the movement is zero; at (310, 200) on the next call it is (10, 0, 0).
  if (PreviousScreenPosition.SqrLength() < 9.9999994e-11f) PreviousScreenPosition = p;
  Vec3 d = p - PreviousScreenPosition;
  PreviousScreenPosition = p;
  return d;
}

Vec3 AppUtil::GetDeltaPosition_World() {
  eng::Camera* cam = eng::Camera::main();
  if (HasTouch()) {
    if (!CheckCamera(cam)) return {0, 0, 0};
    eng::Vec2 t = Input::GetTouch(0).position;
    Vec3 now = cam->ScreenToWorldPoint({t.x, t.y, 0});
    Vec3 before = cam->ScreenToWorldPoint({TouchPosition.x, TouchPosition.y, 0});
    // Called for its side effect of storing this touch as the next starting point. It must come
    // after `before` is computed, or both points would be equal and the movement zero.
    GetTouchPosition();
    return now - before;
  }
  if (GetTouch() == TouchInfo::None) return {0, 0, 0};
  if (!CheckCamera(cam)) return {0, 0, 0};
  Vec3 p = PointerPosition();
  // Both points go through the camera as it stands now, so a camera move alone gives no movement.
  Vec3 d = cam->ScreenToWorldPoint(p) - cam->ScreenToWorldPoint(PreviousPosition);
  PreviousPosition = p;
  return d;
}
