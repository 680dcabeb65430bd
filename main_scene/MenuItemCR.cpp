/*
 * Slides a menu entry by firing animator triggers and switches its buttons on or off as a group.
 * An animator set beforehand is kept; otherwise Awake() takes the one on the same object. Without
 * one, the slides do nothing.
 */
#include "main_scene/MenuItemCR.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

void MenuItemCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void MenuItemCR::Fire(const char* trigger) {
  if (_Animator) _Animator->SetTrigger(trigger);
}

void MenuItemCR::Animation_Right() { Fire(StringAnimator_Right); }
void MenuItemCR::Animation_Left() { Fire(StringAniamtor_Left); }
void MenuItemCR::Animation_Up() { Fire(StringAnimator_Up); }

void MenuItemCR::SetButtons(bool interactable) {
  std::vector<eng::Button*> buttons;
  gameObject()->GetComponentsInChildren(buttons, true);
  for (auto* b : buttons) b->interactable = interactable;
}

void MenuItemCR::DisableAllButtons() { SetButtons(false); }
void MenuItemCR::EnableAllButtons() { SetButtons(true); }
