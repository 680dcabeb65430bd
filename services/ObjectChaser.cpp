#include "services/ObjectChaser.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
// Canvas units the element sits down and to the left of the point.
constexpr float kOffset = 9;
}  // namespace

void ObjectChaser::Update() {
  eng::GameObject* target = _TargetObject.get();
  eng::GameObject* canvasObj = _Transform_Canvas.get();
  eng::Camera* cam = eng::Camera::main();
  if (!target || !canvasObj || !cam) return;

  // The target's local position, taken as a world point (its objects are scene roots).
  eng::Vec3 screen = cam->WorldToScreenPoint(target->transform().localPosition);
  eng::Vec2 p;
  if (auto* rt = canvasObj->GetComponent<eng::RectTransform>(); rt && rt->laidOut())
    p = rt->ScreenToLocal(screen.xy());
  else if (auto* canvas = canvasObj->GetComponent<eng::Canvas>())
    p = canvas->ScreenToCanvas(screen.xy());
  else
    return;

  // `p` is relative to the canvas rectangle's pivot; the element's position
  // is relative to its anchors' reference point in its parent.
  eng::Vec2 ref;
  auto* self = gameObject()->GetComponent<eng::RectTransform>();
  auto* parentRt = gameObject()->parent() ? gameObject()->parent()->GetComponent<eng::RectTransform>() : nullptr;
  if (self && parentRt && parentRt->laidOut()) {
    const eng::Rect& pr = parentRt->rect();
    ref = {pr.x + eng::Lerp(self->anchorMin.x, self->anchorMax.x, self->pivot.x) * pr.w,
           pr.y + eng::Lerp(self->anchorMin.y, self->anchorMax.y, self->pivot.y) * pr.h};
  }
  eng::Vec3& lp = transform().localPosition;
  lp = {p.x - kOffset - ref.x, p.y - kOffset - ref.y, lp.z};
}
