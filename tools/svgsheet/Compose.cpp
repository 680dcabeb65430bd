/*
 * Turns a layout into a picture by reading it line by line and painting each drawing command at
 * once on one canvas, so later lines cover earlier ones. Size, camera and root are running state
 * that applies to the lines after them. Sprite commands first read the sprite's size and sidecar,
 * then rasterise the SVG for its place on the canvas, set tint and alpha, and blit. A line that
 * fails its checks is reported with its number and skipped; the PNG is still written, but the
 * result is false.
 */
#include "tools/svgsheet/Compose.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tools/svgsheet/SpriteCheck.h"
#include "tools/svgsheet/SvgRaster.h"

namespace fs = std::filesystem;

namespace svgsheet {
namespace {

constexpr double SPRITE_PIXELS_PER_UNIT = 100.0;
constexpr double REFERENCE_WIDTH = 720.0;
const char* const FONT = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

bool ParseColor(const std::string& s, SDL_Color& c) {
  if (s.size() != 7 || s[0] != '#') return false;
  const unsigned long v = std::stoul(s.substr(1), nullptr, 16);
  // The casts keep the low eight bits of each shift: #ff8000 gives 0xff, then 0xff80 cut to 0x80,
  // then 0x00.
  c = {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
  return true;
}

struct Options {
  double scale = 1, alpha = 1, fill = 1;
  bool flip = false;
  SDL_Color tint{255, 255, 255, 255};
};

// Reads the rest of the line, so it has to come after the fixed arguments. One unknown word
// refuses the whole line. Scale and flip are read by the world command alone.
bool ParseOptions(std::istringstream& in, Options& o) {
  std::string tok;
  while (in >> tok) {
    const auto eq = tok.find('=');
    const std::string key = tok.substr(0, eq), value = eq == std::string::npos ? "" : tok.substr(eq + 1);
    if (key == "scale") o.scale = std::stod(value);
    else if (key == "alpha") o.alpha = std::stod(value);
    else if (key == "fill") o.fill = std::stod(value);
    else if (key == "flip") o.flip = true;
    else if (key == "tint") {
      if (!ParseColor(value, o.tint)) return false;
    } else return false;
  }
  return true;
}

// Mirrors each row into a new surface, copying whole 32-bit pixels; rows are found through the
// pitch because they may be padded. Blend, tint and alpha settings are not carried over, so
// Prepare must run on the result.
Surface Flipped(const SDL_Surface* s) {
  Surface f = NewSurface(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(f->pixels) + y * f->pitch);
    for (int x = 0; x < s->w; ++x) dst[x] = src[s->w - 1 - x];
  }
  return f;
}

void Prepare(SDL_Surface* s, const Options& o) {
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceColorMod(s, o.tint.r, o.tint.g, o.tint.b);
  // SDL keeps these settings on the surface and applies them at blit time. Without the clamp, an
  // alpha above 1 would wrap round in the cast to eight bits.
  SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(std::lround(255 * std::clamp(o.alpha, 0.0, 1.0))));
}

// Draws `pic` into `dst`, keeping only the left `fill` share (a filled bar).
void BlitFilled(SDL_Surface* pic, SDL_Surface* target, SDL_Rect dst, double fill) {
  // Source and target are cut by the same share, so the picture is cropped and not squeezed: at
  // 0.25, a 200 pixel wide bar shows its left quarter in 50 pixels.
  fill = std::clamp(fill, 0.0, 1.0);
  SDL_Rect src{0, 0, static_cast<int>(pic->w * fill), pic->h};
  dst.w = static_cast<int>(dst.w * fill);
  if (src.w > 0 && dst.w > 0) SDL_BlitScaled(pic, &src, target, &dst);
}

// Cuts picture and target at the borders, given as left, top, right, bottom. Corners keep their
// size, edges stretch one way and the middle both ways. For a 100 pixel wide picture with side
// borders of 20 and a 300 pixel target, the source cuts are 0, 20, 80, 100 and the target cuts 0,
// 20, 280, 300 from its left edge.
void NineSlice(SDL_Surface* pic, SDL_Surface* target, SDL_Rect dst, const int b[4]) {
  const int sx[4] = {0, b[0], pic->w - b[2], pic->w}, sy[4] = {0, b[1], pic->h - b[3], pic->h};
  const int dx[4] = {dst.x, dst.x + b[0], dst.x + dst.w - b[2], dst.x + dst.w};
  const int dy[4] = {dst.y, dst.y + b[1], dst.y + dst.h - b[3], dst.y + dst.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      // A border of 0 gives empty pieces, and a target narrower than its two borders gives a
      // middle of negative width; both are skipped.
      if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_BlitScaled(pic, &s, target, &d);
    }
}

}  // namespace

bool ComposeLayout(const std::string& layoutPath, const std::string& outPng, std::ostream& errors) {
  std::ifstream in(layoutPath);
  if (!in) {
    errors << "cannot read " << layoutPath << "\n";
    return false;
  }
  const fs::path base = fs::path(layoutPath).parent_path();
  fs::path root = base;
  int width = 720, height = 1280;
  double ortho = 1.6;
  Surface canvas;
  bool ok = true;
  if (TTF_WasInit() == 0) TTF_Init();
  std::map<int, TTF_Font*> fonts;

  // Creation waits for the first drawing line so that a size line can still set the dimensions. A
  // later size line drops the canvas and what was drawn on it.
  auto ensureCanvas = [&]() {
    if (!canvas) {
      canvas = NewSurface(width, height);
      SDL_FillRect(canvas.get(), nullptr, 0xFF000000);
    }
  };
  auto spritePath = [&](const std::string& name) { return (root / (name + ".svg")).string(); };
  // Size and sidecar of a named sprite, after making sure there is a canvas.
  auto spriteInfo = [&](const std::string& name) {
    ensureCanvas();
    return ReadSpriteInfo(spritePath(name));
  };

  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A comment must start the line, since # also begins the colours further along.
    if (const auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash) continue;
    std::istringstream ls(line);
    std::string cmd;
    if (!(ls >> cmd)) continue;
    auto fail = [&](const std::string& why) {
      errors << layoutPath << ":" << number << ": " << why << "\n";
      ok = false;
    };
    // The width alone sets the interface scale: at 1080 it is 1.5, and x = 100 lands at 150. It is
    // worked out per line because a size line may have changed the width.
    const double uiScale = width / REFERENCE_WIDTH;
    if (cmd == "size") {
      ls >> width >> height;
      canvas.reset();
    } else if (cmd == "camera") {
      ls >> ortho;
    } else if (cmd == "root") {
      std::string r;
      ls >> r;
      root = base / r;
    } else if (cmd == "background") {
      std::string c;
      SDL_Color col;
      ls >> c;
      if (!ParseColor(c, col)) { fail("bad colour"); continue; }
      ensureCanvas();
      SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, col.r, col.g, col.b));
    } else if (cmd == "rect") {
      int x, y, w, h;
      std::string c;
      SDL_Color col;
      Options o;
      if (!(ls >> x >> y >> w >> h >> c) || !ParseColor(c, col) || !ParseOptions(ls, o)) { fail("bad rect"); continue; }
      ensureCanvas();
      // A single pixel stretched over the area goes through the same blending as the sprites;
      // SDL_FillRect would overwrite the canvas and ignore alpha.
      Surface r = NewSurface(1, 1);
      SDL_FillRect(r.get(), nullptr, SDL_MapRGBA(r->format, col.r, col.g, col.b, 255));
      Prepare(r.get(), o);
      SDL_Rect d{static_cast<int>(x * uiScale), static_cast<int>(y * uiScale), static_cast<int>(w * uiScale),
                 static_cast<int>(h * uiScale)};
      SDL_BlitScaled(r.get(), nullptr, canvas.get(), &d);
    } else if (cmd == "world") {
      std::string name;
      double wx, wy;
      Options o;
      if (!(ls >> name >> wx >> wy) || !ParseOptions(ls, o)) { fail("bad world line"); continue; }
      const auto info = spriteInfo(name);
      if (!info) { fail("no sprite " + name); continue; }
      const std::string path = spritePath(name);
      const SvgSize* size = &info->size;
      const Sidecar& sc = info->sidecar;
      // With the defaults this is 1280 / 3.2 = 400 pixels per unit, so k is 4 at scale 1 and a
      // sprite 50 wide is rasterised at 200.
      const double screenPerUnit = height / (2 * ortho);
      const double k = screenPerUnit / SPRITE_PIXELS_PER_UNIT * o.scale;
      const int w = static_cast<int>(std::ceil(size->width * k)), h = static_cast<int>(std::ceil(size->height * k));
      Surface pic = LoadSized(path, w, h);
      if (!pic) { fail("cannot rasterise " + name); continue; }
      if (o.flip) pic = Flipped(pic.get());
      // Flipping moves the pivot to the other side, 0.2 to 0.8. The world origin is the canvas
      // centre with y upwards, so by default (0.5, 1) lands at (560, 240); the pivot's y also
      // counts from the bottom, hence the 1 - below.
      const double px = o.flip ? 1 - sc.pivot[0] : sc.pivot[0];
      const double sx = width / 2.0 + wx * screenPerUnit, sy = height / 2.0 - wy * screenPerUnit;
      SDL_Rect d{static_cast<int>(std::lround(sx - px * pic->w)), static_cast<int>(std::lround(sy - (1 - sc.pivot[1]) * pic->h)),
                 pic->w, pic->h};
      Prepare(pic.get(), o);
      BlitFilled(pic.get(), canvas.get(), d, o.fill);
    } else if (cmd == "ui") {
      std::string name;
      double cx, cy, w, h;
      Options o;
      if (!(ls >> name >> cx >> cy >> w >> h) || !ParseOptions(ls, o)) { fail("bad ui line"); continue; }
      const auto info = spriteInfo(name);
      if (!info) { fail("no sprite " + name); continue; }
      const std::string path = spritePath(name);
      const Sidecar& sc = info->sidecar;
      SDL_Rect d{static_cast<int>((cx - w / 2) * uiScale), static_cast<int>((cy - h / 2) * uiScale),
                 static_cast<int>(w * uiScale), static_cast<int>(h * uiScale)};
      if (sc.hasBorder) {
        // A bordered sprite is rasterised at its own size times the interface scale, and its
        // borders grow by the same factor, so the cuts still meet the drawn corners; NineSlice
        // does the stretching.
        Surface pic = LoadSized(path, static_cast<int>(std::ceil(info->size.width * uiScale)),
                                static_cast<int>(std::ceil(info->size.height * uiScale)));
        if (!pic) { fail("cannot rasterise " + name); continue; }
        Prepare(pic.get(), o);
        const int b[4] = {static_cast<int>(sc.border[0] * uiScale), static_cast<int>(sc.border[1] * uiScale),
                          static_cast<int>(sc.border[2] * uiScale), static_cast<int>(sc.border[3] * uiScale)};
        NineSlice(pic.get(), canvas.get(), d, b);
      } else {
        Surface pic = LoadSized(path, d.w, d.h);
        if (!pic) { fail("cannot rasterise " + name); continue; }
        Prepare(pic.get(), o);
        // Stretch like an interface image that ignores the aspect ratio.
        BlitFilled(pic.get(), canvas.get(), d, o.fill);
      }
    } else if (cmd == "text") {
      int x, y, w, size;
      std::string c;
      SDL_Color col;
      if (!(ls >> x >> y >> w >> size >> c) || !ParseColor(c, col)) { fail("bad text line"); continue; }
      std::string text;
      std::getline(ls, text);
      text.erase(0, text.find_first_not_of(' '));
      ensureCanvas();
      const int px = static_cast<int>(size * uiScale);
      // The reference points into the map, so a font opened here is kept for later lines of the
      // same pixel size and closed after the loop.
      TTF_Font*& font = fonts[px];
      if (!font) font = TTF_OpenFont(FONT, px);
      if (!font) { fail("cannot open the font"); continue; }
      SDL_Surface* t = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), col, static_cast<Uint32>(w * uiScale));
      if (!t) continue;
      SDL_Rect d{static_cast<int>(x * uiScale), static_cast<int>(y * uiScale), t->w, t->h};
      SDL_BlitSurface(t, nullptr, canvas.get(), &d);
      SDL_FreeSurface(t);
    } else {
      fail("unknown command " + cmd);
    }
  }
  for (auto& [size, font] : fonts)
    if (font) TTF_CloseFont(font);
  ensureCanvas();
  if (IMG_SavePNG(canvas.get(), outPng.c_str()) != 0) {
    errors << "cannot write " << outPng << "\n";
    return false;
  }
  return ok;
}

}  // namespace svgsheet
