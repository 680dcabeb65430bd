/*
 * Maps between world units and screen pixels for an orthographic view and keeps each camera listed
 * in its engine's registry. Both point conversions and the visible rectangle go through ViewCenter
 * and PixelsPerUnit, so a shake shifts them all alike. Shake only sets the timer; Update turns it
 * into the offset.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace eng {
Camera::Camera() : registry_(&Engine::Current().render()) { registry_->cameras.push_back(this); }
Camera::~Camera() {
  // Uses the registry saved at construction, as another engine may be current by now; it must
  // outlive the camera.
  auto& r = registry_->cameras;
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Camera*>& Camera::all() { return Engine::Current().render().cameras; }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : all()) {
    if (!c->isActiveAndEnabled() || c->gameObject()->IsDestroying()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::PixelsPerUnit() const {
  // The floor keeps zero or negative sizes from breaking the division. A 1280-pixel height at size
  // 6.4 gives 100 pixels per unit.
  float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return Screen::height() / (2 * size);
}

Vec3 Camera::ViewCenter() const {
  Vec3 p = gameObject() ? const_cast<Camera*>(this)->transform().position() : Vec3{};
  return {p.x + shakeOffset.x, p.y + shakeOffset.y, p.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 c = ViewCenter();
  float ppu = PixelsPerUnit();
  return {(w.x - c.x) * ppu + Screen::width() * 0.5f, (w.y - c.y) * ppu + Screen::height() * 0.5f,
          w.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec3 c = ViewCenter();
  float ppu = PixelsPerUnit();
  return {(s.x - Screen::width() * 0.5f) / ppu + c.x, (s.y - Screen::height() * 0.5f) / ppu + c.y,
          c.z + s.z};
}

Rect Camera::WorldView() const {
  Vec3 c = ViewCenter();
  float ppu = PixelsPerUnit();
  float w = Screen::width() / ppu, h = Screen::height() / ppu;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

void Camera::Shake(float amplitude, float duration) {
  shakeAmplitude_ = amplitude;
  shakeDuration_ = duration > 0 ? duration : 0;
  shakeLeft_ = shakeDuration_;
  // Update returns early once no time is left, so a running shake's last offset must be cleared
  // here.
  if (shakeLeft_ <= 0) shakeOffset = {};
}

void Camera::Update() {
  // When idle, an offset set by game code stays untouched.
  if (shakeLeft_ <= 0) return;
  shakeLeft_ -= Time::deltaTime();
  if (shakeLeft_ <= 0) {
    shakeLeft_ = 0;
    shakeOffset = {};
    return;
  }
  // A fixed wobble of two frequencies: it looks random but draws nothing from
  // the game's random source, so shaking never changes a seeded run.
  float t = shakeDuration_ - shakeLeft_;
  // Fades linearly: amplitude 0.5 halfway through gives 0.25. The duration is above zero whenever
  // time is left.
  float k = shakeAmplitude_ * (shakeLeft_ / shakeDuration_);
  shakeOffset = {k * std::sin(t * 71.f) * std::cos(t * 23.f), k * std::sin(t * 53.f + 1.3f)};
}

}  // namespace eng
