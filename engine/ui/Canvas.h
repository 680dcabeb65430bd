#pragma once
// A screen-space canvas drawn over the world. Its layout is in canvas units:
// the reference resolution scaled to the screen, matching its width (0), its
// height (1) or a blend between them (log-space, as phone UI scalers do).
// Canvases draw by sortingOrder, then creation; within a canvas, children
// draw after (over) their parents and later siblings over earlier ones.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

struct RenderRegistry;

class Canvas : public UIBehaviour {
 public:
  Canvas();
  ~Canvas() override;
  Kind kind() const override { return Kind::Canvas; }

  Vec2 referenceResolution{720, 1280};
  /// 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  /// Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  /// The canvas's rectangle in canvas units (origin at its centre).
  Rect rect() const;
  /// Own space (origin at the centre, canvas units) to screen pixels.
  Affine toScreen() const;
  /// A screen point in the canvas's own space.
  Vec2 ScreenToCanvas(Vec2 screen) const { return toScreen().Inverse().Apply(screen); }
  long serial() const { return serial_; }

  /// The current engine's canvases, in creation order.
  static const std::vector<Canvas*>& all();

 private:
  RenderRegistry* registry_;
  long serial_;
};

/// Alpha and interaction over a subtree (fades, locking a panel).
class CanvasGroup : public UIBehaviour {
 public:
  Kind kind() const override { return Kind::CanvasGroup; }
  float alpha = 1;
  /// Buttons below take presses.
  bool interactable = true;
  /// Graphics below take hits (false lets pointers through to what is behind).
  bool blocksRaycasts = true;
};

}  // namespace eng
