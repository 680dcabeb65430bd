/*
 * Turns the screen's safe area from pixels into anchor fractions, checking each frame but writing
 * only after a change.
 */
#include "services/SetCanvasBounds.h"

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void SetCanvasBounds::Awake() {
  if (!rectTransform) rectTransform = gameObject()->GetComponent<eng::RectTransform>();
}

eng::Rect SetCanvasBounds::GetSafeArea() const { return eng::Screen::safeArea(); }

void SetCanvasBounds::Refresh() {
  eng::Rect safeArea = GetSafeArea();
  if (safeArea != lastSafeArea) ApplySafeArea(safeArea);
}

void SetCanvasBounds::ApplySafeArea(const eng::Rect& r) {
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // No screen yet: nothing to fit to; tried again next frame.
  if (w <= 0 || h <= 0) return;
  // Remembered only once the screen has a size; any earlier, Refresh would see no change and not
  // try again.
  lastSafeArea = r;
  eng::RectTransform* rt = rectTransform.get();
  if (!rt) return;
  // On a screen 2000 high, an area from y 100 with height 1800 gives anchors 0.05 and 0.95.
  rt->anchorMin = {r.x / w, r.y / h};
  rt->anchorMax = {(r.x + r.w) / w, (r.y + r.h) / h};
}
