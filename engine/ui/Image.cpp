/*
 * Draws a sprite, or a plain rectangle of colour, from the placement the UI pass stored. Draw
 * first gets a texture fine enough for the size on screen and fits the rectangle to the sprite's
 * proportions if asked. It then takes the first route that applies: sliced, partly filled, or one
 * whole quad.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Draw.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : Sprites::Find(name); }

void Image::SetNativeSize() {
  if (!sprite || !gameObject()) return;
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->sizeDelta = sprite->size;
}

void Image::Draw(UIDrawContext& ctx) {
  const Placement& pl = placement();
  Color c = FinalColor();
  if (c.a <= 0 || pl.rect.w <= 0 || pl.rect.h <= 0) return;
  Sprite* sp = activeSprite();
  const Affine& m = pl.toScreen;
  float elemScale = std::sqrt(m.a * m.a + m.b * m.b);  // screen px per own unit
  Rect local = pl.rect;

  const Texture* tex = nullptr;
  if (sp) {
    // The larger ratio wins, so neither direction is short of pixels: a 100x100 sprite over 200x50
    // screen pixels asks for scale 2.
    float scale = std::max(elemScale * local.w / sp->size.x, elemScale * local.h / sp->size.y);
    // A sliced sprite is not sized by its rectangle's stretch, only by the element's own scale.
    if (type == Type::Sliced) scale = elemScale;
    tex = ctx.sprites.Get(*sp, scale, ctx.canvasScale);
    if (!tex) return;
  }

  if (preserveAspect && sp && type == Type::Simple) {
    float ar = sp->size.x / sp->size.y;
    // The rectangle is too wide, so the height decides: a square sprite in 200x100 becomes
    // 100x100, moved right by 50.
    if (local.w / local.h > ar) {
      float w = local.h * ar;
      local.x += (local.w - w) / 2;
      local.w = w;
    } else {
      float h = local.w / ar;
      local.y += (local.h - h) / 2;
      local.h = h;
    }
  }

  Painter& p = ctx.painter;
  if (type == Type::Sliced && sp && sp->hasBorder()) {
    p.SlicedSprite(*tex, *sp, MapBounds(local, m), elemScale, c);
    return;
  }
  if (type == Type::Filled && fillAmount_ < 1) {
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
      p.Radial(tex ? tex->get() : nullptr, MapBounds(local, m), c, fillAmount_, fillOrigin, fillClockwise);
      return;
    }
    // Part of the rectangle and the same part of the texture.
    Rect part = local;
    SDL_Rect src{0, 0, tex ? tex->width() : 0, tex ? tex->height() : 0};
    if (fillMethod == FillMethod::Horizontal) {
      part.w = local.w * fillAmount_;
      // Origin 1 keeps the right edge fixed: width 200 at amount 0.25 starts 150 further right and
      // is 50 wide.
      if (fillOrigin == 1) part.x = local.x + local.w - part.w;
      int sw = int(std::lround(src.w * fillAmount_));
      if (fillOrigin == 1) src.x = src.w - sw;
      src.w = sw;
    } else {
      part.h = local.h * fillAmount_;
      if (fillOrigin == 1) part.y = local.y + local.h - part.h;
      int sh = int(std::lround(src.h * fillAmount_));
      // A fill from the bottom needs the last rows: of 100 rows at amount 0.25, those from row 75
      // on.
      if (fillOrigin != 1) src.y = src.h - sh;  // texture rows run downwards
      src.h = sh;
    }
    // A small amount can round to zero texture pixels, and then nothing is drawn.
    if (!tex) p.Fill(MapBounds(part, m), c);
    else if (src.w > 0 && src.h > 0) p.Quad(tex->get(), &src, part, m, c);
    return;
  }
  if (!tex) p.Fill(MapBounds(local, m), c);
  else p.Quad(tex->get(), nullptr, local, m, c);
}

}  // namespace eng
