/*
 * Builds a body out of separate region objects and records them in _DicRegions, at most one per
 * RegionType. The two Create methods choose position and status and hand them to PutRegion(),
 * which replaces the old object, sets drawing order and sprite, and records the new one. Showing,
 * hiding and the eye flash work only on what is recorded there, so regions have to be created
 * first.
 */
#include "main_scene/SheController.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {
// The regions of the developer operations: every region but the hair, which comes with the head.
constexpr RegionType kBodyRegions[] = {RegionType::Head,  RegionType::Body,  RegionType::R_Arm,
                                       RegionType::L_Arm, RegionType::R_Leg, RegionType::L_Leg};
}  // namespace

// The gaps in the drawing order matter, because PutRegion() draws a region's extra sprites one
// step below it: an arm at 12 has its glow at 11, still over the body at 10, and the head's glow
// at 14 stays over the limbs.
SheController::SheController()
    : _DicSortingLayer{{RegionType::Head, 15},  {RegionType::Body, 10},  {RegionType::Hair, 9},
                       {RegionType::R_Arm, 12}, {RegionType::L_Arm, 12}, {RegionType::R_Leg, 12},
                       {RegionType::L_Leg, 12}},
      _DicPoisitions{{RegionType::Head, {-0.074f, 0.176f, 0}},  {RegionType::Body, {0, 0, 0}},
                     {RegionType::Hair, {-0.004f, 0.112f, 0}},  {RegionType::R_Arm, {-0.126f, -0.028f, 0}},
                     {RegionType::L_Arm, {0.126f, -0.01f, 0}},  {RegionType::R_Leg, {-0.065f, -0.425f, 0}},
                     {RegionType::L_Leg, {0.065f, -0.425f, 0}}},
      _DicFileName_Flesh{{RegionType::Head, "She_Head_Flesh"},   {RegionType::Body, "She_Body_Flesh"},
                         {RegionType::Hair, "She_Hear_Flesh"},   {RegionType::R_Arm, "She_R_Arm_Flesh"},
                         {RegionType::L_Arm, "She_L_Arm_Flesh"}, {RegionType::R_Leg, "She_R_Leg_Flesh"},
                         {RegionType::L_Leg, "She_L_Leg_Flesh"}},
      _DicFileName_Machine{{RegionType::Head, "She_Head_Machine"},   {RegionType::Body, "She_Body_Machine"},
                           {RegionType::Hair, "She_Hear_Machine"},   {RegionType::R_Arm, "She_R_Arm_Machine"},
                           {RegionType::L_Arm, "She_L_Arm_Machine"}, {RegionType::R_Leg, "She_R_Leg_Machine"},
                           {RegionType::L_Leg, "She_L_Leg_Machine"}} {}

const std::string& SheController::FileName(RegionType RType, RegionStatus RStatus) const {
  // Static, so that the reference returned for a region missing from the table stays valid after
  // the call.
  static const std::string kNone;
  const auto& table = RStatus == RegionStatus::Machine ? _DicFileName_Machine : _DicFileName_Flesh;
  auto it = table.find(RType);
  return it == table.end() ? kNone : it->second;
}

void SheController::RemoveRegion(RegionType RType) {
  if (eng::Ref<eng::GameObject>* old = _DicRegions.Find(RType)) {
    if (*old) eng::GameObject::Destroy(old->get());
    _DicRegions.Remove(RType);
  }
}

void SheController::PutRegion(RegionType RType, RegionStatus RStatus, eng::Vec3 localPosition, bool transparent) {
  // Removed before the new object is made: if the template yields nothing, the region is absent
  // rather than left in its old form. A replaced region also counts as newly added, which moves it
  // to the end of the order Show_TimeLag() follows.
  RemoveRegion(RType);
  eng::GameObject* region = _PrefabRegion.Instantiate(gameObject());
  if (!region) return;
  if (auto* sr = region->GetComponent<eng::SpriteRenderer>()) {
    auto order = _DicSortingLayer.find(RType);
    if (order != _DicSortingLayer.end()) sr->sortingOrder = order->second;
    // The template's other sprites (the glow of its show animation) draw just behind it.
    std::vector<eng::SpriteRenderer*> all;
    region->GetComponentsInChildren<eng::SpriteRenderer>(all, true);
    for (auto* other : all)
      if (other != sr) other->sortingOrder = sr->sortingOrder - 1;
    const std::string& name = FileName(RType, RStatus);
    if (_SpriteAtras) sr->sprite = _SpriteAtras->GetSprite(name);
    else sr->SetSprite(name);
    // Its show animation brings it into view.
    if (transparent) sr->color = eng::Color{0, 0, 0, 0};
  }
  // Done outside the sprite branch, so a template without a sprite renderer is still placed and
  // recorded.
  region->transform().localPosition = localPosition;
  _DicRegions.Set(RType, eng::Ref<eng::GameObject>(region));
}

void SheController::CreateRegion(RegionType RType, RegionStatus RStatus) {
  auto pos = _DicPoisitions.find(RType);
  // A region missing from the position table lands at the origin of the body object.
  PutRegion(RType, RStatus, pos == _DicPoisitions.end() ? eng::Vec3{} : pos->second, true);
  // The assembled body always wears her own hair.
  if (RType == RegionType::Head) PutRegion(RegionType::Hair, RegionStatus::Flesh, _DicPoisitions[RegionType::Hair], true);
}

void SheController::CreateRegion_Center(RegionType RType, RegionStatus RStatus) {
  // Unlike in CreateRegion(), the sprite keeps the color its template gave it.
  PutRegion(RType, RStatus, eng::Vec3{}, false);
  // The hair needs its own offset here because the head sits at the origin. On the assembled body
  // it lies 0.070 in x (-0.004 + 0.074) and -0.064 in y (0.112 - 0.176) from the head.
  if (RType == RegionType::Head) PutRegion(RegionType::Hair, RStatus, kCenterHairPosition, false);
}

void SheController::ShowRegion(RegionType RType) {
  const eng::Ref<eng::GameObject>* region = _DicRegions.Find(RType);
  if (!region || !*region) return;
  if (auto* h = (*region)->GetComponent<HiddenController>()) h->Show();
}

void SheController::Show() {
  for (auto& [type, region] : _DicRegions)
    if (region)
      if (auto* h = region->GetComponent<HiddenController>()) h->Show();
}

void SheController::Hide() {
  for (auto& [type, region] : _DicRegions)
    if (region)
      if (auto* h = region->GetComponent<HiddenController>()) h->Hide();
}

void SheController::Show_TimeLag() {
  float d = 0;
  for (auto& [type, region] : _DicRegions) {
    // The hair takes no time slot of its own: with body, head, hair and right arm added in that
    // order, the body comes at 0 s, head and hair at 0.5 s, the arm at 1 s.
    if (type == RegionType::Hair) continue;
    // A plain copy, since capturing a structured binding in a lambda is not allowed before C++20.
    // Holding the type and not the object means ShowRegion() finds whatever is on display when the
    // delay ends.
    const RegionType t = type;
    DelayMethod(d, [this, t] {
      if (_SC) _SC->Generate();
      ShowRegion(t);
      if (t == RegionType::Head) ShowRegion(RegionType::Hair);
    });
    d += kTimeLag;
  }
}

void SheController::EyeFlash() {
  const eng::Ref<eng::GameObject>* head = _DicRegions.Find(RegionType::Head);
  if (!head || !*head) return;
  eng::GameObject* flash = _PrefabEyeFlash.Instantiate(head->get());
  if (!flash) return;
  flash->transform().localPosition = {};
  // Over the head it belongs to.
  auto* headSprite = (*head)->GetComponent<eng::SpriteRenderer>();
  // With the head at 15 the flash draws at 16, above the other regions too.
  if (auto* sr = flash->GetComponent<eng::SpriteRenderer>(); sr && headSprite) sr->sortingOrder = headSprite->sortingOrder + 1;
}

void SheController::Test_GenerateFlesh() {
  for (RegionType r : kBodyRegions) CreateRegion(r, RegionStatus::Flesh);
}

void SheController::Test_GenerateMachine() {
  for (RegionType r : kBodyRegions) CreateRegion(r, RegionStatus::Machine);
}

// The status is drawn separately for each region, so the result can mix both. The hair is not
// drawn: CreateRegion() gives it flesh even under a machine head.
void SheController::Test_GenerateFleshOrMachine() {
  for (RegionType r : kBodyRegions)
    CreateRegion(r, eng::Random::Range(0, 2) == 0 ? RegionStatus::Flesh : RegionStatus::Machine);
}
