/*
 * Paints a grid of sprites into one PNG, and can also export a single sprite. For each file the
 * sheet draws a checkerboard, the picture centred on it, the sidecar marks and a label strip
 * below. The sprite is loaded at its own size first, because that size is printed and is the base
 * of the scale; a second, fitted rendering may replace it for display. A sprite that fails to load
 * gets a notice in its cell and in the listing, and the rest go on.
 */
#include "tools/svgsheet/Sheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/svgsheet/SpriteCheck.h"
#include "tools/svgsheet/SvgRaster.h"
#include "tools/svgsheet/TinyFont.h"

namespace fs = std::filesystem;

namespace svgsheet {
namespace {

constexpr int LABEL_HEIGHT = 24;
constexpr Uint32 CHECK_A = 0xFF3A3F52, CHECK_B = 0xFF4A5066, LABEL_BG = 0xFF10131F;
constexpr Uint32 TEXT = 0xFFE8ECF4, DIM_TEXT = 0xFF8FA3B8, PIVOT = 0xFFFF3B4E, SLICE = 0xFF39E0D0;

void Checker(SDL_Surface* s, SDL_Rect area) {
  constexpr int T = 10;
  for (int y = 0; y < area.h; y += T)
    for (int x = 0; x < area.w; x += T) {
      // Tiles at the right and bottom are trimmed to the area: 198 pixels take 19 full tiles and
      // one of 8.
      SDL_Rect r{area.x + x, area.y + y, std::min(T, area.w - x), std::min(T, area.h - y)};
      SDL_FillRect(s, &r, ((x / T + y / T) % 2) ? CHECK_A : CHECK_B);
    }
}

// Marks a non-central pivot and the 9-slice lines of a sidecar, if any.
void DrawSidecarMarks(SDL_Surface* sheet, const fs::path& svg, SDL_Rect at, double scale) {
  const auto info = ReadSpriteInfo(svg);
  if (!info) return;
  const Sidecar& sc = info->sidecar;
  if (sc.hasBorder) {
    // Borders are in the sprite's own pixels and need the scale, while the pivot below is a
    // fraction of the drawn size and does not. Right and bottom count inwards from the far edge.
    const int l = at.x + static_cast<int>(sc.border[0] * scale), r = at.x + at.w - static_cast<int>(sc.border[2] * scale);
    const int t = at.y + static_cast<int>(sc.border[1] * scale), b = at.y + at.h - static_cast<int>(sc.border[3] * scale);
    for (int x : {l, r}) {
      SDL_Rect line{x, at.y, 1, at.h};
      SDL_FillRect(sheet, &line, SLICE);
    }
    for (int y : {t, b}) {
      SDL_Rect line{at.x, y, at.w, 1};
      SDL_FillRect(sheet, &line, SLICE);
    }
  }
  if (sc.pivot[0] != 0.5 || sc.pivot[1] != 0.5) {
    const int px = at.x + static_cast<int>(sc.pivot[0] * at.w), py = at.y + static_cast<int>((1 - sc.pivot[1]) * at.h);
    SDL_Rect h{px - 6, py - 1, 13, 3}, v{px - 1, py - 6, 3, 13};
    SDL_FillRect(sheet, &h, PIVOT);
    SDL_FillRect(sheet, &v, PIVOT);
  }
}

}  // namespace

bool WriteContactSheet(const std::vector<fs::path>& files, const std::string& outPng, const SheetOptions& o,
                       std::ostream& listing) {
  if (files.empty()) return false;
  // There are no more columns than files, and at least one, which keeps the divisions below valid.
  // Rows round up: 7 files in 6 columns give (7 + 5) / 6 = 2.
  const int cols = std::max(1, std::min<int>(o.columns, static_cast<int>(files.size())));
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  const int cellH = o.cell + LABEL_HEIGHT;
  Surface sheet = NewSurface(cols * o.cell, rows * cellH);
  if (!sheet) return false;
  SDL_FillRect(sheet.get(), nullptr, LABEL_BG);
  const int area = o.cell - 8;

  for (size_t i = 0; i < files.size(); ++i) {
    const int cx = static_cast<int>(i % cols) * o.cell, cy = static_cast<int>(i / cols) * cellH;
    Checker(sheet.get(), {cx + 1, cy + 1, o.cell - 2, o.cell - 2});
    const std::string path = files[i].string();
    Surface natural = LoadNatural(path);
    std::ostringstream label;
    label << (i + 1) << " " << files[i].stem().string();
    if (!natural) {
      DrawTinyText(sheet.get(), cx + 6, cy + o.cell / 2, "LOAD FAILED", PIVOT, 2);
      listing << (i + 1) << " " << files[i].stem().string() << " LOAD FAILED\n";
    } else {
      const int nw = natural->w, nh = natural->h;
      Surface shown;
      // With a 200 pixel cell the area is 192: a sprite is redrawn if a side exceeds 192 or both
      // are under 96, so 100x20 stays as it is. If the redraw fails, the natural picture is shown.
      if (o.fit && (nw > area || nh > area || (nw < area / 2 && nh < area / 2))) shown = LoadSized(path, area, area);
      SDL_Surface* pic = shown ? shown.get() : natural.get();
      const double scale = static_cast<double>(pic->w) / nw;
      SDL_Rect at{cx + (o.cell - pic->w) / 2, cy + (o.cell - pic->h) / 2, pic->w, pic->h};
      SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(pic, nullptr, sheet.get(), &at);
      DrawSidecarMarks(sheet.get(), files[i], at, scale);
      std::ostringstream size;
      size << nw << "x" << nh;
      if (std::abs(scale - 1.0) > 0.01) size << " @" << std::round(scale * 10) / 10;
      DrawTinyText(sheet.get(), cx + 4, cy + o.cell + 13, size.str(), DIM_TEXT, 1);
      listing << (i + 1) << " " << files[i].stem().string() << " " << size.str() << "\n";
    }
    DrawTinyText(sheet.get(), cx + 4, cy + o.cell + 3, label.str(), TEXT, 1);
  }
  return IMG_SavePNG(sheet.get(), outPng.c_str()) == 0;
}

bool WriteSingle(const fs::path& svg, const std::string& outPng, double scale) {
  Surface natural = LoadNatural(svg.string());
  if (!natural) return false;
  // The conditional evaluates just the chosen branch, so natural is either moved from or still
  // there to be measured.
  Surface s = std::abs(scale - 1.0) < 1e-9
                  ? std::move(natural)
                  : LoadSized(svg.string(), static_cast<int>(std::ceil(natural->w * scale)),
                              static_cast<int>(std::ceil(natural->h * scale)));
  return s && IMG_SavePNG(s.get(), outPng.c_str()) == 0;
}

}  // namespace svgsheet
