#pragma once
// Drawing primitives in screen coordinates (pixels, origin bottom left, y up),
// written into the frame's draw list (DrawList.h), which the display carries
// out on its renderer. World renderers and the UI both draw through these, so
// flips, tints, 9-slicing and clipping are done in one place.
#include <SDL.h>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

struct Sprite;
class Texture;

/// Axis-aligned bounds of a rectangle mapped by a matrix.
Rect MapBounds(const Rect& local, const Affine& m);

class Painter {
 public:
  Painter(DrawList& list, int frameWidth, int frameHeight) : list_(list), h_(frameHeight), w_(frameWidth) {}

  /// A solid rectangle.
  void Fill(const Rect& dst, const Color& c);
  /// A texture region into an axis-aligned or rotated rectangle. `src` in
  /// texture pixels (null: all of it, y down as in the texture); `degrees`
  /// counter-clockwise about `pivot` (fractions of dst from the bottom left).
  void Image(SDL_Texture* tex, const SDL_Rect* src, const Rect& dst, const Color& c,
             float degrees = 0, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false);
  /// A texture region drawn over `local` (a rectangle in some space) mapped
  /// to the screen by `toScreen` (translation, rotation, scale; a negative
  /// scale mirrors). Skipped when entirely off screen.
  void Quad(SDL_Texture* tex, const SDL_Rect* src, const Rect& local, const Affine& toScreen, const Color& c,
            bool flipX = false, bool flipY = false);
  /// Splits a matrix without shear into its screen-space rectangle for
  /// `local`: the unrotated rectangle, its rotation about the mapped origin
  /// and the mirroring it implies. Returns false for a degenerate matrix.
  static bool Decompose(const Rect& local, const Affine& m, Rect& dst, float& degrees, Vec2& pivot,
                        bool& flipX, bool& flipY);
  /// A 9-slice: the corners keep their size (`border` in texture pixels,
  /// left, top, right, bottom, drawn at `borderScale` screen pixels per
  /// texture pixel), the edges and the centre stretch. Corners shrink
  /// together when dst is smaller than the borders.
  void Sliced(SDL_Texture* tex, int texW, int texH, const float border[4], const Rect& dst,
              float borderScale, const Color& c);
  /// The 9-slice of a sprite by its own border, from a raster of it at any
  /// size; the corners are drawn at `scale` screen pixels per reference pixel.
  void SlicedSprite(const Texture& tex, const Sprite& sprite, const Rect& dst, float scale, const Color& c);
  /// A radial fill: the part of the image swept from `origin` (0 bottom,
  /// 1 right, 2 top, 3 left) by `amount` (0..1) of a full turn. A null
  /// texture fills with the colour.
  void Radial(SDL_Texture* tex, const Rect& dst, const Color& c, float amount, int origin, bool clockwise);
  /// Limits drawing to a rectangle; null removes the limit.
  void SetClip(const Rect* clip);

  /// SDL's rectangle (y down) for a screen rectangle.
  SDL_FRect ToSDL(const Rect& r) const { return {r.x, h_ - r.y - r.h, r.w, r.h}; }

 private:
  DrawList& list_;
  int h_;
  int w_ = 0;
};

}  // namespace eng
