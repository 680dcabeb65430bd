/*
 * Drives the collectable characters: behaviours push their bodies and start attacks, animation
 * components turn those calls into animator parameters, and cues fired by name come back as
 * methods that play sounds or send events. Game events leave through CollectSend to an
 * IRecieveCharactorEvent receiver, so nothing here decides scores or door damage itself. Alive()
 * is the shared switch: while it is true the movement behaviours run and grabbing is refused, and
 * once it is false the reverse holds. Dragging is split between Update, which reads the touch and
 * sets a target, and FixedUpdate, which steers the body towards it.
 */
#include "collect_scene/Charactor.h"

#include <algorithm>
#include <cmath>

#include "collect_scene/CollectSceneEvents.h"
#include "data/CharactorValue_Mono.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "services/AppUtil.h"
#include "services/SoundCR.h"

namespace {
constexpr const char* kCantHandle = "IReceiveCharactorEvent Cant't Handle Event!";
}  // namespace

// Looks for a child named "Sprite" first and falls back to the object's own renderer when that
// child or its renderer is absent. The result can still be null, so callers must test it.
eng::SpriteRenderer* CharactorSprite(eng::GameObject* charactor) {
  if (!charactor) return nullptr;
  if (auto* child = charactor->FindPath("Sprite"))
    if (auto* sr = child->GetComponent<eng::SpriteRenderer>()) return sr;
  return charactor->GetComponent<eng::SpriteRenderer>();
}

// --- behaviours -----------------------------------------------------------------

void AI_Base::SetAlive(bool value) {
  // Only death touches the layer: setting the flag back to true leaves the object on
  // Charactor_Dead.
  _Alive = value;
  if (!value) gameObject()->layer = LayerName::Charactor_Dead;
}

// Rolls once per interval. The timer restarts from zero rather than keeping the remainder, so with
// an interval of 1 and steps of 0.4 the rolls come at 1.2 and 2.4, not at 1 and 2.
void AI_WirelessMouse::Update() {
  if (!Alive()) return;
  _ActionIntervalTimer += eng::Time::deltaTime();
  if (_ActionIntervalTimer < _Interval_Action) return;
  // Reset before the roll, so a roll that fails also waits a whole interval for the next try.
  _ActionIntervalTimer = 0;
  const float a = eng::Random::Range(0.0f, 1.0f);
  if (a > _ActionRatio) return;
  Act(a, eng::Random::Range(0.0f, 1.0f));
}

// Takes both random numbers as arguments, so the outcome follows from the caller's values apart
// from the strength of the push. It repeats the ratio test because a direct caller has not passed
// through Update.
void AI_WirelessMouse::Act(float a, float b) {
  if (a > _ActionRatio) return;
  const bool left = b <= _GoToLeftRatio;
  auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
  if (!body) {
    eng::Log::Error("RigidBody2D is Null!");
    return;
  }
  // A positive x scale faces left, and the force below must use the same side. With _GoToLeftRatio
  // 0.5, b = 0.3 gives scale 1 and a force of -fx, while b = 0.8 gives scale -1 and +fx.
  transform().localScale = {left ? 1.0f : -1.0f, 1, 1};
  const float fx = _BaseForceX * eng::Random::Range(_MinForceXRatio, _MaxForceXRatio);
  const float fy = _BaseForceY * eng::Random::Range(0.8f, 1.0f);
  body->AddForce({left ? -fx : fx, fy});
}

void AI_Human::StopMoving(float StopTime) {
  _StopMoving = true;
  // Each call takes a new number, and only the callback holding the latest one ends the pause.
  // StopMoving(2.5) at time 0 and again at time 1 gives serials 1 and 2: the callback at 2.5 is
  // ignored and walking resumes at 3.5.
  const int serial = ++_stopSerial;
  // A later stop extends the pause instead of being cut short by an earlier one.
  DelayMethod(StopTime, [this, serial] {
    if (serial == _stopSerial) _StopMoving = false;
  });
}

// Walks by force in the direction the scale faces, and picks the walk animation from the actual
// horizontal velocity rather than from the push.
void AI_Human::FixedUpdate() {
  if (!Alive()) return;
  auto* cah = CAH.get();
  if (_StopMoving) {
    if (cah) cah->Walk_Stop();
    return;
  }
  auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
  if (!body) return;
  const float vx = body->velocity().x;
  const float forward = transform().localScale.x >= 0 ? -1.0f : 1.0f;
  // At or above MAX_SPEED no force is added, whichever way the body moves; nothing here brakes it,
  // so a body thrown faster than that keeps its speed until physics slows it.
  if (std::fabs(vx) < MAX_SPEED) body->AddForce({forward * FORCRE_MOVING, 0});
  if (cah) {
    if (vx != 0)
      cah->Walk_Start();
    else
      cah->Walk_Stop();
  }
}

// Sets attack pace and animation speed by kind. Without a CharactorValue_Mono the object counts as
// a plain Robot, which keeps the _AttackInterval it already had and runs at speed 1.
void AI_Robot::Start() {
  auto* mono = gameObject()->GetComponent<CharactorValue_Mono>();
  const CharactorType kind = mono ? mono->_CharactorType : CharactorType::Robot;
  float speed = 1;
  if (kind == CharactorType::Robot_Black) {
    _AttackInterval = 1;
    speed = 2;
  } else if (kind == CharactorType::Robot_Red) {
    _AttackInterval = 5;
    speed = 1.5f;
  }
  if (auto* a = _AnimationCR.get()) a->SetAnimatorSpeed(speed);
}

void AI_Robot::Update() {
  _AttackTimer += eng::Time::deltaTime();
  if (_AttackTimer < _AttackInterval) return;
  _AttackTimer = 0;
  if (auto* a = _AnimationCR.get()) a->Attack();
}

void AI_Gear::Start() {
  // Starts with a small hop up and to the left, the direction FixedUpdate then keeps pushing.
  if (auto* body = gameObject()->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({-0.4f, 0.6f});
}

void AI_Gear::FixedUpdate() {
  if (!Alive()) return;
  auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
  // Scaling by mass makes the push the same acceleration for a light or a heavy gear. It stops
  // once the gear rolls left at RollSpeed or faster.
  if (body && body->velocity().x > -RollSpeed) body->AddForce({-RollForce * body->mass(), 0});
}

void AI_Gear::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!Alive() || !collision.gameObject || collision.gameObject->name != "Door") return;
  auto* anim = gameObject()->GetComponent<CharactorAnimation_Gear>();
  if (anim) anim->NoticeGearAttack();
  // Spent on the door: it falls apart and blinks out.
  SetAlive(false);
  if (anim) anim->Destroyed();
}

// --- animation ------------------------------------------------------------------

const eng::CueTable<CharactorAnimationCR>& CharactorAnimationCR::Cues() {
  // Maps cue names to methods. The table is a function-local static, built on the first call and
  // shared by all instances, and the derived classes pass it on as the base of their own tables.
  static const eng::CueTable<CharactorAnimationCR> table{
      {"AllowAttackToDoor_true", &CharactorAnimationCR::AllowAttackToDoor_true},
      {"AttackToDoor", &CharactorAnimationCR::AttackToDoor},
      {"SendDissapearEvent", &CharactorAnimationCR::SendDissapearEvent},
      {"SendDigestionCompleteEvent", &CharactorAnimationCR::SendDigestionCompleteEvent},
      {"NoticeDestroyed", &CharactorAnimationCR::NoticeDestroyed},
      {"SE_Damage", &CharactorAnimationCR::SE_Damage},
      {"SE_Monitor_Appear", &CharactorAnimationCR::SE_Monitor_Appear},
      {"SE_Landing", &CharactorAnimationCR::SE_Landing},
      {"SE_Gear", &CharactorAnimationCR::SE_Gear},
      {"SE_BiriBiri", &CharactorAnimationCR::SE_BiriBiri},
      {"SE_Exprotion", &CharactorAnimationCR::SE_Exprotion},
      {"SE_Catapiller", &CharactorAnimationCR::SE_Catapiller},
      {"SE_MouseMove", &CharactorAnimationCR::SE_MouseMove},
      {"SE_Cannon", &CharactorAnimationCR::SE_Cannon},
  };
  return table;
}

void CharactorAnimationCR::Awake() {
  // An animator assigned beforehand wins; the lookup only fills an empty reference.
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

// Common path for events to the receiver. The template body lives in this source file, so callers
// elsewhere cannot instantiate it from a declaration alone.
template <class F>
void CharactorAnimationCR::Send(F&& deliver) {
  CollectSend<IRecieveCharactorEvent>(_EventReceiver.get(), kCantHandle, std::forward<F>(deliver));
}

void CharactorAnimationCR::SetState(int value) {
  if (auto* a = _Animator.get()) a->SetInteger(Key_Animator, value);
}

// Reads the state back from the animator, which is its only store here; without an animator it is
// 0.
int CharactorAnimationCR::State() const {
  auto* a = _Animator.get();
  return a ? a->GetInteger(Key_Animator) : 0;
}

void CharactorAnimationCR::SetAnimatorSpeed(float speed) {
  if (auto* a = _Animator.get()) a->speed = speed;
}

void CharactorAnimationCR::Attack() {
  // Opens the gate that AttackToDoor checks when its cue arrives later in the animation.
  _AllowAttackToDoor = true;
  if (auto* a = _Animator.get()) {
    // A cancel trigger still pending from an earlier CancelAttack would otherwise be there to
    // break off this new attack.
    a->ResetTrigger("CancelAttack");
    a->SetTrigger("Attack");
  }
}

void CharactorAnimationCR::CancelAttack() {
  _AllowAttackToDoor = false;
  if (auto* a = _Animator.get()) a->SetTrigger("CancelAttack");
}

void CharactorAnimationCR::AttackToDoor() {
  // A cue can still arrive after the attack was cancelled, and it must not hit the door then. The
  // flag is not cleared on a hit, so an attack animation with several such cues reports each of
  // them.
  if (!_AllowAttackToDoor) return;
  eng::GameObject* self = gameObject();
  Send([self](IRecieveCharactorEvent& r) { r.AttackToDoor(self); });
}

void CharactorAnimationCR::Damage() {
  if (auto* a = _Animator.get()) a->SetTrigger(Trigger_Damage);
}

void CharactorAnimationCR::Destroyed() {
  SetState(Down);
  if (!NeverDissapear)
    if (auto* a = _Animator.get()) a->SetBool("Gone", true);
}

// Sets the same "Gone" flag as Destroyed but leaves the state alone, so a released character can
// resume vanishing without being knocked down again.
void CharactorAnimationCR::DisappearCountDowntart() {
  if (NeverDissapear) return;
  if (auto* a = _Animator.get()) a->SetBool("Gone", true);
}

void CharactorAnimationCR::CancelDisappear() {
  if (auto* a = _Animator.get()) a->SetBool("Gone", false);
}

void CharactorAnimationCR::Digestion() {
  // Inside the stomach nothing blinks out: the digestion always pays out.
  CancelDisappear();
  // A character already down goes straight to Digesting. Any other is put down first and changes a
  // second later; _NowDigestion turns true only together with the Digesting state, so it stays as
  // it was during that second.
  if (State() == Down) {
    _NowDigestion = true;
    SetState(Digesting);
    return;
  }
  SetState(Down);
  DelayMethod(1, [this] {
    _NowDigestion = true;
    SetState(Digesting);
  });
}

void CharactorAnimationCR::SendDissapearEvent() {
  eng::GameObject* self = gameObject();
  Send([self](IRecieveCharactorEvent& r) { r.Gone(self); });
}

void CharactorAnimationCR::SendDigestionCompleteEvent() {
  eng::GameObject* self = gameObject();
  Send([self](IRecieveCharactorEvent& r) { r.DigestionComplete(self); });
}

void CharactorAnimationCR::NoticeDestroyed() {
  eng::GameObject* self = gameObject();
  Send([self](IRecieveCharactorEvent& r) { r.DestroyedCharactor(self); });
}

void CharactorAnimationCR::SE_Damage() {
  if (auto* s = _SC.get()) s->Damage();
}
void CharactorAnimationCR::SE_Monitor_Appear() {
  if (auto* s = _SC.get()) s->MonitorAppear();
}
void CharactorAnimationCR::SE_Landing() {
  if (auto* s = _SC.get()) s->Landing();
}
void CharactorAnimationCR::SE_Gear() {
  if (auto* s = _SC.get()) s->Gear();
}
void CharactorAnimationCR::SE_BiriBiri() {
  if (auto* s = _SC.get()) s->BiriBiri();
}
void CharactorAnimationCR::SE_Exprotion() {
  if (auto* s = _SC.get()) s->Exprosion();
}
void CharactorAnimationCR::SE_Catapiller() {
  if (auto* s = _SC.get()) s->Catapillar();
}
void CharactorAnimationCR::SE_MouseMove() {
  if (auto* s = _SC.get()) s->MouthMove();
}
void CharactorAnimationCR::SE_Cannon() {
  if (auto* s = _SC.get()) s->Cannon();
}

const eng::CueTable<CharactorAnimation_Human>& CharactorAnimation_Human::Cues() {
  static const eng::CueTable<CharactorAnimation_Human> table(
      {
          {"Walk_Start", &CharactorAnimation_Human::Walk_Start},
          {"Walk_Stop", &CharactorAnimation_Human::Walk_Stop},
          {"Shoot", &CharactorAnimation_Human::Shoot},
      },
      &CharactorAnimationCR::Cues());
  return table;
}

void CharactorAnimation_Human::Start() { _Grap = gameObject()->GetComponent<CharactorGrapCR>(); }

void CharactorAnimation_Human::Update() {
  auto* g = _Grap.get();
  auto* a = _Animator.get();
  // "Grapped" acts as a latch, so the voice plays once per grab and not every frame.
  // CharactorCollisionCR_Human clears it on touching the ground, which means a second grab in
  // mid-air is silent.
  if (!g || !a || !g->NowTouching() || a->GetBool("Grapped")) return;
  a->SetBool("Grapped", true);
  if (auto* s = _SC.get()) s->Damage_Voice();
}

const eng::CueTable<CharactorAnimation_Robot>& CharactorAnimation_Robot::Cues() {
  static const eng::CueTable<CharactorAnimation_Robot> table(
      {{"NoticeGearLaunched", &CharactorAnimation_Robot::NoticeGearLaunched}}, &CharactorAnimationCR::Cues());
  return table;
}

void CharactorAnimation_Robot::NoticeGearLaunched() {
  if (!_AllowAttackToDoor) return;  // the launch was broken off
  eng::GameObject* marker = _Gear.get();
  if (!marker) return;
  Send([marker](IRecieveCharactorEvent& r) { r.GearLaunched(marker); });
}

// Sets only the Down state, without the "Gone" flag that the general version raises, so being
// destroyed does not by itself start a robot's vanishing.
void CharactorAnimation_Robot::Destroyed() { SetState(Down); }

const eng::CueTable<CharactorAnimation_Gear>& CharactorAnimation_Gear::Cues() {
  static const eng::CueTable<CharactorAnimation_Gear> table(
      {{"NoticeGearAttack", &CharactorAnimation_Gear::NoticeGearAttack}}, &CharactorAnimationCR::Cues());
  return table;
}

void CharactorAnimation_Gear::NoticeGearAttack() {
  eng::GameObject* self = gameObject();
  Send([self](IRecieveCharactorEvent& r) { r.AttackToDoor(self); });
}

// --- collisions -----------------------------------------------------------------

void CharactorCollisionCR::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject) return;
  const std::string& other = collision.gameObject->name;
  eng::GameObject* self = gameObject();
  if (other == "BoxCollider_Ground_Stomach") {
    // Bouncing on the stomach floor brings repeated contacts, but digestion may be announced only
    // once per character. Door contacts have no such guard and are reported each time.
    if (_DigentionStarted) return;
    _DigentionStarted = true;
    CollectSend<IRecieveCharactorEvent>(_EventReceiver.get(), kCantHandle,
                                        [self](IRecieveCharactorEvent& r) { r.DigestionStart(self); });
  } else if (other == "Door") {
    CollectSend<IRecieveCharactorEvent>(_EventReceiver.get(), kCantHandle,
                                        [self](IRecieveCharactorEvent& r) { r.AttackToDoor(self); });
  }
}

void CharactorCollisionCR::OnTriggerEnter2D(eng::Collider2D*) {
  auto* sr = CharactorSprite(gameObject());
  // Moves the sprite only from the falling layer, so a character already on another sorting layer
  // is left alone and repeated triggers change nothing.
  if (sr && sr->sortingLayerName() == "Charactor_Falling") sr->SetSortingLayerName("Charactor_digestion");
}

void CharactorCollisionCR_Human::OnCollisionEnter2D(const eng::Collision2D& collision) {
  // The general handling runs first so that digestion and door events are still sent; the human's
  // own reactions come on top.
  CharactorCollisionCR::OnCollisionEnter2D(collision);
  if (!collision.gameObject) return;
  const std::string& other = collision.gameObject->name;
  if (other == "BoxCollider_Ground_Upside" || other == "BoxCollider_Ground_Stomach") {
    if (auto* a = gameObject()->GetComponent<eng::Animator>()) a->SetBool("Grapped", false);
  } else if (other == "Door") {
    if (auto* h = gameObject()->GetComponent<AI_Human>()) h->StopMoving(2.5f);
  }
}

// --- grabbing -------------------------------------------------------------------

void GrapObject::Update() { GrapStep(); }

// One step of the drag state machine: Began may take hold, Moved updates the target, and Ended or
// Canceled lets go.
void GrapObject::GrapStep() {
  if (!_AllowTouch) return;
  const TouchInfo phase = AppUtil::GetTouch();
  auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
  switch (phase) {
    case TouchInfo::Ended:
    case TouchInfo::Canceled:
      if (_NowTouching) {
        // Gives back the gravity saved when the grab began. The velocity is not cleared, so a body
        // let go in motion flies on.
        if (body) body->SetGravityScale(_OrgGravityScale);
        _NowTouching = false;
        _HasFollowTarget = false;
      }
      break;
    case TouchInfo::Moved:
      if (_NowTouching) {
        const eng::Vec3 w = AppUtil::GetTouchWorldPosition(eng::Camera::main());
        eng::Vec2 target{w.x + _Offset.x, w.y + _Offset.y};
        if (LimitedY && target.y < LimitedPosition_Y) target.y = LimitedPosition_Y;
        _FollowTarget = target;
        _HasFollowTarget = true;
        // Only an object without a body is placed directly; one with a body is left to
        // FixedUpdate, so it moves by velocity through the physics step.
        if (!body) transform().SetPosition({target.x, target.y, transform().position().z});
      }
      break;
    case TouchInfo::Began: {
      const eng::Vec3 w = AppUtil::GetTouchWorldPosition(eng::Camera::main());
      if (eng::Collider2D* hit = eng::Physics2D::OverlapPoint({w.x, w.y}, _GrapLayerMask)) {
        // A collider may sit on a child, so the grab belongs to the object that holds the
        // rigidbody. Comparing that owner with this object lets just the one under the finger
        // respond, though every GrapObject sees the same touch.
        eng::GameObject* owner = hit->attachedRigidbody() ? hit->attachedRigidbody()->gameObject() : hit->gameObject();
        if (owner == gameObject()) {
          if (body) {
            _OrgGravityScale = body->gravityScale();
            body->SetGravityScale(0);
          }
          _NowTouching = true;
          // Forgets the target of an earlier drag; until the finger moves, FixedUpdate holds the
          // body where it is.
          _HasFollowTarget = false;
        }
        const eng::Vec3 p = transform().position();
        // Keeps the grip point, so the object does not jump to centre on the finger. An object at
        // (2, 3) touched at (2.5, 3.2) has offset (-0.5, -0.2), and a move to (4, 5) gives the
        // target (3.5, 4.8).
        _Offset = {p.x - w.x, p.y - w.y, p.z - w.z};
      }
      break;
    }
    default:
      break;
  }
}

void GrapObject::FixedUpdate() {
  auto* body = gameObject()->GetComponent<eng::Rigidbody2D>();
  if (!body || !_NowTouching) return;
  // Steer the body onto the finger within one step, no faster than MaxFollowSpeed.
  const eng::Vec2 p = body->position();
  const eng::Vec2 target = _HasFollowTarget ? _FollowTarget : p;
  eng::Vec2 v{(target.x - p.x) / eng::Time::fixedDeltaTime(), (target.y - p.y) / eng::Time::fixedDeltaTime()};
  const float speed = std::sqrt(v.x * v.x + v.y * v.y);
  // Scales both axes by one factor, which keeps the direction. A target 1 unit away with a 0.02 s
  // step asks for speed 50; if MaxFollowSpeed were 20, the factor 0.4 would bring it to 20 and the
  // rest would be covered in later steps.
  if (speed > MaxFollowSpeed) {
    v.x *= MaxFollowSpeed / speed;
    v.y *= MaxFollowSpeed / speed;
  }
  body->SetVelocity(v);
  body->SetAngularVelocity(0);
}

void CharactorGrapCR::Start() {
  LimitedY = true;
  // Lowest height a drag may aim for: a finger at a target y of -0.5 still yields -0.1.
  LimitedPosition_Y = -0.1f;
  _CACR = gameObject()->GetComponent<CharactorAnimationCR>();
}

void CharactorGrapCR::Update() {
  // A living character cannot be held: returning here also skips GrapStep, so no grab can begin.
  // An object with no AI_Base passes this test and can be grabbed.
  if (auto* ai = gameObject()->GetComponent<AI_Base>(); ai && ai->Alive()) {
    _NowTouching = false;
    return;
  }
  eng::GameObject* self = gameObject();
  if (_NowTouching) {
    // Repeated every frame of the hold, so the character cannot vanish in the player's hand.
    if (auto* c = _CACR.get()) c->CancelDisappear();
    CollectSend<IRecieveCharactorEvent>(_EventReceiver.get(), kCantHandle,
                                        [self](IRecieveCharactorEvent& r) { r.CharactorGraped(self); });
  }
  const TouchInfo phase = AppUtil::GetTouch();
  // Must come before GrapStep, which clears _NowTouching on the same phases; after it, the release
  // would never be noticed. On that frame the "Gone" flag cleared above is raised again, and the
  // receiver gets the held event followed by the end event.
  if ((phase == TouchInfo::Ended || phase == TouchInfo::Canceled) && _NowTouching) {
    if (auto* c = _CACR.get()) c->DisappearCountDowntart();
    const eng::Vec3 w = AppUtil::GetTouchWorldPosition(eng::Camera::main());
    CollectSend<IRecieveCharactorEvent>(_EventReceiver.get(), kCantHandle,
                                        [self, w](IRecieveCharactorEvent& r) { r.CharactorGrapIsEnd(self, w); });
  }
  GrapStep();
}

// --- hit zones ------------------------------------------------------------------

const eng::CueTable<HitPointChecker>& HitPointChecker::Cues() {
  static const eng::CueTable<HitPointChecker> table{
      {"AllowHeavyDamage_True", &HitPointChecker::AllowHeavyDamage_True},
      {"AllowHeavyDamage_False", &HitPointChecker::AllowHeavyDamage_False},
      {"AllowNormalDamage_True", &HitPointChecker::AllowNormalDamage_True},
      {"_AllowNowmalDamage_False", &HitPointChecker::_AllowNowmalDamage_False},
      {"AllowCancel_True", &HitPointChecker::AllowCancel_True},
      {"AllowCancel_False", &HitPointChecker::AllowCancel_False},
  };
  return table;
}

bool HitPointChecker::IsContainPosX(float x, const Zone& rect) {
  if (!rect) return false;
  const float cx = rect.object->transform().position().x;
  // Both edges count as inside. A zone centred at 2 with width 1 covers 1.5 to 2.5 inclusive, and
  // a zone that tests false contains nothing.
  return x >= cx - rect.width * 0.5f && x <= cx + rect.width * 0.5f;
}

// Where zones overlap the order decides: heavy damage, then cancel, then normal. A zone whose
// allow flag is off is passed over, so the same x can still score in a later one.
HitPointChecker::HitResultType HitPointChecker::GetHitResult(float x) const {
  if (_HeavyDamagePoint && IsContainPosX(x, _HeavyDamagePoint) && _AllowHeavyDamage) return HitResultType::HeavyDamage;
  if (_CancelPoint && IsContainPosX(x, _CancelPoint) && _AllowCancel) return HitResultType::Cancel;
  if (_NormalPoint && IsContainPosX(x, _NormalPoint) && _AllowNormalDamage) return HitResultType::NormalDamage;
  return HitResultType::Miss;
}

void RobotEyeCR::Update() {
  _CountTimer += eng::Time::deltaTime();
  if (_CountTimer < _ActionInterval) return;
  _CountTimer = 0;
  auto* a = _Animator.get();
  if (!a) return;
  // Blink and eye movement are rolled separately, so one tick may bring both, either or neither.
  if (eng::Random::Range(0.0f, 1.0f) <= _BlinkRatio) a->SetTrigger("BlinkTrigger");
  if (eng::Random::Range(0.0f, 1.0f) <= _EyeMoveRatio) a->SetBool("EyePos", !a->GetBool("EyePos"));
}
