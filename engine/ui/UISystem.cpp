/*
 * Lays out, draws and feeds input to the UI through lists that are rebuilt on each pass. Layout
 * steps the scroll views, sorts the outermost canvases and walks each hierarchy with Visit, which
 * stores rectangle, opacity and clip in the placement of each graphic it takes. Draw goes through
 * the resulting list forwards and Raycast searches the hit list backwards, so what is drawn last
 * is hit first. ProcessPointers turns touches or the mouse into Down, Move and Up, which give a
 * press to a button until a scroll view takes it over.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Draw.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {
namespace {
// The mouse shares the pointer list with the touches, so its id must differ from every finger id.
constexpr int kMouse = -1;

// Writes out even when it returns false: spans 0..100 and 150..250 give x = 150 and width 0. Visit
// ignores the result and relies on that empty rectangle.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  return out.w > 0 && out.h > 0;
}
}  // namespace

UISystem::UISystem() = default;
UISystem::~UISystem() = default;
UISystem* UISystem::Current() { return Engine::Exists() ? &Engine::Current().ui() : nullptr; }

// Scales with the screen's width: 10 pixels at 720 wide, 15 at 1080.
float UISystem::DragThreshold() { return 10.f * Screen::width() / 720.f; }

void UISystem::Layout() {
  ++pass_;
  float dt = Engine::Exists() ? Time::unscaledDeltaTime() : 0;
  // Stepped before the walk, so that content moved here is placed in this same pass.
  for (ScrollRect* s : ScrollRect::all())
    if (s->isActiveAndEnabled()) s->Step(dt);

  canvases_.clear();
  for (Canvas* c : Canvas::all()) {
    if (!c->isActiveAndEnabled()) continue;
    // A canvas inside another canvas is laid out as part of it.
    GameObject* up = c->gameObject()->parent();
    if (up && up->GetComponentInParent<Canvas>()) continue;
    canvases_.emplace_back(c);
  }
  std::sort(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    // The serial settles equal sorting orders; std::sort is not stable, and without it such
    // canvases could swap places between frames.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
  });

  draw_.clear();
  hits_.clear();
  buttons_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.get();
    GameObject* o = c->gameObject();
    // The canvas's own rectangle is the screen.
    if (auto* rt = o->GetComponent<RectTransform>()) {
      rt->anchorMin = {0, 0};
      rt->anchorMax = {1, 1};
      rt->sizeDelta = {0, 0};
      rt->pivot = {0.5f, 0.5f};
      rt->transform().localPosition = {0, 0, 0};
    }
    // The root is placed against the canvas itself, so its own
    // RectTransform (if any) comes out as the whole screen.
    Affine m = c->toScreen();
    // The context starts opaque, interactable, blocking and unclipped. It points at m, which has
    // to live until the walk of this canvas is over.
    Ctx ctx{&m, c->rect(), 1, true, true, false, {}, c->scaleFactor()};
    Visit(o, ctx);
  }
  // Left until every canvas is walked, when the buttons have received their group state from
  // Visit.
  for (Button* b : buttons_) b->UpdateLook();
}

// Works out one object from its parent's context and hands its own copy to the children, so
// siblings do not affect each other. Objects are appended before their children, which puts
// children on top in both drawing and hit testing.
void UISystem::Visit(GameObject* o, const Ctx& ctx) {
  if (!o->activeSelf()) return;
  RectTransform* rt = nullptr;
  CanvasGroup* group = nullptr;
  VerticalLayoutGroup* layout = nullptr;
  ScrollRect* scroll = nullptr;
  // Graphics are set aside until all components are seen, since a group or RectTransform may come
  // later in the list. Beyond four enabled ones on an object, the rest are neither placed nor
  // drawn.
  Graphic* graphics[4];
  int ng = 0;
  for (auto& c : o->components()) {
    auto* ui = dynamic_cast<UIBehaviour*>(c.get());
    if (!ui) continue;
    switch (ui->kind()) {
      case UIBehaviour::Kind::RectTransform: rt = static_cast<RectTransform*>(ui); break;
      case UIBehaviour::Kind::CanvasGroup:
        if (ui->enabled()) group = static_cast<CanvasGroup*>(ui);
        break;
      case UIBehaviour::Kind::LayoutGroup:
        if (ui->enabled()) layout = static_cast<VerticalLayoutGroup*>(ui);
        break;
      case UIBehaviour::Kind::ScrollRect:
        if (ui->enabled()) scroll = static_cast<ScrollRect*>(ui);
        break;
      case UIBehaviour::Kind::Button:
        if (ui->enabled()) buttons_.push_back(static_cast<Button*>(ui));
        break;
      case UIBehaviour::Kind::Graphic:
        if (ui->enabled() && ng < 4) graphics[ng++] = static_cast<Graphic*>(ui);
        break;
      default: break;
    }
  }
  Ctx me = ctx;
  if (group) {
    // Groups combine down the hierarchy: two nested alphas of 0.5 give 0.25, and an inner group
    // cannot switch back on what an outer one switched off.
    me.alpha *= group->alpha;
    me.interactable = me.interactable && group->interactable;
    me.blocks = me.blocks && group->blocksRaycasts;
  }
  if (rt) {
    // The order matters: the height is fitted before Compute uses it, and the children are
    // arranged once this rectangle is known but before they are visited. An object without a
    // RectTransform passes its parent's space on.
    if (layout) layout->FitOwnHeight(*rt, ctx.rect.h);
    rt->Compute(ctx.rect, *ctx.toScreen);
    me.toScreen = &rt->localToScreen();
    me.rect = rt->rect();
    if (layout) layout->Arrange(*rt);
  }
  // The children have not been visited yet, so a button on this object is still the last entry.
  if (!buttons_.empty() && buttons_.back()->gameObject() == o) buttons_.back()->SetGroupInteractable(me.interactable);
  for (int i = 0; i < ng; ++i) {
    Graphic* g = graphics[i];
    auto& pl = g->mutablePlacement();
    pl.rect = me.rect;
    pl.toScreen = *me.toScreen;
    pl.clip = me.clip;
    pl.clipped = me.clipped;
    pl.alpha = me.alpha;
    pl.blocks = me.blocks;
    pl.canvasScale = me.scale;
    pl.pass = pass_;
    draw_.push_back(g);
    if (g->raycastTarget && me.blocks) hits_.emplace_back(g);
  }
  // Set before the clip test below and before the children are visited, so it takes effect in this
  // pass even when the viewport is this object itself.
  if (scroll)
    if (RectTransform* vp = scroll->Viewport()) vp->clipChildren = true;
  // Applied after the object's own graphics were placed, so it cuts only the children. A nested
  // clip is intersected with the outer one and can only shrink.
  if (rt && rt->clipChildren) {
    Rect c = rt->screenRect();
    if (me.clipped) Intersect(me.clip, rt->screenRect(), c);
    me.clip = c;
    me.clipped = true;
  }
  for (auto& ch : o->children()) Visit(ch.get(), me);
  // Runs once everything below the scroll view has been visited.
  if (scroll) scroll->AfterLayout();
}

void UISystem::Draw(Painter& painter, SpriteCache& sprites) {
  bool clipOn = false;
  Rect clip;
  for (Graphic* g : draw_) {
    const auto& pl = g->placement();
    if (pl.clipped) {
      // Skipped without touching the painter, so clipOn and clip still describe what was last set
      // there.
      if (pl.clip.w <= 0 || pl.clip.h <= 0) continue;
      if (!clipOn || !(clip == pl.clip)) {
        painter.SetClip(&pl.clip);
        clip = pl.clip;
        clipOn = true;
      }
    } else if (clipOn) {
      painter.SetClip(nullptr);
      clipOn = false;
    }
    UIDrawContext ctx{painter, sprites, pl.canvasScale};
    g->Draw(ctx);
  }
  // Leaves no clip behind for whatever is painted next.
  if (clipOn) painter.SetClip(nullptr);
}

Graphic* UISystem::Raycast(Vec2 p) const {
  for (size_t i = hits_.size(); i-- > 0;) {
    Graphic* g = hits_[i].get();
    // Checked again because a graphic may have been destroyed or switched off since the layout
    // that listed it.
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (g->Hit(p)) return g;
  }
  return nullptr;
}

// Climbs from the hit graphic towards the root, taking the nearest enabled button and the nearest
// enabled scroll view. An icon inside a button inside a list yields both. The climb ends at the
// scroll view, so a button further out is not found.
void UISystem::FindHandlers(const Graphic* hit, Button*& button, ScrollRect*& scroll) {
  button = nullptr;
  scroll = nullptr;
  if (!hit) return;
  for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
    for (auto& c : o->components()) {
      auto* ui = dynamic_cast<UIBehaviour*>(c.get());
      if (!ui || !ui->enabled()) continue;
      if (!button && !scroll && ui->kind() == UIBehaviour::Kind::Button) button = static_cast<Button*>(ui);
      if (!scroll && ui->kind() == UIBehaviour::Kind::ScrollRect) scroll = static_cast<ScrollRect*>(ui);
    }
    if (scroll) return;
  }
}

Button* UISystem::ButtonAt(Vec2 p) const {
  Button* b;
  ScrollRect* s;
  FindHandlers(Raycast(p), b, s);
  return b;
}

UISystem::Pointer& UISystem::PointerFor(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void UISystem::Down(Pointer& p, Vec2 pos) {
  // A press that never saw its release is ended as canceled, so the old button is let go without a
  // click.
  if (p.down) Up(p, p.pos, true);
  Button* b;
  ScrollRect* s;
  FindHandlers(Raycast(pos), b, s);
  p.down = true;
  p.dragging = false;
  p.eligible = true;
  p.pressPos = p.pos = pos;
  // A button that cannot be used still takes the press: it is in the way.
  p.press = (b && b->IsInteractable()) ? b : nullptr;
  p.drag = s;
  if (s) s->velocity = 0;  // a finger on a gliding list stops it
  if (Button* pb = p.press.get()) pb->PointerDown();
}

void UISystem::Move(Pointer& p, Vec2 pos) {
  if (!p.down) return;
  p.pos = pos;
  ScrollRect* s = p.drag.get();
  // The straight distance from the press counts: at 720 wide, a move of (6, 8) is 10 pixels long
  // and starts the drag.
  if (!p.dragging && s && s->isActiveAndEnabled() && (pos - p.pressPos).Length() >= DragThreshold()) {
    // The scroll view takes the pointer over: the button is let go without a click.
    p.dragging = true;
    p.eligible = false;
    if (Button* b = p.press.get()) b->PointerUp(false);
    p.press = nullptr;
    // Begins at the point of the press; Drag follows at once with the current position, so the
    // distance covered before the threshold is not left out.
    s->BeginDrag(p.pressPos);
  }
  if (p.dragging && s) s->Drag(pos);
  // Sliding off the button keeps the press, so sliding back on before release can still click.
  if (Button* b = p.press.get()) b->SetPointerInside(ButtonAt(pos) == b);
}

void UISystem::Up(Pointer& p, Vec2 pos, bool canceled) {
  if (!p.down) return;
  // Run first so that a release far from the press, with no move reported between, still becomes a
  // drag instead of a click.
  Move(p, pos);
  p.down = false;
  if (Button* b = p.press.get()) {
    // The topmost button at the release point must be the one that was pressed; something that has
    // since appeared over it prevents the click.
    bool click = !canceled && p.eligible && b->isActiveAndEnabled() && ButtonAt(pos) == b;
    b->PointerUp(click);
  }
  if (ScrollRect* s = p.drag.get(); s && p.dragging) s->EndDrag();
  p.press = nullptr;
  p.drag = nullptr;
  p.dragging = false;
}

void UISystem::ProcessPointers() {
  int n = Input::touchCount();
  // While there are touches, the mouse and its wheel are not read at all.
  if (n > 0) {
    for (int i = 0; i < n; ++i) {
      const Touch& t = Input::GetTouch(i);
      Pointer& p = PointerFor(t.fingerId);
      switch (t.phase) {
        case TouchPhase::Began: Down(p, t.position); break;
        case TouchPhase::Moved: Move(p, t.position); break;
        case TouchPhase::Ended: Up(p, t.position, false); break;
        case TouchPhase::Canceled: Up(p, t.position, true); break;
        case TouchPhase::Stationary: break;
      }
    }
    return;
  }
  Pointer& m = PointerFor(kMouse);
  Vec2 pos = Input::mousePosition().xy();
  // Press and release are tested separately, so a click that begins and ends within one frame goes
  // through both Down and Up.
  if (Input::GetMouseButtonDown(0)) Down(m, pos);
  else if (m.down && !(pos == m.pos)) Move(m, pos);
  if (Input::GetMouseButtonUp(0)) Up(m, pos, false);
  // The wheel needs no press: it goes to the scroll view under the cursor.
  if (float wy = Input::mouseScrollDelta().y; wy != 0) {
    Button* b;
    ScrollRect* s;
    FindHandlers(Raycast(pos), b, s);
    if (s && s->isActiveAndEnabled()) s->Wheel(wy);
  }
}

}  // namespace eng
