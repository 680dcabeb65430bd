#pragma once
// Sprites are SVG files, one per sprite: <root>/<atlas>/<Name>.svg, where an
// atlas is a folder. The SVG's viewBox is the sprite's size in reference
// pixels (the 720x1280 layout), and 100 reference pixels are one world unit.
// An optional sidecar <Name>.json gives "pivot": [x, y] (fractions from the
// bottom left, default the centre) and "border": [left, top, right, bottom]
// (reference pixels, for 9-slice drawing).
//
// Sprites (the registry) knows every file and its size without drawing it;
// the display's SpriteCache rasterises a sprite the first time it is drawn at
// a pixel size and keeps that texture, so an SVG is rasterised once per size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Display.h"

namespace eng {

struct Sprite {
  /// File stem, the name game code looks the sprite up by.
  std::string name;
  /// Folder the sprite lives in.
  std::string atlas;
  /// Path of the SVG file.
  std::string path;
  /// Size in reference pixels (the viewBox).
  Vec2 size{100, 100};
  /// Pivot as fractions of the size from the bottom left.
  Vec2 pivot{0.5f, 0.5f};
  /// 9-slice border in reference pixels: left, top, right, bottom.
  float border[4] = {0, 0, 0, 0};

  /// Size in world units.
  Vec2 worldSize() const { return size / 100.f; }
  bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
  /// "atlas/Name".
  std::string FullName() const { return atlas + "/" + name; }
};

/// The sprites of one folder.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// The sprite of that name in this atlas; a missing one logs one error line and gives null.
  Sprite* GetSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }
  const std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& sprites() const { return sprites_; }

 private:
  friend class Sprites;
  std::string name_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

class Sprites {
 public:
  /// Indexes every SVG under `root` (a folder of atlas folders). Replaces an earlier index.
  static void SetRoot(const std::string& root);
  static const std::string& root();
  /// A sprite by "atlas/Name" or by a bare name (the first atlas, in name order, that has it).
  /// A missing sprite logs one error line naming it (once) and gives null.
  static Sprite* Find(std::string_view name);
  static Sprite* Find(std::string_view atlas, std::string_view name);
  /// An atlas by folder name; a missing one logs one error line (once) and gives null.
  static SpriteAtlas* Atlas(std::string_view name);
  /// Forgets every sprite. Sprites handed out stay valid (they are no longer found by name).
  static void Clear();
  /// Adds (or replaces) a sprite directly; for sprites made in code and tests.
  static Sprite* Add(const std::string& atlas, const std::string& name, const std::string& path);
  /// Reads the size from an SVG file's viewBox (or width/height); false if it has none.
  static bool ReadSvgSize(const std::string& path, Vec2& size);

 private:
  static void ReportMissing(std::string_view what);
};

/// Rasterised sprites of one display, one texture per sprite and pixel size.
class SpriteCache {
 public:
  SpriteCache();
  ~SpriteCache();
  /// The texture of `sprite` drawn with `scale` screen pixels per reference
  /// pixel. `baseScale` is the screen's own scale (for world sprites the
  /// camera's pixels per unit / 100, for the UI the canvas scale): a sprite
  /// drawn at or below it uses the raster at the base scale; one drawn larger
  /// uses a raster in half-octave steps above it, so animations that scale a
  /// sprite make a few sizes, not one per frame. Null when the SVG cannot be
  /// rasterised (logged once).
  const Texture* Get(const Sprite& sprite, float scale, float baseScale);
  /// The texture of `sprite` at exactly w x h pixels.
  const Texture* GetExact(const Sprite& sprite, int w, int h);
  /// Number of rasterisations done (tests check that sizes are reused).
  long rasterCount() const { return rasterCount_; }
  size_t size() const { return cache_.size(); }
  void Clear();

 private:
  struct Key {
    const Sprite* sprite;
    int w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.sprite) ^ (size_t(k.w) * 73856093u) ^ (size_t(k.h) * 19349663u);
    }
  };
  std::unordered_map<Key, Texture, KeyHash> cache_;
  long rasterCount_ = 0;
};

}  // namespace eng
