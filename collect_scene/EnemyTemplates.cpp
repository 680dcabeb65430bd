/*
 * Turns two constant tables and two short lists into named builder functions held by the engine's
 * template registry. Register hands over one closure per template, and nothing is built until a
 * closure runs with a parent; BuildEnemy, BuildScrap or BuildPickUp then assembles a new object
 * from the shared helpers. The closures for enemies and scrap keep pointers into the tables, which
 * works because those have static storage. Code that asks for a template by name should get the
 * name from the same functions that Register uses.
 */
#include "collect_scene/EnemyTemplates.h"

#include <algorithm>
#include <string>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneEvents.h"
#include "collect_scene/CollectWidgets.h"
#include "data/CharactorValue_Mono.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "services/DestroySelfController.h"

using eng::GameObject;
using eng::Vec2;

namespace EnemyTemplates {

namespace {

using C = CharactorType;

// People stand with their feet on the floor (top at y -0.2), mice a little
// lower, bosses with their bottom on it; every ordinary kind comes from the
// right, just outside the view.
constexpr EnemyRow kEnemyRows[] = {
    {C::WirelessMouse, Rig::Mouse, "collect_scene/Enemy_WirelessMouse.controller.json", "Normal-01",
     {1.08f, -0.06f}, {0.22f, 0.15f}, {0, -0.03f}, 1, 0, 0.4f},
    {C::Human_Scavenger, Rig::Human, "collect_scene/Enemy_Human_Scavenger.controller.json", "Scavenger_Walk_01",
     {1.1f, 0.02f}, {0.2f, 0.36f}, {0, -0.02f}, 3, 2, 0},
    {C::Robot, Rig::RobotBoss, "collect_scene/Enemy_Robot.controller.json", "Robot_01",
     {0.42f, 0.4f}, {0.8f, 1.1f}, {0, 0}, 10, 0, 0.4f},
    {C::Gear, Rig::Gear, "collect_scene/Scrap.controller.json", "Gear_Small",
     {0, 0}, {0.16f, 0.16f}, {0, 0}, 0.5f, 0, 0.6f},
    {C::Gear_Middle, Rig::Gear, "collect_scene/Scrap.controller.json", "Gear_Middle",
     {0, 0}, {0.24f, 0.24f}, {0, 0}, 0.7f, 0, 0.6f},
    {C::Gear_Big, Rig::Gear, "collect_scene/Scrap.controller.json", "Gear_Big",
     {0, 0}, {0.34f, 0.34f}, {0, 0}, 1, 0, 0.6f},
};

// The scrap pieces of each worth (two drawings each).
struct ScrapRow {
  CharactorType kind;
  const char* sprites[2];
  Vec2 size;
};
constexpr ScrapRow kScrapRows[] = {
    {C::Destroyed_10, {"Destroyed_10_01", "Destroyed_10_02"}, {0.12f, 0.1f}},
    {C::Destroyed_100, {"Destroyed_100_01", "Destroyed_100_02"}, {0.18f, 0.14f}},
    {C::Destroyed_500, {"Destroyed_500_01", "Destroyed_500_02"}, {0.22f, 0.18f}},
    {C::Destroyed_1000, {"Destroyed_1000_01", "Destroyed_1000_02"}, {0.26f, 0.22f}},
};

// Returns the animator so that the caller can hand it to the component that drives it. Pick-ups
// drop the result.
eng::Animator* Animate(GameObject* o, const char* controller) {
  auto* a = o->AddComponent<eng::Animator>();
  a->SetController(eng::AnimationLibrary::LoadController(controller));
  return a;
}

// The picture sits on a child named "Sprite", apart from the root that carries the body and
// collider. BuildEnemy finds this child by name to attach the robot's eyes, so the name can't
// change alone.
eng::SpriteRenderer* SpriteChild(GameObject* o, const char* sprite, const char* layer) {
  auto* s = GameObject::Create("Sprite", o);
  auto* sr = s->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerName(layer);
  return sr;
}

// Rotation is frozen so that a character stays upright when it is hit or lands; a gear lifts the
// freeze afterwards.
eng::Rigidbody2D* Body(GameObject* o, const EnemyRow& r) {
  auto* body = o->AddComponent<eng::Rigidbody2D>();
  body->SetMass(r.mass);
  body->SetDrag(r.drag);
  body->SetConstraints(eng::FreezeRotation);
  return body;
}

void Box(GameObject* o, Vec2 size, Vec2 offset, float friction, bool trigger = false) {
  auto* box = o->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(offset);
  box->SetFriction(friction);
  box->SetIsTrigger(trigger);
}

// A hit zone of a boss: a child whose x and width decide where a strike lands.
HitPointChecker::Zone Zone(GameObject* boss, const char* name, float x, float width) {
  auto* z = GameObject::Create(name, boss);
  // The position is relative to the boss, so the zone travels with it. The width spans both sides
  // of this point, half to the left and half to the right.
  z->transform().localPosition = {x, 0, 0};
  HitPointChecker::Zone zone;
  zone.object = z;
  zone.width = width;
  return zone;
}

// Adds what every rig shares, then the parts of the row's own rig. The animator is made before the
// switch because each animation component below is given it.
GameObject* BuildEnemy(const EnemyRow& r, GameObject* parent) {
  auto* o = GameObject::Create(ToString(r.kind), parent);
  o->transform().localPosition = {r.spawn.x, r.spawn.y, 0};
  o->layer = LayerName::Default;
  SpriteChild(o, r.sprite, "Charactor");
  o->AddComponent<CharactorValue_Mono>(r.kind);
  auto* animator = Animate(o, r.controller);

  switch (r.rig) {
    case Rig::Mouse: {
      Body(o, r);
      Box(o, r.size, r.offset, r.friction);
      o->AddComponent<AI_WirelessMouse>();
      o->AddComponent<CharactorAnimationCR>()->_Animator = animator;
      o->AddComponent<CharactorCollisionCR>();
      o->AddComponent<CharactorGrapCR>();
      break;
    }
    case Rig::Human: {
      Body(o, r);
      Box(o, r.size, r.offset, r.friction);
      auto* ai = o->AddComponent<AI_Human>();
      auto* anim = o->AddComponent<CharactorAnimation_Human>();
      anim->_Animator = animator;
      // Linked by hand once both components exist, since the behaviour is added before the
      // animation it refers to.
      ai->CAH = anim;
      o->AddComponent<CharactorCollisionCR_Human>();
      o->AddComponent<CharactorGrapCR>();
      break;
    }
    case Rig::RobotBoss: {
      o->tag = "Boss";
      auto* body = Body(o, r);
      // A kinematic body isn't moved by gravity or collisions, so the boss stays where it spawns
      // until code moves it.
      body->SetBodyType(eng::RigidbodyType2D::Kinematic);
      // A trigger reports contact without pushing. The gear marker below lies inside this box, so
      // a solid box would shove a gear aside as it appears.
      Box(o, r.size, r.offset, r.friction, true);
      auto* anim = o->AddComponent<CharactorAnimation_Robot>();
      anim->_Animator = animator;
      // The gear comes out of the chest hatch.
      auto* marker = GameObject::Create("Gear", o);
      marker->transform().localPosition = {-0.12f, 0.02f, 0};
      anim->_Gear = marker;
      auto* ai = o->AddComponent<AI_Robot>();
      ai->_AnimationCR = anim;
      auto* hits = o->AddComponent<HitPointChecker>();
      // The three ranges overlap: measured from the boss they run from -0.09 to 0.07, from -0.27
      // to 0.03 and from -0.45 to 0.45. They are tested in this order, so a strike at 0 is heavy
      // while that zone is open and otherwise passes on to the next open one.
      hits->_HeavyDamagePoint = Zone(o, "HeavyDamagePoint", -0.01f, 0.16f);
      hits->_CancelPoint = Zone(o, "CancelPoint", -0.12f, 0.3f);
      hits->_NormalPoint = Zone(o, "NormalPoint", 0, 0.9f);
      // The eyes blink and glance about.
      auto* eyes = GameObject::Create("Eyes", o->FindPath("Sprite"));
      eyes->transform().localPosition = {-0.01f, 0.355f, 0};
      auto* esr = eyes->AddComponent<eng::SpriteRenderer>();
      esr->SetSprite("Robot_Eye_01");
      esr->SetSortingLayerName("Charactor");
      // Body and eyes share a sorting layer, so the higher order is what puts the eyes in front.
      esr->sortingOrder = 1;
      auto* eyeCr = eyes->AddComponent<RobotEyeCR>();
      // The eyes get an animator of their own, so they can blink whatever the body is playing.
      eyeCr->_Animator = Animate(eyes, "collect_scene/RobotEye.controller.json");
      break;
    }
    case Rig::Gear: {
      auto* body = Body(o, r);
      // Undoes the freeze set by Body; without this the gear would slide instead of roll.
      body->SetConstraints(eng::RigidbodyConstraintsNone);
      auto* circle = o->AddComponent<eng::CircleCollider2D>();
      // For a gear, size.x is the diameter: 0.16 gives a radius of 0.08. The row's size.y and
      // offset are not read for this rig.
      circle->SetRadius(r.size.x * 0.5f);
      circle->SetFriction(r.friction);
      circle->SetBounciness(0.2f);
      o->AddComponent<AI_Gear>();
      o->AddComponent<CharactorAnimation_Gear>()->_Animator = animator;
      o->AddComponent<CharactorGrapCR>();
      break;
    }
    // No row of kEnemyRows names this rig; scrap has its own table and is put together by
    // BuildScrap.
    case Rig::Scrap:
      break;
  }
  return o;
}

// The drawing is an index into the row's two sprites, so it must be 0 or 1. The collider has a
// minimum size: a piece of 0.12 by 0.1 gets a box of 0.2 by 0.16, while one of 0.26 by 0.22 keeps
// its own.
GameObject* BuildScrap(const ScrapRow& r, int drawing, GameObject* parent) {
  auto* o = GameObject::Create(ToString(r.kind), parent);
  // Scrap bursts out of the fallen boss and tumbles onto the floor.
  o->transform().localPosition = {eng::Random::Range(-0.2f, 0.5f), eng::Random::Range(0.3f, 0.8f), 0};
  SpriteChild(o, r.sprites[drawing], "Charactor");
  o->AddComponent<CharactorValue_Mono>(r.kind);
  auto* animator = Animate(o, "collect_scene/Scrap.controller.json");
  // Added directly and not through Body, which would freeze the rotation and stop the tumbling.
  auto* body = o->AddComponent<eng::Rigidbody2D>();
  body->SetMass(0.5f);
  // The sideways range leans left, away from the side the enemies come from, and the upward part
  // is at least 0.5, so each piece rises first.
  body->SetVelocity({eng::Random::Range(-0.8f, 0.4f), eng::Random::Range(0.5f, 2.0f)});
  // A thumb-sized target, however small the piece.
  Box(o, {std::max(r.size.x, 0.2f), std::max(r.size.y, 0.16f)}, {0, 0}, 0.6f);
  auto* ai = o->AddComponent<AI_Base>();
  // Scrap has no behaviour of its own. The plain AI_Base is there to carry the state, which starts
  // as not alive.
  ai->SetAlive(false);
  auto* anim = o->AddComponent<CharactorAnimationCR>();
  anim->_Animator = animator;
  o->AddComponent<CharactorCollisionCR>();
  o->AddComponent<CharactorGrapCR>();
  return o;
}

// A pick-up: it pops out where it was dropped and waits on the floor.
GameObject* BuildPickUp(const std::string& name, const char* sprite, float size, GameObject* parent) {
  auto* o = GameObject::Create(name, parent);
  // The bonus parts' mask, set in Register, selects this same layer; the two have to change
  // together.
  o->layer = LayerName::PickUp;
  auto* sr = SpriteChild(o, sprite, "Front");
  sr->sortingOrder = 5;
  auto* body = o->AddComponent<eng::Rigidbody2D>();
  body->SetMass(0.2f);
  body->SetConstraints(eng::FreezeRotation);
  body->SetVelocity({eng::Random::Range(-0.6f, 0.6f), eng::Random::Range(1.2f, 1.8f)});
  // The size is a diameter with a lower limit on the radius: a bonus part of 0.14 would get 0.07
  // and is raised to 0.1, while a present of 0.3 gets 0.15.
  auto* circle = o->AddComponent<eng::CircleCollider2D>();
  // A finger-sized target even for the small parts.
  circle->SetRadius(std::max(size * 0.5f, 0.1f));
  circle->SetFriction(0.8f);
  Animate(o, "collect_scene/PickUp.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

}  // namespace

std::string TemplateName(CharactorType kind) { return "CollectScene/Enemy/" + ToString(kind); }
std::string PresentTemplateName(PresentType type) { return "CollectScene/PresentItem/" + ToString(type); }

// The pointer leads into the static table, so it stays valid and must not be freed. Scrap kinds
// give null too, because their rows are in the other table.
const EnemyRow* Row(CharactorType kind) {
  for (const auto& r : kEnemyRows)
    if (r.kind == kind) return &r;
  return nullptr;
}

std::vector<std::string> Register() {
  std::vector<std::string> names;
  // Records each name as it registers it, so the returned list matches the registrations in number
  // and order.
  auto reg = [&names](const std::string& name, eng::Template::Builder b) {
    names.push_back(name);
    eng::Template::Register(name, std::move(b));
  };
  for (const auto& r : kEnemyRows) {
    // The loop variable is a reference, so this is the address of the table's own row and outlives
    // the loop.
    const EnemyRow* row = &r;
    reg(TemplateName(r.kind), [row](GameObject* p) { return BuildEnemy(*row, p); });
  }
  for (const auto& s : kScrapRows)
    for (int d = 0; d < 2; ++d) {
      const ScrapRow* row = &s;
      // Names count from 1 while the drawing index counts from 0: the template ending in "_1"
      // shows sprites[0].
      reg(TemplateName(s.kind) + "_" + std::to_string(d + 1),
                              [row, d](GameObject* p) { return BuildScrap(*row, d, p); });
    }
  const struct {
    BonusPartsType type;
    const char* name;
  } bonus[] = {{BonusPartsType::Red, "BonusParts_Red"},
               {BonusPartsType::Blue, "BonusParts_Blue"},
               {BonusPartsType::Yellow, "BonusParts_Yellow"}};
  for (const auto& b : bonus) {
    // The bonus array is gone once Register returns, so the closure copies the type and the name
    // pointer. The text is a string literal and stays valid.
    const BonusPartsType t = b.type;
    const char* name = b.name;
    reg(std::string("CollectScene/") + name, [t, name](GameObject* p) {
      GameObject* o = BuildPickUp(name, name, 0.14f, p);
      auto* cr = o->AddComponent<BonusPartsCR>();
      cr->_BType = t;
      cr->_Mask = 1 << LayerName::PickUp;
      return o;
    });
  }
  // Casting the index relies on the PresentType values running from 0 without gaps.
  for (int i = 0; i < EnumInfo<PresentType>::Size; ++i) {
    const auto t = static_cast<PresentType>(i);
    reg(PresentTemplateName(t), [t](GameObject* p) {
      // Held in a local so that the pointer passed to BuildPickUp stays valid for the whole call.
      const std::string sprite = Constants::GetPresentItemFileName(t);
      GameObject* o = BuildPickUp("PresentItem_" + ToString(t), sprite.c_str(), 0.3f, p);
      auto* cr = o->AddComponent<PresentItem_CollectSceneCR>();
      cr->PType = t;
      return o;
    });
  }
  return names;
}

}  // namespace EnemyTemplates
