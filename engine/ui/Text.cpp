/*
 * Renders wrapped text into textures and reuses them until something that changes their pixels
 * does. Draw calls Refresh, which compares a key of sizes, wrapping and alignment, then breaks,
 * measures and renders the lines in white. Draw places the finished block in the rectangle and
 * colours it. A new colour or vertical alignment therefore needs no new rendering.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Draw.h"
#include "engine/ui/Fonts.h"

namespace eng {

void Text::SetText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t.data(), t.size());
  textChanged_ = true;
}

namespace {

// Anchors count in rows of three, so value 5 is right (5 % 3 = 2) and middle (5 / 3 = 1).
int HorizontalOf(Text::Anchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalOf(Text::Anchor a) { return int(a) / 3; }    // 0 upper, 1 middle, 2 lower

// Copies a line surface into the block with its alpha (the block starts white and clear).
void Put(SDL_Surface* line, SDL_Surface* block, int x, int y) {
  // Blending keeps what is already in the block where the boxes of two lines overlap.
  SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
  SDL_Rect d{x, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, block, &d);
}

}  // namespace

void Text::Refresh(float canvasScale) {
  Display* d = Display::Current();
  // Returns before the key is stored, so the text is still rendered once a renderer exists.
  if (!d || !d->renderer()) return;
  const Placement& pl = placement();
  const std::string& font_path = fontPath.empty() ? Fonts::DefaultPath() : fontPath;
  Key k;
  k.px = std::max(1, int(std::lround(fontSize * canvasScale)));
  // A thin outline still gets one pixel: 0.2 at scale 1 rounds to 0 and is raised to 1, since 0
  // means no outline.
  k.outlinePx = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * canvasScale))) : 0;
  // 0 stands for no wrapping, so even a collapsed rectangle must give at least 1.
  k.wrapPx = wrap ? std::max(1, int(std::floor(pl.rect.w * canvasScale + 0.5f))) : 0;
  k.align = HorizontalOf(alignment);
  k.spacing = lineSpacing;
  bool lost = hadTexture_ && !glyphs_.get();  // the display was reopened
  if (!textChanged_ && k == key_ && font_path == keyFont_ && !lost) return;
  // Stored before anything can fail, so a missing font is not asked for again on each draw, only
  // after a change.
  key_ = k;
  if (font_path != keyFont_) keyFont_ = font_path;
  textChanged_ = false;
  hadTexture_ = false;
  glyphs_.reset();
  outline_.reset();
  lines_.clear();
  renderedSize_ = {};
  // Draw divides the texture's size by this scale to get back to canvas units.
  renderedScale_ = canvasScale;
  if (text_.empty()) return;
  TTF_Font* font = Fonts::Get(keyFont_, k.px);
  if (!font) return;
  TTF_Font* ofont = k.outlinePx ? Fonts::Get(keyFont_, k.px, k.outlinePx) : nullptr;
  ++renderCount_;

  BreakLines(text_, k.wrapPx, [font](char32_t cp) { return Fonts::Advance(font, cp); }, lines_);

  int o = k.outlinePx;
  int skip = int(std::lround(TTF_FontLineSkip(font) * lineSpacing));
  int height = TTF_FontHeight(font);
  int n = int(lines_.size());
  // Measure each line as the font will draw it.
  std::vector<int> widths(size_t(n), 0);
  int maxW = 0;
  for (int i = 0; i < n; ++i) {
    auto& l = lines_[size_t(i)];
    if (l.end <= l.begin) continue;
    // The font calls need a terminated string, which a slice of the text is not; the scratch
    // string is reused between lines.
    scratch_.assign(text_, l.begin, l.end - l.begin);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    widths[size_t(i)] = w;
    maxW = std::max(maxW, w);
  }
  int blockW = maxW + 2 * o;
  // Lines are one skip apart and the last needs its full height: three lines with skip 30, height
  // 28 and outline 2 take 60 + 28 + 4 = 92.
  int blockH = (n > 0 ? skip * (n - 1) + height : 0) + 2 * o;
  // With only empty lines there is nothing to render, and the textures stay empty.
  if (blockW <= 2 * o || blockH <= 0) return;
  const SDL_Color white{255, 255, 255, 255};
  // Makes the texture of a surface (none for none) and frees the surface.
  auto upload = [&](SDL_Surface* s, Texture& t) {
    if (!s) return;
    t = Texture(SDL_CreateTextureFromSurface(d->renderer(), s));
    if (t.get()) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // Freed whether or not the texture could be made, so callers must not touch the surface after
    // upload.
    SDL_FreeSurface(s);
  };
  if (n == 1 && !ofont) {
    // One line without an outline: the font's own surface is the block.
    scratch_.assign(text_, lines_[0].begin, lines_[0].end - lines_[0].begin);
    upload(TTF_RenderUTF8_Blended(font, scratch_.c_str(), white), glyphs_);
    renderedSize_ = {glyphs_.width() / canvasScale, glyphs_.height() / canvasScale};
    hadTexture_ = glyphs_.get() != nullptr;
    return;
  }
  auto makeBlock = [&] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Clear but white, so the soft edges of glyphs blend with white and do not darken when the
    // colour is applied.
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
  };
  SDL_Surface* block = makeBlock();
  SDL_Surface* oblock = ofont ? makeBlock() : nullptr;
  for (int i = 0; i < n && block; ++i) {
    auto& l = lines_[size_t(i)];
    if (l.end <= l.begin) continue;
    scratch_.assign(text_, l.begin, l.end - l.begin);
    // Lines are aligned within the widest one: at 120 of 200 a line starts at 0, 40 or 80.
    int x = k.align == 0 ? 0 : k.align == 1 ? (maxW - widths[size_t(i)]) / 2 : maxW - widths[size_t(i)];
    int y = i * skip;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white)) {
      // The outline font draws a border of o pixels around each glyph, so the plain glyphs are
      // moved in by o to sit in its middle.
      Put(s, block, x + o, y + o);
      SDL_FreeSurface(s);
    }
    if (oblock)
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(ofont, scratch_.c_str(), white)) {
        Put(s, oblock, x, y);
        SDL_FreeSurface(s);
      }
  }
  upload(block, glyphs_);
  upload(oblock, outline_);
  renderedSize_ = {blockW / canvasScale, blockH / canvasScale};
  hadTexture_ = glyphs_.get() != nullptr;
}

void Text::Draw(UIDrawContext& ctx) {
  // Has to come first, because it may replace or drop the textures used below.
  Refresh(ctx.canvasScale);
  if (!glyphs_.get()) return;
  const Placement& pl = placement();
  Color c = FinalColor();
  if (c.a <= 0) return;
  // The block in the own space of the rectangle, placed by the alignment.
  float bw = glyphs_.width() / renderedScale_, bh = glyphs_.height() / renderedScale_;
  float o = key_.outlinePx / renderedScale_;
  const Rect& r = pl.rect;
  int h = HorizontalOf(alignment), v = VerticalOf(alignment);
  // The block includes the outline, so at an edge it is pushed out by o and the glyphs themselves
  // line up with the rectangle.
  float x = h == 0 ? r.x - o : h == 1 ? r.x + (r.w - bw) / 2 : r.x + r.w - bw + o;
  // Own space has y upwards, so upper text is measured down from r.y + r.h.
  float y = v == 0 ? r.y + r.h - bh + o : v == 1 ? r.y + (r.h - bh) / 2 : r.y - o;
  Rect block{x, y, bw, bh};
  if (outline_.get()) {
    Color oc = outlineColor;
    // The outline keeps its own colour but fades with the text: 0.5 under a text alpha of 0.5
    // gives 0.25.
    oc.a *= c.a;
    // Drawn before the glyphs, which must cover its inner part.
    ctx.painter.Quad(outline_.get(), nullptr, block, pl.toScreen, oc);
  }
  ctx.painter.Quad(glyphs_.get(), nullptr, block, pl.toScreen, c);
}

}  // namespace eng
