#pragma once
// Pointer and touch input, sampled once per frame.
//
// Screen coordinates are pixels of the window with the origin at the bottom
// left and y upwards, like world coordinates (so world<->screen conversions
// and UI anchors need no flips). Events arrive from two sources that take the
// same path: the app forwards SDL events (HandleEvent), the script driver and
// tests inject them (Inject*). Both only queue raw events; Sample(), run in
// the Input stage of each frame, turns the queue into this frame's state:
// "down this frame", "held", "up this frame", and the touch list with phases.
//
// A press and a release of the same button (or the begin and end of the same
// touch) are never merged into one frame: the later event waits for the next
// frame, so a quick tap is still seen as down, then up.
//
// The state belongs to the current engine (each engine owns its own), so a
// test's fresh engine sees no input left over from an earlier one.
//
// Touches also drive mouse button 0 and the mouse position through the first
// touch (the one that began earliest), the way phone engines let pointer code
// run on a touch screen; SDL's own touch-to-mouse events are ignored so that
// one touch is not counted twice.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

union SDL_Event;

namespace eng {

/// Phase of a touch; values are fixed (game code stores and compares them).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  /// Small id of the finger, stable while it touches (0, 1, ...).
  int fingerId = 0;
  /// Screen pixels, origin bottom left.
  Vec2 position;
  /// Movement since the previous frame, screen pixels.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  /// Mouse buttons: 0 primary, 1 secondary, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pointer position in screen pixels (z is 0).
  static Vec3 mousePosition();

  /// Wheel movement of this frame (y > 0: away from the user, which scrolls up).
  static Vec2 mouseScrollDelta();
  /// Injected wheel movement.
  static void InjectWheel(Vec2 delta);

  /// Touches of this frame, including those that ended in it.
  static int touchCount();
  /// Touch i (0 = the earliest); i must be below touchCount().
  static const Touch& GetTouch(int i);

  /// Queues an SDL event (mouse buttons/motion, finger events, window size).
  static void HandleEvent(const SDL_Event& e);

  /// Injected pointer input, screen pixels; the same path as real events.
  static void InjectPointerDown(Vec2 screen, int button = 0);
  static void InjectPointerMove(Vec2 screen);
  static void InjectPointerUp(int button = 0);
  /// Injected touch input: Began adds the finger, Moved moves it, Ended and
  /// Canceled lift it. Stationary is not an event.
  static void InjectTouch(int fingerId, TouchPhase phase, Vec2 screen);

  /// Turns the queued events into this frame's state. The engine calls it
  /// once per frame, in its Input stage after the Input hooks.
  static void Sample();
  /// Forgets every event and all state of the current engine's input (a new
  /// engine starts clean without it).
  static void Reset();

  /// Scale from SDL window coordinates to screen pixels (high-DPI windows).
  static void SetWindowScale(float sx, float sy);
  /// Screen pixels of a point given in window fractions (x right, y down).
  static Vec2 FractionToScreen(float fx, float fy);
};

}  // namespace eng
