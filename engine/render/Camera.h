#pragma once
// An orthographic camera looking down -z at the xy plane. Its transform's
// position is the centre of the view; orthographicSize is half the height of
// the view in world units (6.4 shows 1280 reference pixels). The main camera
// (tagged "MainCamera", else the first enabled one) draws the world.
//
// Screen points: pixels, origin bottom left, y up; z is the distance in
// front of the camera (world z minus the camera's z), as phone engines do.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

struct RenderRegistry;

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// Half the view height, world units.
  float orthographicSize = 6.4f;
  /// Colour the frame is cleared with.
  Color backgroundColor = Color::Hex(0x141a2e);
  /// Offset added to the view position (world units); Shake() drives it,
  /// game code may set it directly.
  Vec2 shakeOffset;

  /// The camera that draws the world (of the current engine), or null.
  static Camera* main();
  /// The current engine's cameras.
  static const std::vector<Camera*>& all();

  /// Screen pixels per world unit at the current screen height.
  float PixelsPerUnit() const;
  /// Centre of the view in world space (shake included).
  Vec3 ViewCenter() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// The world rectangle the camera sees.
  Rect WorldView() const;

  /// Shakes the view: a decaying wobble of `amplitude` world units over `duration`
  /// seconds of game time. A new shake replaces one under way.
  void Shake(float amplitude, float duration);
  bool IsShaking() const { return shakeLeft_ > 0; }

  void Update() override;

 private:
  float shakeAmplitude_ = 0, shakeDuration_ = 0, shakeLeft_ = 0;
  RenderRegistry* registry_;
};

}  // namespace eng
