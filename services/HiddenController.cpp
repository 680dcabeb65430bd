/*
 * Keeps a shown flag and mirrors it into a boolean of the animator, which is looked up on the same
 * object when none was set. Without an animator only the flag changes, and SwitchShowing goes by
 * that flag.
 */
#include "services/HiddenController.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void HiddenController::Awake() { GetAnimator(); }

void HiddenController::SetAnimator(eng::Animator* animator) { _Animator = animator; }

eng::Animator* HiddenController::GetAnimator() {
  if (!_Animator && gameObject()) _Animator = gameObject()->GetComponent<eng::Animator>();
  return _Animator.get();
}

void HiddenController::Show() {
  _IsShowing = true;
  if (auto* a = GetAnimator()) a->SetBool(Key_ShowState, true);
}

void HiddenController::Hide() {
  _IsShowing = false;
  if (auto* a = GetAnimator()) a->SetBool(Key_ShowState, false);
}

void HiddenController::SwitchShowing() {
  if (_IsShowing) Hide();
  else Show();
}
