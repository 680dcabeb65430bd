/*
 * Follows one press from pointer down to pointer up, turns it into press, release and click
 * events, and derives the button's look from the same state. PointerUp does nothing unless a press
 * is held, so a release is never reported twice.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

bool Button::IsInteractable() const { return interactable && groupInteractable_ && isActiveAndEnabled(); }

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Button::PointerDown() {
  pressed_ = true;
  pointerInside_ = true;
  onPress.Invoke();
}

void Button::PointerUp(bool click) {
  if (!pressed_) return;
  pressed_ = false;
  pointerInside_ = false;
  onRelease.Invoke();
  // Checked after the release listeners have run, so a listener that disables the button also
  // cancels the click.
  if (click && IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  // A hidden button is let go of without a release or a click.
  pressed_ = false;
  pointerInside_ = false;
}

void Button::UpdateLook() {
  Graphic* g = Target();
  if (!g) return;
  bool on = IsInteractable();
  switch (transition) {
    case Transition::None:
      g->tint = {};
      break;
    case Transition::ColorTint:
      g->tint = !on ? disabledColor : IsPressed() ? pressedColor : normalColor;
      break;
    case Transition::SpriteSwap:
      g->tint = {};
      if (auto* img = dynamic_cast<Image*>(g))
        img->overrideSprite = !on ? disabledSprite : IsPressed() ? pressedSprite : nullptr;
      break;
  }
}

}  // namespace eng
