/*
 * Gathers mouse, wheel and touch events from SDL or from injection in one queue and turns it into
 * per-frame state. HandleEvent and the Inject calls convert and append; Sample applies the events
 * in order of arrival until the press and release of one button, or the begin and end of one
 * touch, would meet in a frame, and leaves the rest for its next call. The getters read what the
 * last Sample left. That state lives in the current engine, while the window scale is shared by
 * the process.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
using Raw = InputState::Raw;
constexpr int kButtons = InputState::kButtons;

InputState& S() { return Engine::Current().input(); }

// The window's pixel scale belongs to the one window, not to an engine.
float g_windowScaleX = 1, g_windowScaleY = 1;

// Finds the small id of an SDL finger, or hands out the lowest free one when `assign` is set: with
// 0 and 1 down, lifting 0 lets the next finger be 0 again. -1 means the finger is unknown.
int SmallFingerId(SDL_FingerID f, bool assign) {
  auto& m = S().fingers;
  for (auto& [sdl, small] : m)
    if (sdl == f) return small;
  if (!assign) return -1;
  int id = 0;
  while (std::any_of(m.begin(), m.end(), [&](auto& p) { return p.second == id; })) ++id;
  m.push_back({f, id});
  return id;
}

void ReleaseFinger(SDL_FingerID f) {
  auto& m = S().fingers;
  m.erase(std::remove_if(m.begin(), m.end(), [&](auto& p) { return p.first == f; }), m.end());
}

Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

Vec2 WindowToScreen(int x, int y) {
  // SDL's y runs down from the top, so it is flipped after scaling: at scale 2 and height 1200, y
  // = 100 becomes 1000.
  return {x * g_windowScaleX, Screen::height() - y * g_windowScaleY};
}

}  // namespace

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vec3 Input::mousePosition() { return {S().mouse, 0}; }
Vec2 Input::mouseScrollDelta() { return S().wheel; }
void Input::InjectWheel(Vec2 d) { S().queue.push_back({Raw::Wheel, 0, d}); }
int Input::touchCount() { return int(S().touches.size()); }
const Touch& Input::GetTouch(int i) { return S().touches[size_t(i)]; }

void Input::HandleEvent(const SDL_Event& e) {
  auto& q = S().queue;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // touches are read as touches
      int b = ButtonIndex(e.button.button);
      if (b < 0) return;
      Vec2 p = WindowToScreen(e.button.x, e.button.y);
      // Sample ignores the position stored with a press or release, so a move has to bring the
      // pointer there first.
      q.push_back({Raw::MouseMove, 0, p});
      q.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Raw::MouseDown : Raw::MouseUp, b, p});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      q.push_back({Raw::MouseMove, 0, WindowToScreen(e.motion.x, e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports reversed amounts; undoing that here gives both settings the same
      // sign.
      float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      q.push_back({Raw::Wheel, 0, {e.wheel.preciseX * dir, e.wheel.preciseY * dir}});
      break;
    }
    case SDL_FINGERDOWN:
      // SDL gives finger positions as window fractions, so the window scale plays no part here.
      q.push_back({Raw::TouchDown, SmallFingerId(e.tfinger.fingerId, true),
                   FractionToScreen(e.tfinger.x, e.tfinger.y)});
      break;
    case SDL_FINGERMOTION: {
      int id = SmallFingerId(e.tfinger.fingerId, false);
      if (id >= 0) q.push_back({Raw::TouchMove, id, FractionToScreen(e.tfinger.x, e.tfinger.y)});
      break;
    }
    case SDL_FINGERUP: {
      int id = SmallFingerId(e.tfinger.fingerId, false);
      if (id < 0) return;
      // The small id is free from here on although its lift is still to be queued. A new finger
      // may take it at once; Sample then keeps the lift and the new begin in separate frames.
      ReleaseFinger(e.tfinger.fingerId);
      q.push_back({Raw::TouchUp, id, FractionToScreen(e.tfinger.x, e.tfinger.y)});
      break;
    }
    default:
      break;
  }
}

void Input::InjectPointerDown(Vec2 screen, int button) {
  auto& q = S().queue;
  q.push_back({Raw::MouseMove, 0, screen});
  q.push_back({Raw::MouseDown, button, screen});
}
void Input::InjectPointerMove(Vec2 screen) { S().queue.push_back({Raw::MouseMove, 0, screen}); }
void Input::InjectPointerUp(int button) { S().queue.push_back({Raw::MouseUp, button, {}}); }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 screen) {
  Raw::Kind k;
  switch (phase) {
    case TouchPhase::Began: k = Raw::TouchDown; break;
    case TouchPhase::Moved: k = Raw::TouchMove; break;
    case TouchPhase::Ended: k = Raw::TouchUp; break;
    case TouchPhase::Canceled: k = Raw::TouchCancel; break;
    default: return;
  }
  S().queue.push_back({k, fingerId, screen});
}

void Input::Sample() {
  auto& s = S();
  for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
  s.wheel = {};
  // Touches lifted last frame are gone; the others start as stationary.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) { return Lifted(t.phase); }),
                  s.touches.end());
  // touchStart[i] belongs to touches[i]. The two must grow together below, or a delta would be
  // taken from another finger's position.
  s.touchStart.clear();
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    s.touchStart.push_back(t.position);
  }

  bool changed[kButtons] = {};
  size_t used = 0;
  for (; used < s.queue.size(); ++used) {
    const Raw& r = s.queue[used];
    bool defer = false;
    switch (r.kind) {
      case Raw::MouseDown:
      case Raw::MouseUp: {
        // Injected button numbers are not checked before this point.
        if (r.id < 0 || r.id >= kButtons) break;
        bool press = r.kind == Raw::MouseDown;
        if (s.held[r.id] == press) break;  // no change
        // A second change of the same button waits: after a press in this batch, the release is
        // left for the next frame, so one frame shows the button held.
        if (changed[r.id]) { defer = true; break; }
        changed[r.id] = true;
        s.held[r.id] = press;
        (press ? s.down : s.up)[r.id] = true;
        break;
      }
      case Raw::MouseMove:
        s.mouse = r.pos;
        break;
      case Raw::Wheel:
        s.wheel += r.pos;
        break;
      case Raw::TouchDown: {
        Touch* t = FindTouch(r.id);
        if (t && Lifted(t->phase)) { defer = true; break; }  // lifted this frame: next frame
        if (t) {
          t->position = r.pos;
          // A finger that began in this frame keeps Began and just takes the new position, so a
          // move can't hide its begin.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
          break;
        }
        s.touches.push_back({r.id, r.pos, {}, TouchPhase::Began});
        s.touchStart.push_back(r.pos);
        break;
      }
      case Raw::TouchMove: {
        Touch* t = FindTouch(r.id);
        if (!t || Lifted(t->phase)) break;
        t->position = r.pos;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
      }
      case Raw::TouchUp:
      case Raw::TouchCancel: {
        Touch* t = FindTouch(r.id);
        if (!t || Lifted(t->phase)) break;
        // A touch has to show Began for one frame before it may end.
        if (t->phase == TouchPhase::Began) { defer = true; break; }
        t->position = r.pos;
        t->phase = r.kind == Raw::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
      }
    }
    // Stopping here, rather than skipping the event, keeps the order of what follows. `used` stays
    // on the deferred event, so the erase below leaves it queued: down, up, down of one button
    // takes three frames.
    if (defer) break;
  }
  s.queue.erase(s.queue.begin(), s.queue.begin() + long(used));

  for (size_t i = 0; i < s.touches.size(); ++i) {
    auto& t = s.touches[i];
    t.deltaPosition = t.phase == TouchPhase::Began ? Vec2{} : t.position - s.touchStart[i];
  }

  // The first touch also works the primary button.
  if (!s.touches.empty()) {
    const Touch& t = s.touches.front();
    s.mouse = t.position;
    // When the mouse already holds button 0 the touch doesn't take it over: primaryTouchHolds
    // stays false, and lifting the finger leaves the mouse's press alone.
    if (!Lifted(t.phase) && !s.held[0]) {
      s.held[0] = s.down[0] = true;
      s.primaryTouchHolds = true;
    } else if (Lifted(t.phase) && s.primaryTouchHolds) {
      s.held[0] = false;
      s.up[0] = true;
      s.primaryTouchHolds = false;
    }
  } else if (s.primaryTouchHolds) {
    s.held[0] = false;
    s.up[0] = true;
    s.primaryTouchHolds = false;
  }
}

// Drops queued events and finger ids too. The window scale is kept outside InputState and stays as
// it was.
void Input::Reset() { S() = InputState{}; }

void Input::SetWindowScale(float sx, float sy) {
  g_windowScaleX = sx;
  g_windowScaleY = sy;
}

Vec2 Input::FractionToScreen(float fx, float fy) {
  // With a height of 600, fy = 0.25 gives y = 450, measured from the bottom.
  return {fx * Screen::width(), (1 - fy) * Screen::height()};
}

}  // namespace eng
