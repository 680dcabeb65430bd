#pragma once
// The one reader of the player's finger. Whenever the engine reports a touch,
// touch 0 is used and the pointer is ignored; otherwise mouse button 0 and
// the pointer position. Everything in the game that follows the finger in
// the world asks AppUtil, so one rule decides between touch and pointer.
//
// Screen positions are the engine's: pixels, origin bottom left, z 0. The
// three stored positions live for the whole run and survive scene loads;
// only the operations below change them. Main thread only.
#include "engine/Math.h"
#include "services/TouchInfo.h"

namespace eng {
class Camera;
}

class AppUtil {
 public:
  /// Phase of the tracked finger or pointer.
  static TouchInfo GetTouch();
  /// Screen position of the finger or pointer; (0, 0, 0) when nothing is pressed.
  static eng::Vec3 GetTouchPosition();
  /// World position under the finger seen by `camera` (depth as returned by GetTouchPosition, 0).
  static eng::Vec3 GetTouchWorldPosition(const eng::Camera* camera);
  /// World position under the finger at world depth `targetZ`.
  static eng::Vec3 GetTouchWorldPosition(const eng::Camera* camera, float targetZ);
  /// Movement in screen pixels since the last call.
  static eng::Vec3 GetDeltaPosition_Screen();
  /// Movement in world units (main camera) since the last reading.
  static eng::Vec3 GetDeltaPosition_World();

  /// Last touch position read, screen pixels (z stays 0).
  static eng::Vec3 TouchPosition;
  /// Last pointer position read by GetTouchPosition or GetDeltaPosition_World;
  /// during a touch GetDeltaPosition_Screen writes the touch's movement into x and y.
  static eng::Vec3 PreviousPosition;
  /// Pointer position at the last GetDeltaPosition_Screen.
  static eng::Vec3 PreviousScreenPosition;
};
