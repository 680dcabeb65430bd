/*
 * Aims and fires the door gun. Fire stores the target and starts the flash timer, FixedUpdate
 * turns the gun toward that target, and Update fades flash and recoil with the same timer. A shot
 * doesn't wait for the aim.
 */
#include "collect_scene/Weapons.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "services/SoundCR.h"

float GunCR::GetAim(eng::Vec3 p1, eng::Vec3 p2) {
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.14159265358979f;
}

// fmod leaves d strictly between -360 and 360, so one correction is enough: 350 becomes -10.
float GunCR::Wrap(float d) {
  d = std::fmod(d, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

void GunCR::Fire(eng::GameObject* Target) {
  _NowTarget = Target;
  ++Shots;
  _flashLeft = kFlashTime;
  if (auto* f = _Flash.get()) f->color.a = 1;
  if (auto* sc = _SC.get()) sc->Gun();
}

void GunCR::FixedUpdate() {
  eng::GameObject* target = _NowTarget.get();
  eng::GameObject* body = _Gun_Main.get();
  if (!target || !body) return;
  const float a = GetAim(body->transform().position(), target->transform().position());
  // Wrapping picks the shorter turn: from 170 to -170 is +20, not -340.
  const float d = Wrap(a - body->transform().localRotation);
  if (d < -kAimTolerance)
    body->transform().localRotation -= kTurnStep;
  else if (d > kAimTolerance)
    body->transform().localRotation += kTurnStep;
}

void GunCR::Update() {
  if (_flashLeft <= 0) return;
  _flashLeft = std::max(0.0f, _flashLeft - eng::Time::deltaTime());
  const float share = _flashLeft / kFlashTime;
  if (auto* f = _Flash.get()) f->color.a = share;
  if (auto* b = _Barrel.get()) b->transform().localPosition.x = -kRecoil * share;
}
