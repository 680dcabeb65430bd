#pragma once
// Phase of the finger (or pointer) AppUtil tracks. 0..4 equal the engine's
// touch phases, so a touch's phase passes through unchanged.
enum class TouchInfo : int {
  None = -1,       // nothing pressed
  Began = 0,       // pressed in this frame
  Moved = 1,       // held and moved (with a pointer: held)
  Stationary = 2,  // held without moving (touch only)
  Ended = 3,       // released in this frame
  Canceled = 4,    // the system took the touch away (touch only)
};
