/*
 * Opens fonts on demand through SDL_ttf and keeps them in one shared cache keyed by path, pixel
 * size and outline width. Get fills the cache, and the fonts it returns feed Advance, which
 * WrapLines hands to the line breaker as its measure. The cache owns the font objects, so a
 * pointer from Get must not be used after Clear.
 */
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/Log.h"

namespace eng {
namespace {

const char* const kRounded = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
const char* const kFallback = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct State {
  std::string override;
  std::string chosen;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
  // Holds paths, not sizes: after one failure no new size of that file is tried until Clear.
  std::set<std::string> failed;
  ~State() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
  }
};

State& S() {
  static State s;
  return s;
}

}  // namespace

const std::string& Fonts::DefaultPath() {
  auto& s = S();
  if (!s.override.empty()) return s.override;
  if (s.chosen.empty()) {
    // With an error code, exists does not throw; a failed check counts as not installed and picks
    // the fallback.
    std::error_code ec;
    s.chosen = std::filesystem::exists(kRounded, ec) ? kRounded : kFallback;
  }
  return s.chosen;
}

void Fonts::SetDefaultPath(const std::string& path) { S().override = path; }

TTF_Font* Fonts::Get(const std::string& path, int px, int outline) {
  auto& s = S();
  if (px < 1) px = 1;
  auto key = std::make_tuple(path, px, outline);
  auto it = s.fonts.find(key);
  // Looked up before the failed paths, so sizes already open stay usable after another size of the
  // file fails.
  if (it != s.fonts.end()) return it->second;
  if (s.failed.count(path)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Font system cannot start: ") + TTF_GetError());
    s.failed.insert(path);
    return nullptr;
  }
  // Collections hold several faces; the first of the CJK collection is Japanese.
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), px, 0);
  if (!f) {
    Log::Error("Font not found: " + path);
    s.failed.insert(path);
    return nullptr;
  }
  // The outline is a setting of the font object itself, which is why its width is part of the key.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  s.fonts[key] = f;
  return f;
}

void Fonts::Clear() {
  auto& s = S();
  for (auto& [k, f] : s.fonts)
    if (f) TTF_CloseFont(f);
  s.fonts.clear();
  s.failed.clear();
}

int Fonts::Advance(TTF_Font* font, char32_t cp) {
  int adv = 0;
  if (TTF_GlyphMetrics32(font, Uint32(cp), nullptr, nullptr, nullptr, nullptr, &adv) != 0) return 0;
  return adv;
}

std::vector<std::string> Fonts::WrapLines(TTF_Font* font, std::string_view text, int maxWidth) {
  std::vector<TextLine> lines;
  BreakLines(text, maxWidth, [font](char32_t cp) { return Advance(font, cp); }, lines);
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const TextLine& l : lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

}  // namespace eng
