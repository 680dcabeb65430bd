/*
 * Indexes SVG files by atlas and name, and turns them into textures on demand. SetRoot only
 * records paths; the first Find of a sprite reads its size and sidecar, so a sprite taken straight
 * from an atlas's map may still have default values. The registry is one static object shared by
 * all callers, while each SpriteCache keeps its own textures, keyed by sprite address and pixel
 * size. Rasterising needs a current display with a renderer; looking sprites up does not.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/Log.h"

namespace eng {
namespace {

struct Registry {
  std::string root;
  std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
  std::map<std::string, Sprite*, std::less<>> byName;  // bare name -> first atlas having it
  std::set<std::string, std::less<>> reported;
  // Sprites whose metadata has been attempted, whether or not the reading succeeded.
  std::set<const Sprite*> metaRead;
  // Atlases of earlier indexes stay alive: renderers may still point at their
  // sprites, and the texture cache keys on sprite addresses, which must never
  // be reused for another sprite.
  std::vector<std::unique_ptr<SpriteAtlas>> retired;
};

Registry& R() {
  static Registry r;
  return r;
}

// Reads an attribute's value from the text of one tag.
bool Attribute(const std::string& tag, const char* name, std::string& out) {
  // The leading space keeps "width" from matching inside "stroke-width". The newline variant below
  // covers attributes that start a line.
  std::string key = std::string(" ") + name + "=";
  size_t p = tag.find(key);
  if (p == std::string::npos) {
    key[0] = '\n';
    p = tag.find(key);
  }
  if (p == std::string::npos) return false;
  p += key.size();
  if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return false;
  char q = tag[p];
  size_t e = tag.find(q, p + 1);
  if (e == std::string::npos) return false;
  out = tag.substr(p + 1, e - p - 1);
  return true;
}

// Reads size, pivot and border of a sprite the first time it is asked for.
void ReadMeta(Sprite& s) {
  auto& r = R();
  // Marked before reading, so a bad file is reported once and not on every Find.
  if (!r.metaRead.insert(&s).second) return;
  Vec2 size;
  if (Sprites::ReadSvgSize(s.path, size)) s.size = size;
  else Log::Warning("Sprite has no size (viewBox): " + s.path);
  std::filesystem::path side = std::filesystem::path(s.path).replace_extension(".json");
  std::ifstream in(side);
  if (!in) return;
  // With exceptions off, a syntax error gives a discarded value, which is tested next.
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Sprite sidecar is not valid JSON: " + side.string());
    return;
  }
  // An entry that is not a number leaves that one field at its present value.
  auto num = [](const nlohmann::json& v, float& out) {
    if (v.is_number()) out = v.get<float>();
  };
  if (auto it = j.find("pivot"); it != j.end() && it->is_array() && it->size() == 2) {
    num((*it)[0], s.pivot.x);
    num((*it)[1], s.pivot.y);
  }
  if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4)
    for (int i = 0; i < 4; ++i) num((*it)[size_t(i)], s.border[i]);
}

}  // namespace

bool Sprites::ReadSvgSize(const std::string& path, Vec2& size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Only the first 4096 bytes are searched, so the svg tag must begin within them.
  std::string head(4096, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(size_t(in.gcount()));
  size_t start = head.find("<svg");
  if (start == std::string::npos) return false;
  size_t end = head.find('>', start);
  std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Attribute looks only for a space or a newline before a name, so other white space becomes a
  // space.
  for (auto& c : tag)
    if (c == '\t' || c == '\r') c = ' ';
  std::string v;
  if (Attribute(tag, "viewBox", v)) {
    for (auto& c : v)
      if (c == ',') c = ' ';
    std::istringstream ss(v);
    float x, y, w, h;
    // The origin is parsed but dropped: "0,0,64,32" gives size 64 x 32. A zero or negative size
    // falls through to width and height.
    if (ss >> x >> y >> w >> h && w > 0 && h > 0) {
      size = {w, h};
      return true;
    }
  }
  std::string ws, hs;
  if (Attribute(tag, "width", ws) && Attribute(tag, "height", hs)) {
    // strtof stops at the unit, so "64px" reads as 64.
    float w = std::strtof(ws.c_str(), nullptr), h = std::strtof(hs.c_str(), nullptr);
    if (w > 0 && h > 0) {
      size = {w, h};
      return true;
    }
  }
  return false;
}

void Sprites::SetRoot(const std::string& root) {
  Clear();
  auto& r = R();
  r.root = root;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    Log::Error("Sprite folder not found: " + root);
    return;
  }
  for (auto& dir : fs::directory_iterator(root, ec)) {
    if (!dir.is_directory()) continue;
    for (auto& f : fs::directory_iterator(dir.path(), ec))
      if (f.is_regular_file() && f.path().extension() == ".svg")
        Add(dir.path().filename().string(), f.path().stem().string(), f.path().string());
  }
}

const std::string& Sprites::root() { return R().root; }

Sprite* Sprites::Add(const std::string& atlas, const std::string& name, const std::string& path) {
  auto& r = R();
  auto& a = r.atlases[atlas];
  if (!a) a = std::make_unique<SpriteAtlas>(atlas);
  auto& slot = a->sprites_[name];
  // Adding a name again reuses the same Sprite, so pointers to it stay valid, and forgets that its
  // metadata was read, so the next Find reads the new path.
  if (slot) r.metaRead.erase(slot.get());
  else slot = std::make_unique<Sprite>();
  slot->name = name;
  slot->atlas = atlas;
  slot->path = path;
  // The bare name belongs to the first atlas in name order.
  auto it = r.byName.find(name);
  // Atlases may arrive in any order: if "ui" added "Coin" first, a later "game" takes the bare
  // name over, since it sorts earlier.
  if (it == r.byName.end() || it->second->atlas > atlas) r.byName[name] = slot.get();
  return slot.get();
}

void Sprites::Clear() {
  auto& r = R();
  r.byName.clear();
  // Moved and not destroyed, which keeps sprite addresses valid and unique.
  for (auto& [name, a] : r.atlases) r.retired.push_back(std::move(a));
  r.atlases.clear();
  r.reported.clear();
  r.metaRead.clear();
  r.root.clear();
}

void Sprites::ReportMissing(std::string_view what) {
  auto& r = R();
  if (r.reported.find(what) != r.reported.end()) return;
  r.reported.emplace(what);
  Log::Error("Sprite not found: " + std::string(what));
}

Sprite* Sprites::Find(std::string_view name) {
  if (auto slash = name.find('/'); slash != std::string_view::npos)
    return Find(name.substr(0, slash), name.substr(slash + 1));
  auto& r = R();
  auto it = r.byName.find(name);
  if (it == r.byName.end()) {
    ReportMissing(name);
    return nullptr;
  }
  ReadMeta(*it->second);
  return it->second;
}

Sprite* Sprites::Find(std::string_view atlas, std::string_view name) {
  auto& r = R();
  auto a = r.atlases.find(atlas);
  if (a != r.atlases.end()) {
    auto s = a->second->sprites_.find(name);
    if (s != a->second->sprites_.end()) {
      ReadMeta(*s->second);
      return s->second.get();
    }
  }
  ReportMissing(std::string(atlas) + "/" + std::string(name));
  return nullptr;
}

SpriteAtlas* Sprites::Atlas(std::string_view name) {
  auto& r = R();
  auto a = r.atlases.find(name);
  if (a != r.atlases.end()) return a->second.get();
  std::string key = "atlas " + std::string(name);
  // The prefix keeps atlas reports apart from sprite names in the shared set.
  if (r.reported.insert(key).second) Log::Error("Sprite atlas not found: " + std::string(name));
  return nullptr;
}

// Goes through the registry so the metadata gets read. An atlas kept from before a Clear therefore
// searches the present index under its name, not its own map.
Sprite* SpriteAtlas::GetSprite(std::string_view name) const { return Sprites::Find(name_, name); }

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;

void SpriteCache::Clear() { cache_.clear(); }

const Texture* SpriteCache::Get(const Sprite& sprite, float scale, float baseScale) {
  if (baseScale <= 0) baseScale = 1;
  float r = scale / baseScale;
  float rasterScale = baseScale;
  // Rounds up to the next power of the square root of 2, so the raster is not smaller than needed
  // below the cap. With base 1 and scale 1.3, log2 is about 0.38, doubled 0.76, rounded up to 1,
  // halved 0.5, giving 1.41: a 100 pixel sprite is rasterised at 141. Ratios up to 1.05 keep the
  // base raster.
  if (r > 1.05f) rasterScale = baseScale * std::exp2(std::ceil(std::log2(r) * 2) / 2);
  if (rasterScale > baseScale * 4) rasterScale = baseScale * 4;  // bounds texture memory
  int w = int(std::lround(sprite.size.x * rasterScale));
  int h = int(std::lround(sprite.size.y * rasterScale));
  return GetExact(sprite, w < 1 ? 1 : w, h < 1 ? 1 : h);
}

const Texture* SpriteCache::GetExact(const Sprite& sprite, int w, int h) {
  Key key{&sprite, w, h};
  auto it = cache_.find(key);
  // A failed raster is stored as an empty texture, so it gives null here without another attempt
  // or log line.
  if (it != cache_.end()) return it->second.get() ? &it->second : nullptr;
  Display* d = Display::Current();
  // Nothing is stored in this case, so a later call with a renderer can still succeed.
  if (!d || !d->renderer()) return nullptr;
  ++rasterCount_;
  Texture tex;
  SDL_RWops* rw = SDL_RWFromFile(sprite.path.c_str(), "rb");
  SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  // The SVG loader does not close the stream it reads from.
  if (rw) SDL_RWclose(rw);
  if (surf) {
    tex = Texture(SDL_CreateTextureFromSurface(d->renderer(), surf));
    SDL_FreeSurface(surf);
    if (tex.get()) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  }
  if (!tex.get()) Log::Error("Sprite cannot be drawn: " + sprite.FullName() + " (" + sprite.path + ")");
  // Map elements do not move when others are added, so the returned pointer holds until Clear or
  // the cache's destruction.
  auto& slot = cache_[key] = std::move(tex);
  return slot.get() ? &slot : nullptr;
}

}  // namespace eng
