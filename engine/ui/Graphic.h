#pragma once
// Something the UI draws (an image or a text). The UI pass stores, on each
// graphic it reaches, where it is on screen, the clip in force, the alpha of
// its canvas groups and whether it takes hits, so drawing and hit tests need
// no second walk of the hierarchy.
#include "engine/Math.h"
#include "engine/anim/Animatable.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Painter;
class SpriteCache;
class RectTransform;

/// What a graphic needs to draw itself.
struct UIDrawContext {
  Painter& painter;
  SpriteCache& sprites;
  /// Screen pixels per canvas unit.
  float canvasScale;
};

class Graphic : public UIBehaviour, public IAnimatable {
 public:
  Kind kind() const override { return Kind::Graphic; }

  /// The graphic's colour (animation clips key it).
  Color color;
  /// Whether the graphic takes pointer hits (and so blocks what is below it).
  bool raycastTarget = true;
  /// Multiplied into the colour by a button's transition; not the graphic's own colour.
  Color tint;

  /// Draws with the state stored by the last UI pass.
  virtual void Draw(UIDrawContext& ctx) = 0;

  // IAnimatable
  void SetAnimColor(const Color& c) override { color = c; }
  Color GetAnimColor() const override { return color; }

  // State stored by the UI pass.
  struct Placement {
    Rect rect;           // own space, canvas units
    Affine toScreen;     // own space -> screen pixels
    Rect clip;           // screen pixels, when clipped
    bool clipped = false;
    float alpha = 1;     // product of the canvas groups above it
    bool blocks = true;  // canvas groups let hits through?
    float canvasScale = 1;
    long pass = -1;      // which pass placed it
  };
  const Placement& placement() const { return placement_; }
  Placement& mutablePlacement() { return placement_; }
  /// Colour to draw with: colour x tint x canvas-group alpha.
  Color FinalColor() const {
    Color c = color * tint;
    c.a *= placement_.alpha;
    return c;
  }
  /// Whether a screen point hits it (inside its rectangle and its clip).
  bool Hit(Vec2 screen) const;

 private:
  Placement placement_;
};

}  // namespace eng
