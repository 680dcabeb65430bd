#pragma once
// SetCanvasBounds: keeps a full-screen UI rectangle over exactly the screen's
// safe area (clear of notches and rounded corners). The anchors are set from
// the safe area whenever it changes (rotation, resize) and left alone
// otherwise.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class RectTransform;
}

class SetCanvasBounds : public eng::Component {
 public:
  /// The rectangle to fit (its own RectTransform when not set).
  eng::Ref<eng::RectTransform> rectTransform;
  /// The safe area last applied, screen pixels.
  eng::Rect lastSafeArea{0, 0, 0, 0};

  void Awake() override;
  void Update() override { Refresh(); }

  /// Applies the safe area when it differs from the last one applied.
  void Refresh();
  /// The screen's safe area, pixels from the bottom left.
  eng::Rect GetSafeArea() const;
  /// Anchors the rectangle to `r` (screen pixels) and remembers it.
  void ApplySafeArea(const eng::Rect& r);
};
