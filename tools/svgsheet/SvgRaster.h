#pragma once
// Rasterising one SVG file exactly as the game does: SDL2_image's loader,
// at the file's own size (IMG_Load) or fitted to a pixel size
// (IMG_LoadSizedSVG_RW). Surfaces come back as ARGB8888 so that callers can
// read and blend pixels without caring about the loader's format.
#include <SDL.h>

#include <memory>
#include <string>

namespace svgsheet {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Loads the file at its own size (width/height of the root element). Empty on failure.
Surface LoadNatural(const std::string& path);
/// Loads the file rasterised to fit width x height (aspect kept). Empty on failure.
Surface LoadSized(const std::string& path, int width, int height);
/// A new transparent ARGB8888 surface.
Surface NewSurface(int width, int height);
/// Converts any surface to ARGB8888 (takes ownership of the input).
Surface ToArgb(SDL_Surface* s);

/// Number of pixels whose alpha is above zero.
long CountVisiblePixels(const SDL_Surface* s);

}  // namespace svgsheet
