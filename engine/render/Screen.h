#pragma once
// The size of the frame in pixels and its safe area. The display sets the
// size when it opens or the window is resized; without a display (logic
// tests) it can be set directly. Coordinates: pixels, origin bottom left, y up.
#include "engine/Math.h"

namespace eng {

class Screen {
 public:
  static int width();
  static int height();
  /// Sets the frame size (the display does this; tests may too).
  static void SetSize(int w, int h);

  /// The part of the screen not covered by notches or rounded corners, in
  /// screen pixels. Defaults to the full screen until one is set.
  static Rect safeArea();
  /// Sets the safe area (the app or the driver knows the device's).
  static void SetSafeArea(const Rect& r);
  /// Back to "the full screen".
  static void ClearSafeArea();
};

}  // namespace eng
