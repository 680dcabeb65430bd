#pragma once
// The input state of one engine (internal to the input module; game code
// reads it through eng::Input). Each engine owns one, so a fresh engine
// starts with no queued events, no held buttons and no touches.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace eng {

struct InputState {
  struct Raw {
    enum Kind { MouseDown, MouseUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel } kind;
    int id;  // button or finger id
    Vec2 pos;
  };
  static constexpr int kButtons = 3;

  std::vector<Raw> queue;
  bool held[kButtons] = {};
  bool down[kButtons] = {};
  bool up[kButtons] = {};
  Vec2 mouse;
  Vec2 wheel;
  std::vector<Touch> touches;
  std::vector<Vec2> touchStart;    // position of each touch at the start of the frame
  bool primaryTouchHolds = false;  // button 0 is held because of the first touch
  // SDL finger ids -> small ids, assigned when the finger goes down
  std::vector<std::pair<int64_t, int>> fingers;
};

}  // namespace eng
