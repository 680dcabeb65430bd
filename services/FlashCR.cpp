/*
 * Covers a canvas with a colour by tinting an image and letting an animator move its alpha. One
 * timing table feeds a controller that the flashes from Create share. The Execute methods set the
 * colour, choose a clip through State and move the object to the front of the canvas. The clips of
 * the two flashes end with a cue that DestroySelfController answers, so such an object serves only
 * once.
 */
#include "services/FlashCR.h"

#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/DestroySelfController.h"

namespace {

constexpr const char* kState = "State";

// The three animations: which State value plays them, how the colour's alpha
// moves, and whether the flash removes itself at the end.
struct FlashTiming {
  const char* name;
  int state;
  float seconds;
  float fromAlpha, toAlpha;
  eng::Interp interp;
  bool destroyAtEnd;
};
constexpr FlashTiming kTimings[] = {
    {"Flash", 1, 0.35f, 1, 0, eng::Interp::EaseOut, true},
    {"Flash_Slowly", 2, 1.5f, 1, 0, eng::Interp::EaseIn, true},
    {"FadeIn", 3, 1.0f, 0, 1, eng::Interp::EaseInOut, false},
};

}  // namespace

std::shared_ptr<const eng::AnimatorController> FlashCR::Controller() {
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    eng::ControllerBuilder b("Flash");
    b.Int(kState);
    // Idle holds alpha at 0, so a new flash stays invisible until State picks one of the clips.
    auto idle = std::make_shared<eng::AnimationClip>("Flash_Idle", 0);
    idle->Curve("", eng::AnimProperty::ColorA).Key(0, 0.0f);
    b.State("Idle", idle);
    for (const FlashTiming& t : kTimings) {
      auto clip = std::make_shared<eng::AnimationClip>(t.name, t.seconds);
      clip->Curve("", eng::AnimProperty::ColorA).Key(0, t.fromAlpha, t.interp).Key(t.seconds, t.toAlpha);
      // The cue sits on the clip's last moment, when alpha has reached 0, so the removal itself
      // cannot be seen.
      if (t.destroyAtEnd) clip->Event(t.seconds, "DestroySelf");
      b.State(t.name, clip);
    }
    // State keeps its value while a clip plays, so its condition stays true; without
    // CanTransitionToSelf(false) the clip could restart over and over.
    for (const FlashTiming& t : kTimings)
      b.AnyTransition(t.name).When(kState, eng::ConditionOp::Equals, static_cast<float>(t.state)).CanTransitionToSelf(false);
    return b.Build();
  }();
  return controller;
}

FlashCR::FlashCR() {
  _DicColor = {
      {FColor::White, {1, 1, 1, 1}},
      {FColor::Red, {1, 0, 0, 1}},
      {FColor::Black, {0, 0, 0, 1}},
  };
}

void FlashCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void FlashCR::Execute(FColor TargetColor, eng::GameObject* TargetCanvas, int state) {
  // Only red, green and blue last from this colour, since the clip drives alpha. A colour missing
  // from the map would be inserted with a default value by operator[].
  if (auto* image = gameObject()->GetComponent<eng::Image>()) image->color = _DicColor[TargetColor];
  if (eng::Animator* animator = _Animator.get()) animator->SetInteger(kState, state);
  // Keeps its layout relative to the new parent: a full-screen flash fills the canvas it joins.
  if (TargetCanvas) gameObject()->SetParent(TargetCanvas, false);
  gameObject()->SetAsLastSibling();
}

void FlashCR::ExecuteFlash(FColor TargetColor, eng::GameObject* TargetCanvas) { Execute(TargetColor, TargetCanvas, 1); }
void FlashCR::ExecuteFlash_Slowly(FColor TargetColor, eng::GameObject* TargetCanvas) {
  Execute(TargetColor, TargetCanvas, 2);
}
void FlashCR::ExecuteFlash_FadeIn(FColor TargetColor, eng::GameObject* TargetCanvas) {
  Execute(TargetColor, TargetCanvas, 3);
}

eng::GameObject* FlashCR::Create(eng::GameObject* parent) {
  eng::GameObject* obj = eng::GameObject::Create("Flash", parent);
  obj->AddComponent<eng::RectTransform>()->Stretch();
  auto* image = obj->AddComponent<eng::Image>();
  image->color = {1, 1, 1, 0};
  // A flash never eats a tap meant for the buttons under it.
  image->raycastTarget = false;
  auto* animator = obj->AddComponent<eng::Animator>(Controller());
  obj->AddComponent<DestroySelfController>();
  // The animator is added before this component, so Awake can also find it on the object if it
  // runs before this assignment.
  obj->AddComponent<FlashCR>()->_Animator = animator;
  return obj;
}

eng::Template FlashCR::Template() { return eng::Template("Flash", &FlashCR::Create); }
