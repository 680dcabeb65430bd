// The collect scene's fight: thunder strikes, damage and rewards, picking up
// and digesting, the door's blows and the boss.
#include <algorithm>
#include <cmath>
#include <optional>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneCR.h"
#include "collect_scene/Weapons.h"
#include "data/CharactorValueList.h"
#include "data/CharactorValue_Mono.h"
#include "data/Constants.h"
#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/FlashCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {

// Accepts a null object and returns null for it, so callers can pass the result of a Ref's get()
// straight in and test only the component.
template <class T>
T* Comp(eng::GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

bool IsBoss(eng::GameObject* o) { return o && o->tag == "Boss"; }

// An object without an AI_Base counts as not alive, so DamageToCharactor leaves its HP alone and
// the gun passes it over.
bool IsAlive(eng::GameObject* o) {
  auto* ai = Comp<AI_Base>(o);
  return ai && ai->Alive();
}

eng::Vec3 Pos(eng::GameObject* o) { return o ? o->transform().position() : eng::Vec3{}; }

// Reused by every strike: the colliders the blast reaches.
std::vector<eng::Collider2D*>& BlastHits() {
  // One list is shared by all calls, so its contents hold only until the next strike refills it.
  static std::vector<eng::Collider2D*> hits;
  return hits;
}

// A Text on the descendant named "Text" wins over one on the object itself. The result is null
// when neither exists, so callers test it before setting text.
eng::Text* LabelOf(eng::GameObject* o) {
  if (!o) return nullptr;
  if (auto* child = o->FindDescendant("Text"))
    if (auto* t = child->GetComponent<eng::Text>()) return t;
  return o->GetComponent<eng::Text>();
}

}  // namespace

// --- effects ------------------------------------------------------------------------

void CollectSceneCR::Flash(int color) {
  if (eng::GameObject* o = _PrefabFlash.Instantiate(nullptr))
    if (auto* f = o->GetComponent<FlashCR>()) f->ExecuteFlash(static_cast<FColor>(color), Canvas());
}

void CollectSceneCR::FlashWhite() { Flash(static_cast<int>(FColor::White)); }

// Takes x and y from the given point but keeps the template's own z, so the effect stays at the
// depth it was authored for.
void CollectSceneCR::Particle(const eng::Template& t, eng::Vec3 at, float life) {
  eng::GameObject* o = t.Instantiate(nullptr);
  if (!o) return;
  o->transform().SetPosition({at.x, at.y, o->transform().localPosition.z});
  // The delayed call holds a Ref instead of a raw pointer, because the object may already be gone
  // when the timer fires.
  eng::Ref<eng::GameObject> ref(o);
  DelayMethod(life, [ref] {
    if (ref) eng::GameObject::Destroy(ref.get());
  });
}

// Falls back to the main camera when none is assigned. Without a camera or a canvas RectTransform
// it returns a default Vec2, so callers still get a position to use.
eng::Vec2 CollectSceneCR::WorldToCanvas(eng::Vec3 world) const {
  eng::Camera* cam = _Camera.get() ? _Camera.get() : eng::Camera::main();
  auto* canvasRect = Comp<eng::RectTransform>(Canvas());
  if (!cam || !canvasRect) return {};
  const eng::Vec3 screen = cam->WorldToScreenPoint(world);
  return canvasRect->ScreenToLocal({screen.x, screen.y});
}

// --- thunder ------------------------------------------------------------------------

void CollectSceneCR::Thunder(eng::Vec3 Position) {
  const float p = Position.x;
  // The tiers are tested from the top down: middle needs power below the big threshold, and
  // anything under both is small. The same two flags pick the sound and the prefab, which keeps
  // them matched.
  const bool big = _ThunderPower >= Constants::ThunderBig_Value;
  const bool middle = !big && _ThunderPower >= Constants::ThunderMiddle_Value;
  if (auto* sc = _SC.get()) {
    if (big)
      sc->ThunderBig();
    else if (middle)
      sc->ThunderMiddle();
    else
      sc->ThunderSmall();
  }
  const eng::Template& strike = big ? _PrefabThunder_Big : middle ? _PrefabThunder_Middle : _PrefabThunder_Small;
  if (eng::GameObject* s = strike.Instantiate(nullptr)) s->transform().localPosition.x = p;
  if (big)
    if (auto* cam = _Camera.get()) cam->Shake(0.02f, 0.25f);

  TutrialThunderStrike();

  // Both tests are needed. The type stays set for ten seconds after DestroyedCharactor clears
  // _NowBoss, so the type alone does not prove that a boss is there to hit.
  if (_NowBossType != CharactorType::Count && _NowBoss) {
    eng::GameObject* boss = _NowBoss.get();
    auto* checker = boss->GetComponent<HitPointChecker>();
    auto* anim = boss->GetComponent<CharactorAnimationCR>();
    using R = HitPointChecker::HitResultType;
    // A boss without a HitPointChecker takes normal damage wherever the bolt lands; with one, the
    // strike's x decides.
    const R result = checker ? checker->GetHitResult(p) : R::NormalDamage;
    switch (result) {
      case R::NormalDamage:
        DamageToCharactor(_ThunderPower, boss);
        if (anim) anim->Damage();
        break;
      case R::Cancel:
        if (anim) anim->CancelAttack();
        if (checker) AppearTextNotice_Common(_PrefabTextCancelAttack, checker->_CancelPoint.object.get());
        DamageToCharactor(_ThunderPower, boss);
        if (anim) anim->Damage();
        break;
      case R::HeavyDamage:
        // The weak point multiplies the power by 1.5, so a strike of 20 takes 30 HP.
        DamageToCharactor(_ThunderPower * 1.5f, boss);
        if (checker) AppearTextNotice_Common(_PrefabTextHeavyDamage, checker->_HeavyDamagePoint.object.get());
        if (anim) anim->Damage();
        break;
      case R::Miss:
        break;
    }
    // Runs after the damage so that HP which has just reached zero is handled in this strike. It
    // marks the boss dead, and so the roll below is skipped for the killing blow.
    BossDestroyCheck();
    if (result != R::Miss && _NowBoss && IsAlive(_NowBoss.get()))
      if (auto* mono = Comp<CharactorValue_Mono>(_NowBoss.get())) BonusPartsCheck(Pos(_NowBoss.get()), mono->CharactorValue());
  }

  const eng::Vec2 center{p, _Pos_ExplosionY};
  auto& hits = BlastHits();
  eng::Physics2D::OverlapCircleNonAlloc(center, _ExplosionRadius_Thunder, hits);
  // Damage may destroy nothing now (destruction waits for the frame's end),
  // but one enemy may own several colliders: each is struck once.
  std::vector<eng::GameObject*> struck;
  for (eng::Collider2D* c : hits) {
    // A collider may sit on a child object, so the hit is credited to the owner of the attached
    // rigidbody. That also lets the duplicate test recognise several colliders of one enemy.
    eng::GameObject* o = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
    if (!o || std::find(struck.begin(), struck.end(), o) != struck.end()) continue;
    struck.push_back(o);
    // CharactorDamageCommon ignores bosses, so a boss caught in the circle is not damaged a second
    // time after the block above.
    CharactorDamageCommon(o, _ThunderPower);
    if (auto* body = o->GetComponent<eng::Rigidbody2D>()) {
      // Pushes the target away from the bolt: right when it stands at or beyond p, left otherwise,
      // with the same force upward in both cases.
      const float fx = Pos(o).x >= p ? _ExplosionForce_Thunder : -_ExplosionForce_Thunder;
      body->AddForceAtPosition({fx, _ExplosionForce_Thunder}, center);
    }
  }
  for (size_t i = 0; i < _ListCharactorInScene.size(); ++i) {
    eng::GameObject* m = _ListCharactorInScene[i].get();
    auto* checker = Comp<HitPointChecker>(m);
    // Roster members with a HitPointChecker are judged by the strike's x, not by the circle. Any
    // result other than Miss deals the plain power, so the 1.5 factor applies to bosses alone.
    if (checker && checker->GetHitResult(p) != HitPointChecker::HitResultType::Miss) CharactorDamageCommon(m, _ThunderPower);
  }
}

// Fires at most one shot per call, with a living boss taking precedence over the roster. The timer
// is cleared only by a shot, so while there is no target the gun stays ready and fires as soon as
// one qualifies.
void CollectSceneCR::Gun_Action(float dt) {
  _GunTimer += dt;
  GunCR* gun = _Gun.get();
  if (!gun || _GunTimer < _GunFireRate) return;
  if (eng::GameObject* boss = _NowBoss.get(); boss && _NowBossType != CharactorType::Count && IsAlive(boss)) {
    gun->Fire(boss);
    Particle(_PrefabParticle_VerySmall, Pos(boss), 0.8f);
    DamageToCharactor(_GunPower, boss);
    if (auto* a = boss->GetComponent<CharactorAnimationCR>()) a->Damage();
    BossDestroyCheck();
    _GunTimer = 0;
    return;
  }
  for (size_t i = 0; i < _ListCharactorInScene.size(); ++i) {
    eng::GameObject* m = _ListCharactorInScene[i].get();
    // Picks the first living member in roster order with x at or below 0.4, which need not be the
    // nearest one.
    if (!m || !IsAlive(m) || Pos(m).x > 0.4f) continue;
    gun->Fire(m);
    Particle(_PrefabParticle_VerySmall, Pos(m), 0.8f);
    // The shove is applied 0.1 to the left of the target and points right. Targets with a
    // HitPointChecker take the damage without being moved.
    if (!m->GetComponent<HitPointChecker>())
      if (auto* body = m->GetComponent<eng::Rigidbody2D>())
        body->AddForceAtPosition({30, 0}, {Pos(m).x - 0.1f, _Pos_ExplosionY});
    CharactorDamageCommon(m, _GunPower);
    _GunTimer = 0;
    return;
  }
}

// Reaches the whole roster and the boss regardless of position, unlike the thunder and the gun.
void CollectSceneCR::Bomb() {
  FlashWhite();
  for (size_t i = 0; i < _ListCharactorInScene.size(); ++i) {
    eng::GameObject* m = _ListCharactorInScene[i].get();
    if (!m) continue;
    if (m->GetComponent<HitPointChecker>()) {
      CharactorDamageCommon(m, _BombPower);
      continue;
    }
    // Skipping the dead here matters because CharactorDamageCommon would still play their damage
    // animation and roll for another bonus part, and the blast would push them.
    if (!IsAlive(m)) continue;
    CharactorDamageCommon(m, _BombPower);
    if (auto* body = m->GetComponent<eng::Rigidbody2D>())
      body->AddForceAtPosition({_ExplosionForce_Bomb, _ExplosionForce_Bomb}, {Pos(m).x, _Pos_ExplosionY});
  }
  if (eng::GameObject* boss = _NowBoss.get()) {
    // A boss already marked dead keeps its HP, and BossDestroyCheck returns early for it, so a
    // bomb cannot pay its popularity twice.
    DamageToCharactor(_BombPower, boss);
    if (auto* a = boss->GetComponent<CharactorAnimationCR>()) a->Damage();
    BossDestroyCheck();
  }
}

// --- damage and rewards ---------------------------------------------------------------

void CollectSceneCR::DamageToCharactor(float DamageValue, eng::GameObject* Target) {
  auto* mono = Comp<CharactorValue_Mono>(Target);
  if (!mono) return;
  // HP never drops below zero: 30 HP hit for 50 becomes 0. Only the living lose HP; deciding that
  // a target has died is left to the callers.
  if (IsAlive(Target)) mono->HP = std::max(0.0f, mono->HP - DamageValue);
  // Only a boss drives the life gauge, and the gauge exists only between GuageBossLifeAppear and
  // the boss's death.
  if (auto* g = _GuageBossLife.get(); g && IsBoss(Target)) g->SetNowValue(mono->HP);
}

// Damage path for everything except bosses. A boss is refused because BossDestroyCheck settles its
// death and rewards separately.
void CollectSceneCR::CharactorDamageCommon(eng::GameObject* Target, float DamageValue) {
  if (!Target || IsBoss(Target)) return;
  auto* ai = Target->GetComponent<AI_Base>();
  if (!ai) return;
  DamageToCharactor(DamageValue, Target);
  auto* mono = Target->GetComponent<CharactorValue_Mono>();
  auto* anim = Target->GetComponent<CharactorAnimationCR>();
  // The alive flag makes the reward a one-time event. HP stays at zero after death, so without
  // this test every later hit would pay popularity and lower the countdown again.
  if (mono && mono->HP <= 0 && ai->Alive()) {
    if (anim) anim->Destroyed();
    ai->SetAlive(false);
    eng::Log::Info("Down " + Target->name);
    // Each kill brings the boss one step closer, stopping at zero. The number on screen is
    // refreshed later, in DestroyedCharactor.
    _BossAppearCount = std::max(0, _BossAppearCount - 1);
    Particle(_PrefabParticle_Small, Pos(Target), 1);
    DataController& dc = DataController::instance();
    dc.AddToPopularity(mono->Popularity());
    const int level = Constants::GetPopularityLevel(dc.Popularity());
    // The check compares the new level with the stored one, so _PopularityLevel must be
    // overwritten afterwards; the other way round no rise would be noticed.
    PopularityNameCheck(level);
    _PopularityLevel = level;
  } else if (anim) {
    anim->Damage();
  }
  // Rolled on every hit, the killing blow included, so a tough enemy hit many times gives more
  // chances for parts.
  if (mono) BonusPartsCheck(Pos(Target), mono->CharactorValue());
}

void CollectSceneCR::PopularityNameCheck(int NewPopularityLevel) {
  // Only a rise is announced; an equal or lower level passes silently.
  if (NewPopularityLevel <= _PopularityLevel) return;
  TextPopurarity_Appear();
  if (auto* sc = _SC.get()) sc->LevelUp();
}

std::optional<BonusPartsType> CollectSceneCR::BonusPartsFor(float r, const CharactorValue& v) {
  constexpr float m = 2;
  if (r <= m * v.BonusPartsYellowRatio) return BonusPartsType::Yellow;
  if (r <= m * v.BonusPartsBlueRatio) return BonusPartsType::Blue;
  if (r <= m * v.BonusPartsRedRatio) return BonusPartsType::Red;
  return std::nullopt;
}

void CollectSceneCR::BonusPartsCheck(eng::Vec3 position, const CharactorValue& CValue) {
  if (const auto t = BonusPartsFor(eng::Random::Range(0.0f, 1.0f), CValue)) BonusParts_Appear(*t, position);
}

// Any type other than Yellow or Blue gets the red prefab.
void CollectSceneCR::BonusParts_Appear(BonusPartsType BType, eng::Vec3 WorldPosition) {
  const eng::Template& t = BType == BonusPartsType::Yellow ? _PrefabBonusParts_Yellow
                           : BType == BonusPartsType::Blue ? _PrefabBonusParts_Blue
                                                           : _PrefabBonusParts_Red;
  eng::GameObject* o = t.Instantiate(nullptr);
  if (!o) return;
  o->transform().SetPosition({WorldPosition.x, WorldPosition.y, o->transform().localPosition.z});
  // The spawned part reports back to this scene's object.
  if (auto* b = o->GetComponent<BonusPartsCR>()) b->_EventReceiver = gameObject();
}

void CollectSceneCR::GetBonusParts(BonusPartsType BType, eng::GameObject* Parts) {
  if (auto* sc = _SC.get()) sc->PickUp();
  const float value = BonusPartsCR::Value(BType);
  // A null Parts only drops the floating number; the value is credited all the same.
  if (Parts) {
    const eng::Vec2 at = WorldToCanvas(Pos(Parts));
    AppearTextValue(Canvas(), at, static_cast<int>(value));
  }
  DataController& dc = DataController::instance();
  dc.SetParts(dc.Parts() + value);
  // The gauge and the limit test read the total back from DataController, so they follow what it
  // actually stored and not the sum computed here.
  if (auto* g = _Guage_Parts.get()) g->SetNowValue(dc.Parts());
  if (dc.Parts() >= Constants::UpperLimit_Parts) Talk(TalkDataList::Get_CollectRemark_PartsFull());
}

void CollectSceneCR::PresentItem_Appear(PresentType PType, eng::Vec3 WorldPosition) {
  // A type with no prefab in the table spawns nothing.
  auto it = DicPrefabPresentItem.find(PType);
  if (it == DicPrefabPresentItem.end()) return;
  eng::GameObject* o = it->second.Instantiate(nullptr);
  if (!o) return;
  o->transform().SetPosition({WorldPosition.x, WorldPosition.y, o->transform().localPosition.z});
  if (auto* p = o->GetComponent<PresentItem_CollectSceneCR>()) p->_EventReceiver = gameObject();
}

void CollectSceneCR::GetSpecialItem(PresentType PType) {
  DataController& dc = DataController::instance();
  // The present is entered in both records before the two saves, so that the saves can include it.
  dc.AddPresent(PType);
  dc.AddUnockedPresent(PType);
  dc.SaveGameInfo(true);
  dc.SaveFixedInfo(true);
  ItemInformation_Appear(PType);
}

// For ordinary enemies this only refreshes the countdown once it is at 10 or less. For a boss it
// runs the whole aftermath: unlock panel, debris, a possible present, then removal and resetting
// the fight's state. BossDestroyCheck has already paid the popularity by then.
void CollectSceneCR::DestroyedCharactor(eng::GameObject* Charactor) {
  if (!IsBoss(Charactor)) {
    if (_BossAppearCount <= 10) TextBossAppearCount_Update(_BossAppearCount);
    return;
  }
  auto* mono = Comp<CharactorValue_Mono>(Charactor);
  DataController& dc = DataController::instance();
  // The panel is shown only when the call reports true, and DigestionComplete uses the same test.
  if (mono && dc.AddToUnlockedCharactor(mono->_CharactorType)) {
    if (auto* sc = _SC.get()) sc->ItemGet();
    if (eng::GameObject* panel = _PrefabPanelCharactorUnlock.Instantiate(Canvas()))
      if (auto* u = panel->GetComponent<PanelCharactorUnlockCR>()) {
        u->UpdateCharactorInfo(mono->_CharactorType);
        u->Show();
      }
  }
  FlashWhite();
  if (mono && mono->DicDestroyedParts()) {
    for (const auto& [kind, count] : *mono->DicDestroyedParts()) {
      if (count < 1) continue;
      // Any kind other than the 1000, 500 and 100 ones draws from the _10 list.
      const auto& list = kind == CharactorType::Destroyed_1000  ? _PrefabsDestroyed_1000
                         : kind == CharactorType::Destroyed_500 ? _PrefabsDestroyed_500
                         : kind == CharactorType::Destroyed_100 ? _PrefabsDestroyed_100
                                                                : _PrefabsDestroyed_10;
      if (list.empty()) continue;
      for (int i = 0; i < count; ++i) {
        // Each piece gets its own random prefab. Using the result as an index relies on the
        // integer Range excluding its upper bound: three prefabs give 0 to 2.
        const auto& t = list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
        eng::GameObject* o = t.Instantiate(nullptr);
        if (!o) continue;
        eng::GameObject* self = gameObject();
        // Debris reports grabs, collisions and animation events to this scene just as launched
        // gears do; without the receivers it could not take part in picking up and digestion.
        if (auto* g = o->GetComponent<CharactorGrapCR>()) g->_EventReceiver = self;
        if (auto* c = o->GetComponent<CharactorCollisionCR>()) c->_EventReceiver = self;
        if (auto* a = o->GetComponent<CharactorAnimationCR>()) {
          a->_EventReceiver = self;
          a->_SC = _SC.get();
          a->DisappearCountDowntart();
        }
      }
    }
  }
  if (mono) {
    const PresentType candidates[3] = {mono->PresentItem_1, mono->PresentItem_2, mono->PresentItem_3};
    const float ratios[3] = {mono->PresentItemRatio_1, mono->PresentItemRatio_2, mono->PresentItemRatio_3};
    for (int i = 0; i < 3; ++i) {
      // Count marks an empty slot, and presents already done or owned are passed over without a
      // roll.
      if (candidates[i] == PresentType::Count || Constants::IsDoneOrOwnPresent(candidates[i])) continue;
      // The stored ratio is doubled, and the first success ends the loop, so at most one present
      // drops. With two open slots at 0.1 each, the first drops 20% of the time and the second
      // 16%, since it is rolled only when the first fails.
      if (eng::Random::Range(0.0f, 1.0f) <= 2 * ratios[i]) {
        PresentItem_Appear(candidates[i], Pos(Charactor));
        break;
      }
    }
  }
  // Comes after the loot because the steps above still read the boss's values and position.
  if (Charactor) eng::GameObject::Destroy(Charactor);
  _NowBoss.reset();
  BackButton_Appear();
  if (auto* sc = _SC.get(); sc && sc->BGMIsPlaying()) sc->StopBGM();
  // The type outlives the boss by ten seconds. Until then code that compares it with Count still
  // sees a boss phase, and GearLaunched can still choose a size by it.
  DelayMethod(10, [this] { _NowBossType = CharactorType::Count; });
  if (_BossAppearCount <= 10)
    TextBossAppearCount_Update(_BossAppearCount);
  else
    TextBossCount_Hide();  // a countdown left from the fight (its gears) is over

}

// --- picking up and digestion -----------------------------------------------------------

void CollectSceneCR::CharactorGraped(eng::GameObject* Charactor) {
  GrapedCharactor = Charactor;
  // The launcher is held still while something is carried; CharactorGrapIsEnd or DigestionComplete
  // releases it.
  if (auto* l = _ThunderLauncher.get()) l->_AllowMoving = false;
  auto* mouth = _Mouth.get();
  if (!mouth || !Charactor) return;
  const eng::Vec3 e = Charactor->transform().localPosition;
  const eng::Vec3 m = mouth->transform().localPosition;
  const float dx = e.x - m.x, dy = e.y - m.y;
  // The mouth opens in a column 0.22 to either side above it, or anywhere within 0.35 of it. An
  // offset of (0.3, 0.1) is outside the column but about 0.32 away, so it opens; (0.3, 0.2) is
  // about 0.36 away and does not.
  const bool above = e.y >= m.y && e.x >= m.x - 0.22f && e.x <= m.x + 0.22f;
  const bool near = std::sqrt(dx * dx + dy * dy) <= 0.35f;
  if (above || near) {
    // Testing IsOpen first keeps Open and Close from being triggered again when the mouth is
    // already in that state.
    if (!mouth->IsOpen()) mouth->Open();
  } else if (mouth->IsOpen()) {
    mouth->Close();
  }
}

// Judges the drop by the touch point, not by the object's position. The launcher is freed first,
// so it can move again even when the drop is refused.
void CollectSceneCR::CharactorGrapIsEnd(eng::GameObject* Charactor, eng::Vec3 TouchPosition) {
  if (auto* l = _ThunderLauncher.get()) l->_AllowMoving = true;
  auto* mouth = _Mouth.get();
  if (!mouth || !Charactor) return;
  const eng::Vec3 m = mouth->transform().localPosition;
  if (TouchPosition.y < m.y - 0.2f) {
    eng::Log::Info("高さが不十分");
    mouth->Close();
    return;
  }
  // This window of 0.1 is narrower than the 0.22 that opens the mouth, so a release 0.15 off
  // centre is refused although the mouth had opened.
  if (TouchPosition.x < m.x - 0.1f || TouchPosition.x > m.x + 0.1f) {
    eng::Log::Info("X座標が範囲外");
    mouth->Close();
    return;
  }
  // The flag is added to the existing constraints, so others such as a frozen rotation survive.
  // With x frozen, the object falls straight down from where it was let go.
  if (auto* body = Charactor->GetComponent<eng::Rigidbody2D>())
    body->SetConstraints(body->constraints() | eng::FreezePositionX);
  if (auto* sr = CharactorSprite(Charactor)) sr->SetSortingLayerName("Charactor_Falling");
  Charactor->layer = LayerName::NoCollisionUpsideBase;
  eng::Log::Info("Drop " + Charactor->name);
  // After an accepted drop the mouth stays open for another 0.2 seconds, whereas a refused one
  // closes it at once. It is looked up again when the timer fires, since it may no longer exist.
  DelayMethod(0.2f, [this] {
    if (auto* mo = _Mouth.get()) mo->Close();
  });
}

void CollectSceneCR::DigestionStart(eng::GameObject* Charactor) {
  if (auto* sc = _SC.get()) {
    sc->Bound();
    sc->Digestion();
  }
  if (auto* panel = _InformationPanel.get()) {
    // The panel and the Charactor's animation get the same speed, which keeps the progress display
    // in step with the digestion.
    panel->SetAnimatorSpeed(_IbukuroSpeed);
    panel->Show_Progress();
  }
  if (auto* a = Comp<CharactorAnimationCR>(Charactor)) {
    a->SetAnimatorSpeed(_IbukuroSpeed);
    a->Digestion();
  }
  // Blocks touches from here on, so the object cannot be pulled out while it is being digested.
  if (auto* g = Comp<GrapObject>(Charactor)) g->SetAllowTouch(false);
}

// The integer division makes the bonus rise in steps of 0.1 per ten combos: 27 gives 2, hence 1.2.
// Below ten it is exactly 1, and from 100 on it stays at 2.
float CollectSceneCR::ComboBonusFor(int total) {
  return std::min(1 + static_cast<float>(total / 10) / 10, 2.0f);
}

// One digested item can count twice in this sum, once for the chain and once for its kind.
float CollectSceneCR::GetComboBonus() const { return ComboBonusFor(_Combo_Chain + _Combo_Machine + _Combo_Human); }

// Order matters here: the chain grows first, then the bonus is fixed, the yield stored and shown,
// and the object destroyed last. A Charactor without CharactorValue_Mono is left untouched.
void CollectSceneCR::DigestionComplete(eng::GameObject* Charactor) {
  auto* mono = Comp<CharactorValue_Mono>(Charactor);
  if (!mono) return;
  DataController& dc = DataController::instance();
  if (auto* sc = _SC.get()) sc->Upgrade();
  // Frees the launcher only if this is the object grabbed last, so finishing an older one does not
  // release it while another is being carried.
  if (GrapedCharactor == Charactor)
    if (auto* l = _ThunderLauncher.get()) l->_AllowMoving = true;

  if (dc.AddToUnlockedCharactor(mono->_CharactorType)) {
    if (auto* sc = _SC.get()) sc->ItemGet();
    if (eng::GameObject* panel = _PrefabPanelCharactorUnlock.Instantiate(Canvas()))
      if (auto* u = panel->GetComponent<PanelCharactorUnlockCR>()) {
        u->UpdateCharactorInfo(mono->_CharactorType);
        u->Show();
      }
  }

  // Raised before the bonus is computed, so this item counts towards its own bonus. The machine
  // and human counters rise further down and affect only the next item.
  ++_Combo_Chain;
  TextCombo_Update_Common(_Combo_Chain, 3, TextComboCR::TextComboType::Chain);

  const float bonus = GetComboBonus();
  float parts = mono->Parts, meat = mono->Meat;
  // With chain 10 and machine 10 the bonus is 1.2, so 50 parts become 60 before _IbukuroRatio is
  // applied.
  if (bonus > 1) {
    parts = parts > 0 ? bonus * parts : 0;
    meat = meat > 0 ? bonus * meat : 0;
  }
  parts *= _IbukuroRatio;
  meat *= _IbukuroRatio;
  // With this upgrade all meat turns into parts at a tenth: 5 parts and 40 meat become 9 parts and
  // no meat. The meat branch below is then skipped, so neither the human combo nor the murder
  // counts grow.
  if (dc.Upgrade_Safty()) {
    parts = parts + meat * 0.1f;
    meat = 0;
  }
  dc.SetParts(dc.Parts() + parts);
  dc.AddToMeat(meat);
  if (auto* g = _Guage_Parts.get()) g->SetNowValue(dc.Parts());
  if (auto* g = _Guage_Meat.get()) g->SetNowValue(dc.Meat());

  // The flag limits the remark to one time for as long as it stays set, although the total may sit
  // at the limit for many digestions.
  if (!CommentPartsFullIsDone && dc.Parts() >= Constants::UpperLimit_Parts) {
    CommentPartsFullIsDone = true;
    Talk(TalkDataList::Get_CollectRemark_PartsFull());
  }
  if (!CommentMeatFullIsDone && dc.Meat() >= Constants::UpperLimit_Meat) {
    CommentMeatFullIsDone = true;
    Talk(TalkDataList::Get_CollectRemark_MeatFull());
  }

  // Parts and meat break each other's combo. An item yielding both passes through the two branches
  // in turn and ends with the human combo at 1 and the machine combo at 0.
  if (parts > 0) {
    if (auto* g = _Guage_Parts.get()) AppearTextValue(g->gameObject(), {0, 0}, static_cast<int>(parts));
    ++_Combo_Machine;
    TextCombo_Update_Common(_Combo_Machine, 3, TextComboCR::TextComboType::Maichine);
    _Combo_Human = 0;
    TextCombo_Disappear_Common(TextComboCR::TextComboType::Human);
  }
  if (meat > 0) {
    if (auto* g = _Guage_Meat.get()) AppearTextValue(g->gameObject(), {0, 0}, static_cast<int>(meat));
    ++_Combo_Human;
    TextCombo_Update_Common(_Combo_Human, 3, TextComboCR::TextComboType::Human);
    _Combo_Machine = 0;
    TextCombo_Disappear_Common(TextComboCR::TextComboType::Maichine);
    dc.SetMurderCount(dc.MurderCount() + 1);
    dc.SetTotalMurderCount(dc.TotalMurderCount() + 1);
    AppearMurderCount(dc.MurderCount());
    const std::string title = Constants::GetMurderName(dc.MurderCount());
    // MurderName holds the last title shown, so the banner and its sound come only when the count
    // reaches a new title.
    if (title != MurderName) {
      MurderName = title;
      if (eng::GameObject* banner = _PrefabMurderName.Instantiate(Canvas()))
        if (auto* t = LabelOf(banner)) t->SetText(CollectTexts::MurderName(dc.MurderCount(), title));
      if (auto* sc = _SC.get()) sc->ItemGet();
    }
  }
  // Runs after all counters have changed, so it shows the bonus for the next item. With chain 5
  // and machine going from 4 to 5, this item earned a factor of 1, but the text shows 1.1.
  TextComboBonus_Update();

  // Taken off the roster before it is destroyed, so that the thunder, gun and bomb loops no longer
  // find it.
  RemoveFromRoster(Charactor);
  if (auto* panel = _InformationPanel.get()) {
    panel->UpdatePanel(mono->CharactorName, parts, meat);
    panel->Show_Result();
  }
  eng::Log::Info("Digested " + Charactor->name + " Parts +" + CollectTexts::General(parts) + " Meat +" +
                 CollectTexts::General(meat));
  TutrialDigested();
  eng::GameObject::Destroy(Charactor);
}

// --- the door ---------------------------------------------------------------------------

void CollectSceneCR::SetDoorGauge() {
  // The gauge and the door's look are both set from the stored life, so it must be changed before
  // this is called.
  const float life = DataController::instance().DoorLife();
  if (auto* g = _Guage_Door.get()) g->SetNowValue(life);
  if (auto* d = Comp<DoorAnimationCR>(_Door.get())) d->ShowLife(life);
}

void CollectSceneCR::AttackToDoor(eng::GameObject* Charactor) {
  if (!IsAlive(Charactor)) return;
  auto* invincible = Comp<InvincibleCR>(_Door.get());
  if (invincible) {
    // Immunity is kept per attacker: one that has just struck is ignored while it lasts, but
    // another can still land a blow.
    if (invincible->IsInvincible(Charactor)) return;
    invincible->AddInvincibleCharactor(Charactor);
  }
  auto* door = Comp<DoorAnimationCR>(_Door.get());
  // A standing shield takes the blow first once the player owns one.
  if (door) door->Damage();

  auto* mono = Charactor->GetComponent<CharactorValue_Mono>();
  // Without a value component the kind falls to Count, which means the default push and an attack
  // of zero.
  const CharactorType kind = mono ? mono->_CharactorType : CharactorType::Count;
  if (auto* body = Charactor->GetComponent<eng::Rigidbody2D>()) {
    // The recoil depends on the attacker: most get the full push, the army and the crows a weaker
    // one, and the cyborg none, so it stays at the door.
    eng::Vec2 push{100, 30};
    if (kind == CharactorType::Human_Army)
      push = {70, 5};
    else if (kind == CharactorType::Human_Cyborg)
      push = {0, 0};
    else if (kind == CharactorType::Crow || kind == CharactorType::Crow_Black || kind == CharactorType::Crow_Red)
      push = {20, 5};
    if (push.x != 0 || push.y != 0) body->AddForce(push);
  }

  // This kind is used up by its own blow. It returns before the life is reduced, so the hit shows
  // effects but costs the door nothing here.
  if (kind == CharactorType::Human_Kamikaze) {
    if (auto* sc = _SC.get()) sc->Exprosion();
    FlashWhite();
    RemoveFromRoster(Charactor);
    eng::GameObject::Destroy(Charactor);
    if (door) door->Particle_YellowSpark();
    return;
  }

  if (auto* sc = _SC.get()) sc->Damage();
  if (door) door->Particle_YellowSpark();

  DataController& dc = DataController::instance();
  // During the tutorial the blow shows and sounds as usual, but the door's life is left alone.
  if (TutrialRunning()) return;
  const float attack = mono ? mono->Attack : 0;
  dc.SubtractDoorLife(attack);
  SetDoorGauge();
  eng::Log::Info("DoorLife = " + CollectTexts::General(dc.DoorLife()));
  // Checked before the remark, so a fatal blow leads straight to the ending without a damage
  // comment.
  if (dc.DoorLife() <= 0) {
    DoorDestroyed();
    return;
  }
  if (eng::Random::Range(0, 100) <= 35) Talk(TalkDataList::Get_CollectRemark_DoorDamage(dc.DoorLife()));
}

void CollectSceneCR::DoorDestroyed() {
  // Ignores further blows once the scene is being left.
  if (_leaving) return;
  DataController& dc = DataController::instance();
  dc.SetGameOvered(true);
  eng::Log::Info("Door Destroyed.");
  BackButton_Hide();
  Talk(TalkDataList::Get_CollectRemark_DoorBroken());
  DelayMethod(1, [this] {
    if (eng::GameObject* w = _PrefabWhiteOut.Instantiate(nullptr))
      if (auto* sr = w->GetComponentInChildren<eng::SpriteRenderer>()) sr->SetSortingLayerName("FlashUpside");
  });
  // The game-over flag is set at once but written only here, just before leaving, 0.8 seconds
  // after the white-out appears.
  DelayMethod(1.8f, [this] {
    DataController::instance().SaveGameInfo(true);
    LeaveScene();
  });
}

// --- the boss ---------------------------------------------------------------------------

void CollectSceneCR::Red_Aleart() { Flash(static_cast<int>(FColor::Red)); }

void CollectSceneCR::SE_Alert() {
  if (auto* sc = _SC.get()) sc->Alert();
}

void CollectSceneCR::TextWarningAppear() { _PrefabTextWarning.Instantiate(Canvas()); }

void CollectSceneCR::PanelBossInfo_Appear() {
  // Count means that no boss has been chosen, so there is nothing to describe.
  if (_NowBossType == CharactorType::Count) return;
  eng::GameObject* o = _PrefabPanelBossInfo.Instantiate(Canvas());
  if (auto* info = Comp<BossInfoController>(o)) {
    info->SoundCR_ = _SC.get();
    info->ShowCharactorInfo(_NowBossType);
  }
}

// Needs _NowBossType chosen beforehand and a prefab registered for it. Until _NowBoss is set here,
// thunder, gun and bomb have no boss to hit.
void CollectSceneCR::BossAppear() {
  if (_NowBossType == CharactorType::Count) return;
  auto it = _DicPrefabCharactors.find(_NowBossType);
  if (it == _DicPrefabCharactors.end()) {
    eng::Log::Warning("No template for " + ToString(_NowBossType));
    return;
  }
  eng::GameObject* boss = it->second.Instantiate(nullptr);
  if (!boss) return;
  if (auto* a = boss->GetComponent<CharactorAnimationCR>()) {
    a->_EventReceiver = gameObject();
    a->_SC = _SC.get();
  }
  if (auto* c = boss->GetComponent<CharactorCollisionCR>()) c->_EventReceiver = gameObject();
  _NowBoss = boss;
  BackButton_Hide();
  if (auto* sc = _SC.get()) sc->PlayBGM_Boss();
}

void CollectSceneCR::GuageBossLifeAppear() {
  // Any gauge left from an earlier boss is dismissed and both references cleared first, so a
  // failed creation cannot leave damage going to the old one.
  if (auto* h = Comp<HiddenController>(_GuageBossLifeObject.get())) h->Hide();
  _GuageBossLifeObject.reset();
  _GuageBossLife.reset();
  if (_NowBossType == CharactorType::Count) return;
  eng::GameObject* o = _PrefabGuageBossLife.Instantiate(Canvas());
  auto* g = Comp<GuageCR>(o);
  if (!g) return;
  // The maximum comes from the value table, not from the live object, so the gauge can be set up
  // before the boss itself appears.
  g->MAX_VALUE = CharactorValueList::GetCharactorValue(_NowBossType).HP;
  g->_EnableSound = true;
  g->_SC = _SC.get();
  _GuageBossLifeObject = o;
  _GuageBossLife = g;
}

// Fills the gauge to its maximum; GuageBossLifeAppear must have run first, otherwise nothing
// happens.
void CollectSceneCR::GuageBossLifeCharge() {
  if (auto* g = _GuageBossLife.get()) g->SetNowValue(g->MAX_VALUE);
}

void CollectSceneCR::EventStart_BossAppear_Robot() {
  if (auto* a = _Animator.get()) a->SetTrigger("BossAppear");
}

void CollectSceneCR::GearLaunched(eng::GameObject* Gear) {
  if (!Gear) return;
  // The size follows the current boss: big for Robot_Black, middle for Robot_Red, small for any
  // other type.
  const eng::Template& t = _NowBossType == CharactorType::Robot_Black ? _PrefabGear_Big
                           : _NowBossType == CharactorType::Robot_Red ? _PrefabGear_Middle
                                                                      : _PrefabGear_Small;
  eng::GameObject* o = t.Instantiate(nullptr);
  if (!o) return;
  const eng::Vec3 at = Gear->transform().position();
  o->transform().SetPosition({at.x, at.y, o->transform().localPosition.z});
  if (auto* a = o->GetComponent<CharactorAnimationCR>()) {
    a->_EventReceiver = gameObject();
    a->_SC = _SC.get();
  }
  if (auto* g = o->GetComponent<CharactorGrapCR>()) g->_EventReceiver = gameObject();
  if (auto* c = o->GetComponent<CharactorCollisionCR>()) c->_EventReceiver = gameObject();
}

// Can be called after any damage, since it acts only once: when HP is zero and the boss is still
// marked alive. It leaves _NowBoss set, so until DestroyedCharactor clears it, callers must test
// IsAlive as well.
void CollectSceneCR::BossDestroyCheck() {
  eng::GameObject* boss = _NowBoss.get();
  auto* mono = Comp<CharactorValue_Mono>(boss);
  auto* ai = Comp<AI_Base>(boss);
  if (!mono || !ai || mono->HP > 0 || !ai->Alive()) return;
  if (auto* a = boss->GetComponent<CharactorAnimationCR>()) a->Destroyed();
  ai->SetAlive(false);
  // The hide must come before the reset, because afterwards the object can no longer be reached
  // from here.
  if (auto* h = Comp<HiddenController>(_GuageBossLifeObject.get())) h->Hide();
  _GuageBossLifeObject.reset();
  _GuageBossLife.reset();
  DataController& dc = DataController::instance();
  dc.AddToPopularity(mono->Popularity());
  InitCharactorAppearVariables();
  const int level = Constants::GetPopularityLevel(dc.Popularity());
  PopularityNameCheck(level);
  _PopularityLevel = level;
  eng::Log::Info("Boss Destroyed.");
}

// --- texts ------------------------------------------------------------------------------

eng::Ref<eng::GameObject>& CollectSceneCR::ComboText(TextComboCR::TextComboType type) {
  // Returns the slot itself by reference, so TextCombo_Update_Common can store a newly created
  // text in it. Types other than the two named share the chain slot.
  switch (type) {
    case TextComboCR::TextComboType::Maichine: return _TextCombo_Machine;
    case TextComboCR::TextComboType::Human: return _TextCombo_Human;
    default: return _TextCombo_Chain;
  }
}

const eng::Template& CollectSceneCR::ComboTemplate(TextComboCR::TextComboType type) const {
  // Must map the types exactly as ComboText does, or a text would be built from one combo's prefab
  // and kept in another's slot.
  switch (type) {
    case TextComboCR::TextComboType::Maichine: return _PrefabCombo_Machine;
    case TextComboCR::TextComboType::Human: return _PrefabCombo_Human;
    default: return _PrefabCombo_Chain;
  }
}

void CollectSceneCR::TextCombo_Update_Common(int n, int limit, TextComboCR::TextComboType type) {
  // With the limit of 3 used by the callers, the first two combos stay silent and the third brings
  // up the text.
  if (n < limit) return;
  eng::Ref<eng::GameObject>& live = ComboText(type);
  auto* combo = Comp<TextComboCR>(live.get());
  // A missing or hidden text is replaced by a new one, while a visible one only has its number
  // changed.
  if (!combo || !combo->IsShowing()) {
    eng::GameObject* o = ComboTemplate(type).Instantiate(Canvas());
    live = o;
    combo = Comp<TextComboCR>(o);
    if (combo) combo->Show();
  }
  if (combo) combo->UpdateCombo(n);
}

void CollectSceneCR::TextCombo_Disappear_Common(TextComboCR::TextComboType type) {
  if (auto* sc = _SC.get()) sc->Miss();
  // The slot keeps pointing at the hidden text; the IsShowing test in TextCombo_Update_Common
  // decides whether it must be replaced.
  if (auto* combo = Comp<TextComboCR>(ComboText(type).get())) combo->Hide();
}

void CollectSceneCR::TextComboBonus_Update() {
  const float bonus = GetComboBonus();
  // A bonus of 1 leaves the text as it is; taking it away is the job of TextComboBonus_Disappear.
  if (bonus <= 1) return;
  eng::GameObject* o = _TextComboBonus.get();
  if (!o) return;
  if (auto* t = LabelOf(o)) t->SetText(CollectTexts::ComboBonus(bonus));
  o->SetActive(true);
}

void CollectSceneCR::TextComboBonus_Disappear() {
  if (auto* o = _TextComboBonus.get()) o->SetActive(false);
}

// The position is relative to Parent, so (0, 0) on a gauge sits at that gauge's origin. Callers
// cast to int, so a gain of 12.9 is shown as 12.
void CollectSceneCR::AppearTextValue(eng::GameObject* Parent, eng::Vec2 LocalPosition, int Value) {
  eng::GameObject* o = _PrefabTextValue.Instantiate(Parent);
  if (!o) return;
  o->transform().localPosition = {LocalPosition.x, LocalPosition.y, o->transform().localPosition.z};
  if (auto* v = o->GetComponent<TextValue_CollectSceneCR>()) v->SetNewValue(Value);
}

void CollectSceneCR::TextBossAppearCount_Update(int BossCount) {
  // Created on first need and then reused, so later calls only rewrite the number.
  if (!_TextBossAppearCount) _TextBossAppearCount = _PrefabTextBossCount.Instantiate(Canvas());
  if (auto* t = LabelOf(_TextBossAppearCount.get())) t->SetText(CollectTexts::BossCount(BossCount));
}

void CollectSceneCR::TextBossCount_Hide() {
  if (auto* h = Comp<HiddenController>(_TextBossAppearCount.get())) h->Hide();
  // Clearing the reference makes the next update build a new label and not write into the hidden
  // one.
  _TextBossAppearCount.reset();
}

void CollectSceneCR::TextPopurarity_Appear() {
  eng::GameObject* o = _PrefabTextPopurarity.Instantiate(Canvas());
  // Reads the popularity from DataController, so the points must be added before this is called.
  if (auto* t = LabelOf(o))
    t->SetText(CollectTexts::Popularity(Constants::GetPopularityLevel(DataController::instance().Popularity())));
}

void CollectSceneCR::ItemInformation_Appear(PresentType PType) {
  if (auto* sc = _SC.get()) sc->ItemGet();
  eng::GameObject* o = _PrefabItemInformation.Instantiate(Canvas());
  if (!o) return;
  if (auto* t = LabelOf(o)) t->SetText(CollectTexts::ItemFound(PType));
  if (auto* imgObj = o->FindDescendant("Image"))
    if (auto* img = imgObj->GetComponent<eng::Image>()) {
      img->sprite = eng::Sprites::Find(Constants::GetPresentItemFileName(PType));
      img->preserveAspect = true;
    }
}

void CollectSceneCR::AppearMurderCount(int n) {
  // The previous counter is removed first, so that two never overlap on the canvas.
  if (_MurderCount) eng::GameObject::Destroy(_MurderCount.get());
  _MurderCount = _PrefabMurderCount.Instantiate(Canvas());
  if (auto* t = LabelOf(_MurderCount.get())) t->SetText(CollectTexts::MurderCount(n));
  if (auto* h = Comp<HiddenController>(_MurderCount.get())) h->Show();
}

void CollectSceneCR::AppearTextNotice_Common(const eng::Template& PrefabText, eng::GameObject* Target) {
  // A hit point with no object assigned simply gets no notice.
  if (!Target) return;
  eng::GameObject* o = PrefabText.Instantiate(Canvas());
  if (!o) return;
  // The position is converted once, on creation, so this code does not make the notice follow a
  // moving target.
  const eng::Vec2 at = WorldToCanvas(Target->transform().position());
  o->transform().localPosition = {at.x, at.y, 0};
}
