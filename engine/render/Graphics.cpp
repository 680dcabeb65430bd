/*
 * Draws one frame per Render stage: the main camera's background, the sorted world sprites, then
 * the UI on top, all recorded through one Painter into the display's frame between BeginFrame and
 * EndFrame. Without a camera the background is black and only the UI is drawn.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Draw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {
Graphics* g_current = nullptr;
}

Graphics::Graphics(Engine& engine, Display* display) : engine_(engine), display_(display), previous_(g_current) {
  g_current = this;
  // The hook captures this, so the destructor has to remove it before the object goes.
  hooks_.push_back(engine_.AddHook(Stage::Render, [this] { Render(); }));
}

Graphics::~Graphics() {
  for (int id : hooks_) engine_.RemoveHook(id);
  if (g_current == this) g_current = previous_;
}

Graphics* Graphics::Current() { return g_current; }

void Graphics::Render() {
  if (!display_ || !display_->isOpen()) return;
  Camera* cam = Camera::main();
  display_->BeginFrame(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  Painter painter(display_->frame(), display_->width(), display_->height());
  DrawWorld(painter);
  engine_.ui().Draw(painter, display_->sprites());
  display_->EndFrame();
}

void Graphics::DrawWorld(Painter& painter) {
  // Cleared before the camera check, so a frame without a camera leaves an empty list and not the
  // previous one.
  sorted_.clear();
  Camera* cam = Camera::main();
  if (!cam) return;
  for (SpriteRenderer* r : SpriteRenderer::all())
    if (r->sprite && r->color.a > 0 && r->isActiveAndEnabled()) sorted_.push_back(r);
  // The serial breaks remaining ties; std::sort is not stable, so equal sprites could otherwise
  // swap places between frames.
  std::sort(sorted_.begin(), sorted_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->sortingLayerIndex() != b->sortingLayerIndex()) return a->sortingLayerIndex() < b->sortingLayerIndex();
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->serial() < b->serial();
  });
  float ppu = cam->PixelsPerUnit();
  Vec3 c = cam->ViewCenter();
  // Puts the view centre in the middle of the display. With width 720, ppu 100 and c.x 2 the
  // offset is 360 - 200 = 160, so world x 2 lands at 200 + 160 = 360.
  Affine view{ppu, 0, 0, ppu, display_->width() * 0.5f - c.x * ppu, display_->height() * 0.5f - c.y * ppu};
  SpriteCache& cache = display_->sprites();
  for (SpriteRenderer* r : sorted_) {
    const Sprite& sp = *r->sprite;
    Affine m = view * r->transform().LocalToWorld();
    Rect local = r->LocalRect();
    // Lengths of the mapped axes, which rotation and mirroring leave unchanged.
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    // Screen pixels per reference pixel (100 reference pixels to the unit).
    float scale = std::max(sx, sy) / 100.f;
    const Texture* tex = cache.Get(sp, scale, ppu / 100.f);
    if (!tex) continue;
    if (r->drawMode == SpriteRenderer::DrawMode::Sliced && sp.hasBorder()) {
      painter.SlicedSprite(*tex, sp, MapBounds(local, m), scale, r->color);
    } else {
      painter.Quad(tex->get(), nullptr, local, m, r->color, r->flipX, r->flipY);
    }
  }
}

}  // namespace eng
