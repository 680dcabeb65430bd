/*
 * Turns anchors, pivot, size and the object's local transform into a rectangle, a matrix to the
 * screen and screen bounds. Compute keeps these results until an input changes, and needs the
 * parent's results first. ShiftCached moves them between passes and makes the next Compute run in
 * full.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Draw.h"

namespace eng {

bool RectTransform::Inputs::operator==(const Inputs& o) const {
  const Affine &p = parent, &q = o.parent;
  return parentRect == o.parentRect && p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx &&
         p.ty == q.ty && aMin == o.aMin && aMax == o.aMax && pivot == o.pivot && size == o.size && pos == o.pos &&
         scale == o.scale && rot == o.rot;
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  // Only x and y are written, so the local z survives.
  auto& lp = transform().localPosition;
  lp.x = p.x;
  lp.y = p.y;
}

void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 pv, Vec2 pos, Vec2 size) {
  anchorMin = aMin;
  anchorMax = aMax;
  pivot = pv;
  sizeDelta = size;
  SetAnchoredPosition(pos);
}

void RectTransform::Stretch() { Set({0, 0}, {1, 1}, pivot, {0, 0}, {0, 0}); }

void RectTransform::Compute(const Rect& pr, const Affine& parent) {
  const Transform& t = transform();
  Inputs in{pr,        parent,        anchorMin, anchorMax, pivot, sizeDelta, t.localPosition.xy(),
            t.localScale.xy(), t.localRotation};
  if (laidOut_ && in == last_) return;
  last_ = in;
  Vec2 amin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
  Vec2 amax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
  // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380; equal anchors give
  // sizeDelta itself.
  Vec2 size{amax.x - amin.x + sizeDelta.x, amax.y - amin.y + sizeDelta.y};
  Vec2 ref{Lerp(amin.x, amax.x, pivot.x), Lerp(amin.y, amax.y, pivot.y)};
  Vec2 pivotPos = ref + in.pos;
  // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  toScreen_ = parent * Affine::TRS(pivotPos, in.rot, in.scale);
  screenRect_ = MapBounds(rect_, toScreen_);
  parentScaleY_ = std::sqrt(parent.c * parent.c + parent.d * parent.d);
  // Scrolling divides by this scale, so a parent flattened to nothing must not leave a zero.
  if (parentScaleY_ <= 0) parentScaleY_ = 1;
  laidOut_ = true;
  ++version_;
}

void RectTransform::ShiftCached(Vec2 d) {
  toScreen_.tx += d.x;
  toScreen_.ty += d.y;
  screenRect_.x += d.x;
  screenRect_.y += d.y;
  // NaN equals nothing, not even itself, so the comparison in Compute is bound to fail.
  last_.rot = std::nanf("");  // the next pass recomputes whatever the inputs are
}

}  // namespace eng
