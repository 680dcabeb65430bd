/*
 * Scrolls content vertically inside a viewport by drag, wheel, inertia or a requested position.
 * These all end in MoveContent, which clamps the move to what Room allows and shifts the cached
 * screen rectangle along with the local position. Step then updates the velocity from the
 * content's movement or spends it as inertia. Screen y grows upwards here, so a rectangle's y is
 * its bottom edge.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
std::vector<ScrollRect*>& Registry() {
  static std::vector<ScrollRect*> v;
  return v;
}
}  // namespace

// The registry holds plain pointers without owning them, so the destructor has to take each one
// out again.
ScrollRect::ScrollRect() { Registry().push_back(this); }
ScrollRect::~ScrollRect() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<ScrollRect*>& ScrollRect::all() { return Registry(); }

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool ScrollRect::Bounds(Rect& c, Rect& v) const {
  RectTransform* ct = content.get();
  RectTransform* vp = Viewport();
  if (!ct || !vp || !ct->laidOut() || !vp->laidOut()) return false;
  c = ct->screenRect();
  v = vp->screenRect();
  return true;
}

void ScrollRect::Room(float& up, float& down) const {
  up = down = 0;
  Rect c, v;
  if (!Bounds(c, v)) return;
  float hidden = c.h - v.h;
  if (hidden <= 0) {
    // Pinned to the top: only moving back there is allowed.
    float toTop = (v.y + v.h) - (c.y + c.h);
    (toTop > 0 ? up : down) = std::fabs(toTop);
    return;
  }
  // Content bottom may rise to the view bottom; content top may sink to the view top.
  up = std::max(0.f, v.y - c.y);
  // Content from -100 to 400 in a view from 0 to 200 may move up 100 or down 200, together the 300
  // that are hidden.
  down = std::max(0.f, (c.y + c.h) - (v.y + v.h));
}

float ScrollRect::MoveContent(float dy) {
  RectTransform* ct = content.get();
  if (!ct || dy == 0) return 0;
  float up, down;
  Room(up, down);
  // Room gives no negative values, so the range is valid and contains 0.
  float applied = std::clamp(dy, -down, up);
  if (applied == 0) return 0;
  // The move is in screen pixels but the position in the parent's units: 30 pixels at scale 1.5
  // are 20 units.
  ct->transform().localPosition.y += applied / ct->parentScaleY();
  // Without this a second move before the next layout would be clamped against the old bounds.
  ct->ShiftCached({0, applied});
  return applied;
}

float ScrollRect::verticalNormalizedPosition() const {
  Rect c, v;
  // Before layout the answer is the position waiting to be applied, or the top if there is none.
  if (!Bounds(c, v)) return pending_ >= 0 ? pending_ : 1;
  float hidden = c.h - v.h;
  // Less than half a pixel hidden counts as the top, which also keeps the division away from zero.
  if (hidden <= 0.5f) return 1;
  return (v.y - c.y) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  t = Clamp01(t);
  velocity = 0;
  Rect c, v;
  if (!Bounds(c, v)) {
    pending_ = t;
    return;
  }
  pending_ = -1;
  float hidden = c.h - v.h;
  // With 300 hidden and the view's bottom at 0, t = 0.25 puts the content's bottom at -75. Content
  // that fits is aligned to the top whatever t is.
  float targetY = hidden > 0 ? v.y - t * hidden : (v.y + v.h) - c.h;
  MoveContent(targetY - c.y);
}

void ScrollRect::AfterLayout() {
  if (pending_ >= 0) {
    Rect c, v;
    // The setter clears the pending position, so it is applied once.
    if (Bounds(c, v)) SetVerticalNormalizedPosition(pending_);
  }
}

void ScrollRect::BeginDrag(Vec2 press) {
  if (!vertical || !content) return;
  dragging_ = true;
  velocity = 0;
  dragStartPointer_ = press;
  lastPointer_ = press;
  dragStartY_ = content->transform().localPosition.y;
  prevY_ = dragStartY_;
}

void ScrollRect::Drag(Vec2 p) {
  RectTransform* ct = content.get();
  if (!dragging_ || !ct) return;
  // Where the pointer says the content should be, then clamped.
  float wantY = dragStartY_ + (p.y - dragStartPointer_.y) / ct->parentScaleY();
  // Measured from the press, not from the previous event, so movement lost at an end does not add
  // up to a lasting offset from the hand.
  float dy = (wantY - ct->transform().localPosition.y) * ct->parentScaleY();
  // Only a real movement renews the time, which lets EndDrag notice a hand that has rested for
  // more than 0.05 seconds.
  if (!(p == lastPointer_) && Engine::Exists()) lastMove_ = Time::unscaledTime();
  lastPointer_ = p;
  MoveContent(dy);
}

void ScrollRect::EndDrag() {
  dragging_ = false;
  // A hand that stopped before letting go does not fling.
  if (Engine::Exists() && Time::unscaledTime() - lastMove_ > 0.05) velocity = 0;
}

void ScrollRect::Wheel(float steps) {
  RectTransform* ct = content.get();
  if (!vertical || !ct) return;
  velocity = 0;
  MoveContent(-steps * scrollSensitivity * ct->parentScaleY());
}

void ScrollRect::Step(float dt) {
  RectTransform* ct = content.get();
  if (!ct || dt <= 0) return;
  float y = ct->transform().localPosition.y;
  if (dragging_) {
    // Follow the hand's speed, smoothed over a few frames.
    float v = (y - prevY_) / dt;
    // The share of the new speed grows with the frame time: 20% at 0.02 seconds, all of it from
    // 0.1 seconds on.
    velocity = Lerp(velocity, v, std::min(1.f, dt * 10));
  } else if (inertia && velocity != 0) {
    // The power makes the slowdown independent of frame rate: two half-second steps leave as much
    // as one full second.
    velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity) < 1) velocity = 0;
    float want = velocity * dt * ct->parentScaleY();
    float got = MoveContent(want);
    if (std::fabs(got - want) > 1e-3f) velocity = 0;  // hit an end
  } else {
    velocity = 0;
  }
  // Keep the content inside its limits if the sizes changed under it.
  if (!dragging_) {
    float up, down;
    Room(up, down);
    Rect c, v;
    // Content that fits has one move open, back to the top, and Room reports it as either up or
    // down.
    if (Bounds(c, v) && c.h - v.h <= 0 && (up > 0 || down > 0)) MoveContent(up > 0 ? up : -down);
  }
  // Stored after the moves above, so the next drag speed covers only what happens between two
  // steps.
  prevY_ = ct->transform().localPosition.y;
}

}  // namespace eng
