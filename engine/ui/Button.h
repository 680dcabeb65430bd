#pragma once
// A pressable UI element. The topmost raycast-target graphic under the
// pointer takes a press; the press goes to the nearest Button on that
// graphic's object or its parents. onPress fires when the pointer goes down
// on it, onRelease when that pointer goes up (anywhere) or a drag of an
// enclosing scroll view takes the pointer over, onClick when it goes up over
// the same button without having dragged. A button that is not interactable
// (itself or through a CanvasGroup) still takes the press (it is in the way)
// but does nothing, and looks dimmed.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Graphic;
struct Sprite;

class Button : public UIBehaviour {
 public:
  Kind kind() const override { return Kind::Button; }
  enum class Transition { None, ColorTint, SpriteSwap };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The graphic the transition changes; null uses the graphic on the button's own object.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Sprite swap: shown while pressed / while not interactable (null keeps the sprite).
  Sprite* pressedSprite = nullptr;
  Sprite* disabledSprite = nullptr;

  UIEvent onClick;
  UIEvent onPress;
  UIEvent onRelease;

  /// Interactable, enabled, active, and not locked by a CanvasGroup (as of the last UI pass).
  bool IsInteractable() const;
  /// Held by a pointer that is over it.
  bool IsPressed() const { return pressed_ && pointerInside_; }

  // Used by the UI pass and the pointer handling.
  void SetGroupInteractable(bool on) { groupInteractable_ = on; }
  void PointerDown();
  void PointerUp(bool click);
  void SetPointerInside(bool inside) { pointerInside_ = inside; }
  bool held() const { return pressed_; }
  /// Applies the transition to the target graphic.
  void UpdateLook();

  void OnDisable() override;

 private:
  Graphic* Target() const;
  bool groupInteractable_ = true;
  bool pressed_ = false;
  bool pointerInside_ = false;
};

}  // namespace eng
