#pragma once
// The parts every enemy of the collect scene is made of. An enemy template
// puts on one object: a physics body and collider, a sprite on a child
// "Sprite", an animator, a behaviour (an AI_Base), an animation component
// (CharactorAnimationCR or a subclass) that drives the animator and sends the
// enemy's messages to the scene controller, a collision component, the grab
// component and its catalogue values (CharactorValue_Mono). Bosses carry a
// HitPointChecker and the tag "Boss" too.
//
// New kinds are new templates (collect_scene/EnemyTemplates.cpp) and, when
// they move in a way of their own, a new behaviour class here; the scene
// controller never asks which kind an enemy is except where the rules name
// the kind (knock-back, the kamikaze's blast, the gears of the robots).
#include <string>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Cue.h"
#include "engine/physics/Collision2D.h"

namespace eng {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class SoundCR;
class CharactorAnimationCR;
class CharactorAnimation_Human;
class CharactorGrapCR;

// --- behaviours -----------------------------------------------------------------

/// The life of an enemy; every behaviour stops moving once it is not alive.
class AI_Base : public eng::Component {
 public:
  virtual bool Alive() const { return _Alive; }
  /// False also moves the object to the physics layer of downed enemies.
  virtual void SetAlive(bool value);

 protected:
  bool _Alive = true;
};

/// Hops now and then, mostly to the left.
class AI_WirelessMouse : public AI_Base {
 public:
  float _Interval_Action = 1;
  float _ActionRatio = 0.5f;
  float _GoToLeftRatio = 0.75f;
  float _MinForceXRatio = 0.3f;
  float _MaxForceXRatio = 1;
  float _BaseForceX = 80;
  float _BaseForceY = 30;
  float _ActionIntervalTimer = 0;
  void Update() override;
  /// One decision with the two draws given (the frame step draws them).
  void Act(float a, float b);
};

/// Walks toward the door and pushes against it in bursts.
class AI_Human : public AI_Base {
 public:
  float MAX_SPEED = 0.5f;
  float FORCRE_MOVING = 4;
  eng::Ref<CharactorAnimation_Human> CAH;
  bool StopMovingNow() const { return _StopMoving; }
  void StopMoving(float StopTime);
  void FixedUpdate() override;

 private:
  bool _StopMoving = false;
  int _stopSerial = 0;
};

/// A robot boss: stands still and launches a gear every _AttackInterval seconds.
class AI_Robot : public AI_Base {
 public:
  eng::Ref<CharactorAnimationCR> _AnimationCR;
  float _AttackInterval = 8;
  float _AttackTimer = 0;
  void Start() override;
  void Update() override;
};

/// A gear launched by a robot boss: it flies by its own arc to the door.
/// It drops from the robot's hatch, rolls along the floor and breaks on the door.
class AI_Gear : public AI_Base, public eng::ICollisionReceiver {
 public:
  float RollSpeed = 0.6f;
  float RollForce = 1.5f;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

// --- animation ------------------------------------------------------------------

/// Drives the enemy's animator and sends its messages to the scene controller.
class CharactorAnimationCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(CharactorAnimationCR)
 public:
  static constexpr const char* Key_Animator = "State";
  static constexpr const char* Trigger_Damage = "Damage";
  enum StateValue { Standing = 0, Walking = 1, Shooting = 5, Down = 10, Digesting = 99 };

  eng::Ref<eng::Animator> _Animator;
  eng::Ref<eng::GameObject> _EventReceiver;
  eng::Ref<SoundCR> _SC;
  bool _AllowAttackToDoor = true;
  bool NeverDissapear = false;
  bool _NowDigestion = false;

  void SetAnimatorSpeed(float speed);
  void AllowAttackToDoor_true() { _AllowAttackToDoor = true; }
  void Attack();
  void CancelAttack();
  void AttackToDoor();
  void Damage();
  virtual void Destroyed();
  void DisappearCountDowntart();
  void CancelDisappear();
  void Digestion();
  void SendDissapearEvent();
  void SendDigestionCompleteEvent();
  void NoticeDestroyed();
  int State() const;
  void SE_Damage();
  void SE_Monitor_Appear();
  void SE_Landing();
  void SE_Gear();
  void SE_BiriBiri();
  void SE_Exprotion();
  void SE_Catapiller();
  void SE_MouseMove();
  void SE_Cannon();
  void Awake() override;

 protected:
  void SetState(int value);
  template <class F>
  void Send(F&& deliver);
};

/// People: walking, standing, shooting, and the cry when picked up.
class CharactorAnimation_Human : public CharactorAnimationCR {
  ENG_CUES(CharactorAnimation_Human)
 public:
  void Walk_Start() { SetState(Walking); }
  void Walk_Stop() { SetState(Standing); }
  void Shoot() { SetState(Shooting); }
  void Start() override;
  void Update() override;

 private:
  eng::Ref<CharactorGrapCR> _Grap;
};

/// Robot bosses: the gear launch; they stay down and never blink out.
class CharactorAnimation_Robot : public CharactorAnimationCR {
  ENG_CUES(CharactorAnimation_Robot)
 public:
  /// The launch point of the gears.
  eng::Ref<eng::GameObject> _Gear;
  void NoticeGearLaunched();
  void Destroyed() override;
};

/// Gears: their blow always reaches the door.
class CharactorAnimation_Gear : public CharactorAnimationCR {
  ENG_CUES(CharactorAnimation_Gear)
 public:
  void NoticeGearAttack();
};

// --- collisions -----------------------------------------------------------------

/// The stomach floor starts digestion, the door takes a blow, and the stomach's
/// inside draws a falling enemy behind its glass.
class CharactorCollisionCR : public eng::Component, public eng::ICollisionReceiver {
 public:
  eng::Ref<eng::GameObject> _EventReceiver;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

 protected:
  bool _DigentionStarted = false;
};

/// People land from a grab on the floors and stop for a while at the door.
class CharactorCollisionCR_Human : public CharactorCollisionCR {
 public:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

// --- grabbing -------------------------------------------------------------------

/// An object the finger can pick up and carry. It follows the finger through
/// its body's velocity (not by jumping), so it keeps its momentum when let go.
class GrapObject : public eng::Component {
 public:
  bool AllowTouch() const { return _AllowTouch; }
  void SetAllowTouch(bool on) { _AllowTouch = on; }
  bool NowTouching() const { return _NowTouching; }
  bool LimitedY = true;
  float LimitedPosition_Y = -0.1f;
  /// Physics layers a pick-up test sees.
  int _GrapLayerMask = 1 << 10;
  /// Fastest follow, world units per second (a flick does not fling it across the field).
  float MaxFollowSpeed = 9;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void GrapStep();
  eng::Vec3 _Offset;
  float _OrgGravityScale = 0;
  bool _AllowTouch = true;
  bool _NowTouching = false;
  eng::Vec2 _FollowTarget;
  bool _HasFollowTarget = false;
};

class CharactorGrapCR : public GrapObject {
 public:
  eng::Ref<eng::GameObject> _EventReceiver;
  void Start() override;
  void Update() override;

 private:
  eng::Ref<CharactorAnimationCR> _CACR;
};

// --- hit zones ------------------------------------------------------------------

/// Where a strike on a boss lands: its weak spot, the spot that breaks off an
/// attack, its body, or nothing. Each zone is a child object; only its
/// horizontal extent (its x plus or minus half its width) counts.
class HitPointChecker : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(HitPointChecker)
 public:
  enum class HitResultType { HeavyDamage = 0, Cancel = 1, NormalDamage = 2, Miss = 3 };
  struct Zone {
    eng::Ref<eng::GameObject> object;
    float width = 0;
    explicit operator bool() const { return static_cast<bool>(object); }
  };
  Zone _HeavyDamagePoint, _CancelPoint, _NormalPoint;
  bool _AllowHeavyDamage = true;
  bool _AllowNormalDamage = true;
  bool _AllowCancel = false;
  HitResultType GetHitResult(float PositionX) const;
  static bool IsContainPosX(float PositionX, const Zone& TargetRect);
  void AllowHeavyDamage_True() { _AllowHeavyDamage = true; }
  void AllowHeavyDamage_False() { _AllowHeavyDamage = false; }
  void AllowNormalDamage_True() { _AllowNormalDamage = true; }
  void _AllowNowmalDamage_False() { _AllowNormalDamage = false; }
  void AllowCancel_True() { _AllowCancel = true; }
  void AllowCancel_False() { _AllowCancel = false; }
};

/// The robot boss's eyes: they blink and look around now and then.
class RobotEyeCR : public eng::Component {
 public:
  eng::Ref<eng::Animator> _Animator;
  float _ActionInterval = 1;
  float _BlinkRatio = 0.5f;
  float _EyeMoveRatio = 0.5f;
  void Update() override;

 private:
  float _CountTimer = 0;
};

/// The sprite renderer of an enemy (on its "Sprite" child, or on itself).
eng::SpriteRenderer* CharactorSprite(eng::GameObject* charactor);
