/*
 * Loads SVG files into ARGB8888 surfaces and counts their visible pixels. Both loaders pass
 * SDL_image's result through ToArgb, which takes over the raw surface and returns an owning
 * pointer, so a failed load arrives as null and leaves as an empty Surface.
 */
#include "tools/svgsheet/SvgRaster.h"

#include <SDL_image.h>

namespace svgsheet {

Surface ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return Surface(s);
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The converted copy is independent, so the source is freed even when the conversion failed.
  SDL_FreeSurface(s);
  return Surface(c);
}

Surface LoadNatural(const std::string& path) { return ToArgb(IMG_Load(path.c_str())); }

Surface LoadSized(const std::string& path, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not loading
  // worked.
  SDL_RWclose(rw);
  return ToArgb(s);
}

Surface NewSurface(int width, int height) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

long CountVisiblePixels(const SDL_Surface* s) {
  if (!s) return 0;
  long n = 0;
  for (int y = 0; y < s->h; ++y) {
    // pitch counts bytes and may exceed w * 4, so the row is located on a byte pointer first.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] >> 24) ++n;
  }
  return n;
}

}  // namespace svgsheet
