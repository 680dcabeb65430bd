/*
 * Stacks the active children that have a RectTransform from the top down. FitOwnHeight has to run
 * before the object is placed, because it changes the size, and Arrange afterwards, because it
 * reads the finished rectangle.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
template <class F>
void EachChild(const GameObject* o, F&& f) {
  for (auto& ch : o->children()) {
    if (!ch->activeSelf() || ch->IsDestroying()) continue;
    if (auto* rt = ch->GetComponent<RectTransform>()) f(*rt);
  }
}
}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
  float h = paddingTop + paddingBottom;
  int n = 0;
  EachChild(gameObject(), [&](RectTransform& rt) {
    h += rt.sizeDelta.y;
    ++n;
  });
  if (n > 1) h += spacing * float(n - 1);
  return h;
}

void VerticalLayoutGroup::FitOwnHeight(RectTransform& self, float parentHeight) const {
  if (!fitContentHeight) return;
  // The anchor span already gives part of the height, so it is taken off: a stack of 300 with
  // anchors 0 to 1 in a parent 200 high gets sizeDelta.y 100.
  self.sizeDelta.y = PreferredHeight() - (self.anchorMax.y - self.anchorMin.y) * parentHeight;
}

void VerticalLayoutGroup::Arrange(RectTransform& self) const {
  const Rect& r = self.rect();
  float inner = r.w - paddingLeft - paddingRight;
  float y = paddingTop;
  EachChild(gameObject(), [&](RectTransform& rt) {
    float h = rt.sizeDelta.y;
    float w = controlChildWidth ? inner : rt.sizeDelta.x;
    float x = paddingLeft;
    if (childAlignment == Align::Center) x += (inner - w) / 2;
    else if (childAlignment == Align::Right) x += inner - w;
    // Anchored at the top left corner of the group, placed by its pivot.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = {w, h};
    // y counts downwards here but upwards on the canvas, hence the minus.
    rt.SetAnchoredPosition({x + w * rt.pivot.x, -(y + h * (1 - rt.pivot.y))});
    y += h + spacing;
  });
}

}  // namespace eng
