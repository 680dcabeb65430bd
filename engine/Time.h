#pragma once
// The game clock. Frame time is real time (or the fixed frame time of a
// headless run) clamped to maximumDeltaTime and multiplied by timeScale.
// Physics and FixedUpdate run in whole steps of fixedDeltaTime.
namespace eng {

class Time {
 public:
  /// Scaled seconds of the current frame.
  static float deltaTime();
  /// Unscaled seconds of the current frame.
  static float unscaledDeltaTime();
  /// Scaled seconds since start (game time).
  static double time();
  /// Unscaled seconds since start.
  static double unscaledTime();
  /// Seconds of one fixed step (0.02).
  static float fixedDeltaTime();
  /// Multiplier of game time; 0 pauses, 10 is ten times faster.
  static float timeScale();
  static void SetTimeScale(float s);
  /// Number of frames run.
  static long frameCount();
  /// Target frames per second asked by the game (the app loop honours it).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace eng
