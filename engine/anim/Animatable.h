#pragma once
// What an animation clip can key on a component besides the transform and
// the active state: its colour, its sprite and its fill amount. Sprite
// renderers, UI images and texts implement the parts that apply to them; the
// animator looks the interface up on the target object.
#include <string_view>

#include "engine/Math.h"

namespace eng {

class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  /// Keyed colour (tint) of the component.
  virtual void SetAnimColor(const Color& c) {}
  virtual Color GetAnimColor() const { return {}; }
  /// Keyed sprite, by sprite name ("atlas/Name" or a bare name the component resolves).
  virtual void SetAnimSprite(std::string_view spriteName) {}
  /// Keyed fill amount, 0..1.
  virtual void SetAnimFill(float amount) {}
  virtual float GetAnimFill() const { return 1; }
};

/// What a clip can key on a UI rectangle (anchored position and size delta,
/// reference pixels): "anchoredPosition" and "sizeDelta" curves. The UI's
/// rect component implements it; the animator looks it up on the target object.
class IAnimatableRect {
 public:
  virtual ~IAnimatableRect() = default;
  virtual Vec2 GetAnimAnchoredPosition() const { return {}; }
  virtual void SetAnimAnchoredPosition(Vec2 p) {}
  virtual Vec2 GetAnimSizeDelta() const { return {}; }
  virtual void SetAnimSizeDelta(Vec2 s) {}
};

}  // namespace eng
