#pragma once
// The weapons the player buys in the upgrade shop and that stand by the door
// in the collect scene: the gun turns to its target and fires by itself.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class SoundCR;

/// The gun on the door: the controller picks the target and deals the damage;
/// the gun turns its barrel toward the target 5 degrees per physics step until
/// it points within 8 degrees, and shows a muzzle flash and a recoil per shot.
class GunCR : public eng::Component {
 public:
  static constexpr float kTurnStep = 5;
  static constexpr float kAimTolerance = 8;
  static constexpr float kFlashTime = 0.07f;
  static constexpr float kRecoil = 0.018f;
  eng::Ref<SoundCR> _SC;
  eng::Ref<eng::GameObject> _NowTarget;
  eng::Ref<eng::GameObject> _Gun_Main;
  /// The muzzle flash at the barrel's tip (hidden between shots).
  eng::Ref<eng::SpriteRenderer> _Flash;
  /// The barrel sprite, pushed back along the barrel on each shot.
  eng::Ref<eng::GameObject> _Barrel;
  int Shots = 0;

  void Fire(eng::GameObject* Target);
  /// The angle in degrees of the direction from p1 to p2.
  static float GetAim(eng::Vec3 p1, eng::Vec3 p2);
  /// d wrapped into (-180, 180].
  static float Wrap(float d);
  void FixedUpdate() override;
  void Update() override;

 private:
  float _flashLeft = 0;
};
