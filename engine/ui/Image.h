#pragma once
// A UI picture: a sprite (or, without one, a solid rectangle of its colour)
// drawn over its rectangle, whole, 9-sliced by the sprite's border, or
// filled to an amount horizontally, vertically or radially (gauges, timers).
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  /// The sprite; null draws a rectangle of the colour.
  Sprite* sprite = nullptr;
  /// Shown instead of `sprite` while set (a button's sprite swap).
  Sprite* overrideSprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  /// Keep the sprite's proportions inside the rectangle (Simple only).
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
  /// Sets the sprite by "atlas/Name" or a bare name (missing: logged once, nothing drawn).
  void SetSprite(std::string_view name);
  /// Sets sizeDelta of its RectTransform to the sprite's reference size.
  void SetNativeSize();
  Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }

  void Draw(UIDrawContext& ctx) override;

  // IAnimatable
  void SetAnimSprite(std::string_view name) override { SetSprite(name); }
  void SetAnimFill(float amount) override { SetFillAmount(amount); }
  float GetAnimFill() const override { return fillAmount_; }

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
