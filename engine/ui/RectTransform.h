#pragma once
// The rectangle of a UI object, relative to its parent's rectangle:
//   anchors (fractions of the parent's rectangle) give a reference area,
//   sizeDelta is the size added to the anchors' span,
//   the pivot (fractions of the own rectangle) is the point placed at
//   anchoredPosition from the anchors' reference point and the point the
//   object rotates and scales about.
// The anchored position IS the transform's local position (x, y): animation
// clips keyed on position move UI objects, and localScale/localRotation
// scale and turn them about the pivot. Units are canvas units (reference
// pixels of the canvas's reference resolution).
//
// The UI pass computes the results below once per frame, and only recomputes
// an object whose inputs (or whose parent's rectangle) changed.
#include "engine/Math.h"
#include "engine/anim/Animatable.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectTransform : public UIBehaviour, public IAnimatableRect {
 public:
  Kind kind() const override { return Kind::RectTransform; }

  // IAnimatableRect
  Vec2 GetAnimAnchoredPosition() const override { return anchoredPosition(); }
  void SetAnimAnchoredPosition(Vec2 p) override { SetAnchoredPosition(p); }
  Vec2 GetAnimSizeDelta() const override { return sizeDelta; }
  void SetAnimSizeDelta(Vec2 s) override { sizeDelta = s; }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  /// Children are clipped to this rectangle (drawing and hits). Scroll views set it on their viewport.
  bool clipChildren = false;

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  /// Anchors, pivot and size in one call.
  void Set(Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 anchoredPos, Vec2 sizeDelta);
  /// Fills the parent (anchors 0..1, no offsets).
  void Stretch();

  // Results of the last layout pass.
  /// The rectangle in the object's own space (origin at the pivot), canvas units.
  const Rect& rect() const { return rect_; }
  /// Maps the own space to screen pixels.
  const Affine& localToScreen() const { return toScreen_; }
  /// Axis-aligned bounds on screen, pixels.
  const Rect& screenRect() const { return screenRect_; }
  /// Whether a layout pass has placed it.
  bool laidOut() const { return laidOut_; }
  /// The own-space point under a screen point.
  Vec2 ScreenToLocal(Vec2 screen) const { return toScreen_.Inverse().Apply(screen); }
  bool ContainsScreenPoint(Vec2 screen) const { return rect_.Contains(ScreenToLocal(screen)); }
  /// Screen pixels per canvas unit along y for the parent's space (scroll deltas).
  float parentScaleY() const { return parentScaleY_; }
  /// Changes each time the computed rectangle changes.
  unsigned version() const { return version_; }

  /// Computes rect and matrix from the parent's rectangle (in the parent's
  /// own space) and the parent's own-to-screen matrix. Used by the UI pass.
  void Compute(const Rect& parentRect, const Affine& parentToScreen);
  /// Moves the cached results by a screen offset (a scroll between passes).
  void ShiftCached(Vec2 screenDelta);

 private:
  struct Inputs {
    Rect parentRect;
    Affine parent;
    Vec2 aMin, aMax, pivot, size, pos, scale;
    float rot;
    bool operator==(const Inputs& o) const;
  };
  Inputs last_{};
  Rect rect_{};
  Affine toScreen_{};
  Rect screenRect_{};
  float parentScaleY_ = 1;
  bool laidOut_ = false;
  unsigned version_ = 0;
};

}  // namespace eng
