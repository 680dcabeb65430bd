#pragma once
// A 5x7 pixel font for the labels of contact sheets: digits, capitals (lower
// case is drawn as capitals) and a few signs, enough for sprite names.
#include <SDL.h>

#include <string_view>

namespace svgsheet {

/// Width in pixels of `text` drawn at `scale`.
int TinyTextWidth(std::string_view text, int scale);
/// Draws `text` with its top-left corner at (x, y) in `color` (ARGB).
void DrawTinyText(SDL_Surface* target, int x, int y, std::string_view text, Uint32 color, int scale);

}  // namespace svgsheet
