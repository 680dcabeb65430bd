/*
 * Answers questions about what is on screen from the placements the last UI pass left behind and
 * from the main camera. FindButton gathers buttons of a given name from the system's canvases, has
 * Inspect judge each one and keeps the best. Inspect reduces a button to the centre of its screen
 * rectangle, raycasts there, and plans a drag when a scroll view hides it. The work is done in
 * screen pixels with y upwards; results become window fractions at the end.
 */
#include "engine/ui/UIQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Draw.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace eng::UIQuery {

// Flips y as well as scaling: on a 720 x 1280 screen, (180, 960) becomes (0.25, 0.25).
Vec2 ScreenToWindow(Vec2 s) { return {s.x / Screen::width(), 1 - s.y / Screen::height()}; }
Vec2 WindowToScreen(Vec2 f) { return Input::FractionToScreen(f.x, f.y); }

namespace {

// The button's rectangle on screen: its own RectTransform's, else its graphic's.
bool ButtonScreenRect(Button* b, Rect& out) {
  if (auto* rt = b->gameObject()->GetComponent<RectTransform>(); rt && rt->laidOut()) {
    out = rt->screenRect();
    return true;
  }
  if (auto* g = b->gameObject()->GetComponent<Graphic>(); g && g->placement().pass >= 0) {
    out = MapBounds(g->placement().rect, g->placement().toScreen);
    return true;
  }
  return false;
}

// Starts at the parent and climbs, so with nested scroll views the innermost active one is
// returned.
ScrollRect* EnclosingScroll(Button* b) {
  for (GameObject* o = b->gameObject()->parent(); o; o = o->parent())
    if (auto* s = o->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Checking activeSelf is enough because the walk starts at a canvas and stops at an inactive
// object. Parents are added before their children, the order in which UISystem::Visit draws, and
// FindButton relies on it to tell which button is on top.
void Collect(GameObject* o, std::string_view name, std::vector<Button*>& out) {
  if (!o->activeSelf()) return;
  if (o->name == name)
    if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) out.push_back(b);
  for (auto& ch : o->children()) Collect(ch.get(), name, out);
}

}  // namespace

UIButtonState Inspect(Button* b) {
  UIButtonState st;
  UISystem* ui = UISystem::Current();
  Rect r;
  if (!b || !b->isActiveAndEnabled() || !ButtonScreenRect(b, r)) return st;
  st.found = true;
  st.button = b;
  st.interactable = b->IsInteractable();
  Vec2 c = r.Center();
  st.center = ScreenToWindow(c);
  st.onScreen = c.x >= 0 && c.y >= 0 && c.x <= Screen::width() && c.y <= Screen::height();
  if (ScrollRect* s = EnclosingScroll(b)) {
    st.inScrollView = true;
    RectTransform* vp = s->Viewport();
    if (vp && vp->laidOut()) {
      Rect v = vp->screenRect();
      // Visible enough to press: the centre with a margin of a quarter of the button.
      float margin = std::min(r.h * 0.25f, v.h * 0.25f);
      // Only the height has a margin. For a view 400 high starting at y = 100 and a button 80
      // high, the margin is min(20, 100) = 20, so the centre must lie between 120 and 480.
      bool inside = c.x >= v.x && c.x <= v.x + v.w && c.y >= v.y + margin && c.y <= v.y + v.h - margin;
      st.inViewport = inside;
      if (!inside) {
        // Drag the content so that the button's centre comes to the view's centre,
        // at most most of the view's height per drag, and no farther than it can go.
        float need = v.Center().y - c.y;
        float up, down;
        s->Room(up, down);
        float reach = v.h * 0.7f;
        // A positive d drags upwards. With a view 400 high, need = 500 and up = 150, reach is 280
        // and d becomes 151.
        float d = std::clamp(need, -std::min(reach, down + 1), std::min(reach, up + 1));
        float x = v.Center().x;
        // Starts 15% in from the edge the drag moves away from, so even the longest drag, 70% of
        // the height, ends inside the view.
        float from = d > 0 ? v.y + v.h * 0.15f : v.y + v.h * 0.85f;
        st.dragFrom = ScreenToWindow({x, from});
        st.dragTo = ScreenToWindow({x, from + d});
      }
    }
  }
  // Outside the view or the screen no raycast is made and covered stays false. Where one is made,
  // hitting nothing also counts as covered.
  if (ui && st.inViewport && st.onScreen) {
    Graphic* top = ui->Raycast(c);
    st.covered = !top || !top->gameObject()->IsChildOf(b->gameObject());
  }
  return st;
}

UIButtonState FindButton(std::string_view name) {
  std::vector<Button*> found;
  UISystem* ui = UISystem::Current();
  if (!ui) return {};
  for (const Ref<Canvas>& ref : ui->canvases())
    if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled()) Collect(canvas->gameObject(), name, found);
  UIButtonState best;
  int bestRank = -1;
  // Later in draw order is on top: a later candidate of the same rank wins.
  for (Button* b : found) {
    UIButtonState st = Inspect(b);
    if (!st.found) continue;
    // 3 can be pressed now, 2 is usable but scrolled away or off screen, 1 is covered, 0 is not
    // interactable. As bestRank starts at -1, even a button of rank 0 is reported as found.
    int rank = st.clickable() ? 3 : (st.interactable && !st.covered) ? 2 : st.interactable ? 1 : 0;
    if (rank >= bestRank) {
      best = st;
      bestRank = rank;
    }
  }
  return best;
}

GameObject* HitTest(Vec2 f) {
  UISystem* ui = UISystem::Current();
  Graphic* g = ui ? ui->Raycast(WindowToScreen(f)) : nullptr;
  return g ? g->gameObject() : nullptr;
}

bool WorldToWindow(const GameObject* obj, Vec2& f) {
  Camera* cam = Camera::main();
  if (!cam || !obj) return false;
  Vec3 s = cam->WorldToScreenPoint(obj->transform().position());
  f = ScreenToWindow(s.xy());
  return true;
}

// Tests only the object's position, however large the object is; the screen's edges count as
// inside.
bool IsOnScreen(const GameObject* obj) {
  Vec2 f;
  if (!obj || !obj->activeInHierarchy() || !WorldToWindow(obj, f)) return false;
  return f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

}  // namespace eng::UIQuery
