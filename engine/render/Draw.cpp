#include "engine/render/Draw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace eng {
namespace {
Uint8 Byte(float v) { return Uint8(std::lround(Clamp01(v) * 255)); }
constexpr float kPi = 3.14159265358979f;
SDL_Color Bytes(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
}  // namespace

void Painter::Fill(const Rect& dst, const Color& c) {
  if (c.a <= 0) return;
  list_.FillRect(ToSDL(dst), Bytes(c));
}

void Painter::Image(SDL_Texture* tex, const SDL_Rect* src, const Rect& dst, const Color& c, float degrees,
                    Vec2 pivot, bool flipX, bool flipY) {
  if (!tex || c.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_FRect f = ToSDL(dst);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (degrees == 0 && flip == 0) {
    list_.Copy(tex, src, f, Bytes(c));
    return;
  }
  SDL_FPoint center{pivot.x * dst.w, (1 - pivot.y) * dst.h};
  // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
  list_.Copy(tex, src, f, Bytes(c), -degrees, center, SDL_RendererFlip(flip));
}

Rect MapBounds(const Rect& r, const Affine& m) {
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
               m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Painter::Decompose(const Rect& local, const Affine& m, Rect& dst, float& degrees, Vec2& pivot, bool& flipX,
                        bool& flipY) {
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  if (sx <= 1e-9f || local.w <= 0 || local.h <= 0) return false;
  float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) <= 1e-12f) return false;
  // A mirroring matrix is "mirror x, then turn"; SDL does the same with a flag.
  flipX = det < 0;
  flipY = false;
  degrees = flipX ? std::atan2(-m.b, -m.a) * 180.f / kPi : std::atan2(m.b, m.a) * 180.f / kPi;
  float sy = std::fabs(det) / sx;
  float x0 = flipX ? -(local.x + local.w) : local.x;
  float y0 = local.y;
  dst = {m.tx + x0 * sx, m.ty + y0 * sy, local.w * sx, local.h * sy};
  pivot = {-x0 / local.w, -y0 / local.h};
  if (std::fabs(degrees) < 1e-3f) degrees = 0;
  return true;
}

void Painter::Quad(SDL_Texture* tex, const SDL_Rect* src, const Rect& local, const Affine& m, const Color& c,
                   bool flipX, bool flipY) {
  if (!tex || c.a <= 0) return;
  // Own mirroring first: the picture flips inside its rectangle, about the rectangle's centre.
  Affine mm = m;
  if (flipX) mm = mm * Affine{-1, 0, 0, 1, 2 * local.x + local.w, 0};
  if (flipY) mm = mm * Affine{1, 0, 0, -1, 0, 2 * local.y + local.h};
  Rect b = MapBounds(local, mm);
  if (b.x + b.w < 0 || b.y + b.h < 0 || b.x > w_ || b.y > h_) return;  // off screen
  Rect dst;
  float deg;
  Vec2 pivot;
  bool fx, fy;
  if (!Decompose(local, mm, dst, deg, pivot, fx, fy)) return;
  Image(tex, src, dst, c, deg, pivot, fx, fy);
}

void Painter::Sliced(SDL_Texture* tex, int texW, int texH, const float border[4], const Rect& dst,
                     float borderScale, const Color& c) {
  if (!tex || c.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  float l = border[0], t = border[1], rr = border[2], b = border[3];
  float dl = l * borderScale, dt = t * borderScale, dr = rr * borderScale, db = b * borderScale;
  // Shrink the corners together when the target is smaller than the borders.
  if (dl + dr > dst.w && dl + dr > 0) {
    float k = dst.w / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > dst.h && dt + db > 0) {
    float k = dst.h / (dt + db);
    dt *= k;
    db *= k;
  }
  const SDL_Color tint = Bytes(c);
  // Columns and rows in texture pixels (y down) and on screen (SDL, y down).
  float sx[4] = {0, l, texW - rr, float(texW)};
  float sy[4] = {0, t, texH - b, float(texH)};
  SDL_FRect f = ToSDL(dst);
  // Whole pixels, so that neighbouring pieces share their edges without a seam.
  float dx[4] = {std::round(f.x), std::round(f.x + dl), std::round(f.x + f.w - dr), std::round(f.x + f.w)};
  float dy[4] = {std::round(f.y), std::round(f.y + dt), std::round(f.y + f.h - db), std::round(f.y + f.h)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SDL_Rect s{int(std::lround(sx[col])), int(std::lround(sy[row])),
                 int(std::lround(sx[col + 1] - sx[col])), int(std::lround(sy[row + 1] - sy[row]))};
      SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      list_.Copy(tex, &s, d, tint);
    }
}

void Painter::SlicedSprite(const Texture& tex, const Sprite& sprite, const Rect& dst, float scale, const Color& c) {
  const float k = float(tex.width()) / sprite.size.x;  // texture px per reference px
  const float border[4] = {sprite.border[0] * k, sprite.border[1] * k, sprite.border[2] * k, sprite.border[3] * k};
  Sliced(tex.get(), tex.width(), tex.height(), border, dst, scale / k, c);
}

void Painter::Radial(SDL_Texture* tex, const Rect& dst, const Color& c, float amount, int origin, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0 || c.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (amount >= 1) {
    if (tex) Image(tex, nullptr, dst, c);
    else Fill(dst, c);
    return;
  }
  // Angles in the rectangle's own frame, counter-clockwise from +x (y up).
  static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
  float start = kStart[origin & 3];
  float sweep = amount * 2 * kPi * (clockwise ? -1 : 1);
  float hw = dst.w / 2, hh = dst.h / 2;
  Vec2 ctr = dst.Center();
  auto boundary = [&](float a) {
    float cx = std::cos(a), sy = std::sin(a);
    float tx = std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f;
    float ty = std::fabs(sy) > 1e-6f ? hh / std::fabs(sy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{cx * t, sy * t};
  };
  SDL_Color col = Bytes(c);
  auto vertex = [&](Vec2 local) {
    Vec2 p = ctr + local;
    SDL_Vertex v;
    v.position = {p.x, h_ - p.y};
    v.color = col;
    v.tex_coord = {(local.x + hw) / dst.w, 1 - (local.y + hh) / dst.h};
    return v;
  };
  // The centre, the two ends and at most eight corners passed (four corners, two turns).
  SDL_Vertex verts[11];
  int indices[27];
  int nv = 0, ni = 0;
  verts[nv++] = vertex({0, 0});
  verts[nv++] = vertex(boundary(start));
  // Corner angles lying inside the sweep keep the outline exact.
  float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
  float stepSign = sweep < 0 ? -1.f : 1.f;
  float passed[8];
  int n = 0;
  for (float k : corners)
    for (int turn = -1; turn <= 2; ++turn) {
      float a = k + turn * 2 * kPi;
      float rel = (a - start) * stepSign;
      if (rel > 0 && rel < std::fabs(sweep) && n < 8) passed[n++] = rel;
    }
  std::sort(passed, passed + n);
  for (int i = 0; i < n; ++i) verts[nv++] = vertex(boundary(start + passed[i] * stepSign));
  verts[nv++] = vertex(boundary(start + sweep));
  for (int i = 1; i + 1 < nv; ++i) {
    indices[ni++] = 0;
    indices[ni++] = i;
    indices[ni++] = i + 1;
  }
  list_.Geometry(tex, verts, nv, indices, ni);
}

void Painter::SetClip(const Rect* clip) {
  if (!clip) {
    list_.SetClip(nullptr);
    return;
  }
  SDL_FRect f = ToSDL(*clip);
  int x0 = int(std::floor(f.x)), y0 = int(std::floor(f.y));
  int x1 = int(std::ceil(f.x + f.w)), y1 = int(std::ceil(f.y + f.h));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // SDL treats an empty clip rectangle as "no clipping": clip to one pixel off screen instead.
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
  list_.SetClip(&r);
}

}  // namespace eng
