#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Draw.h"

namespace eng {
namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> v{"Default"};
  return v;
}
std::set<std::string, std::less<>>& ReportedLayers() {
  static std::set<std::string, std::less<>> s;
  return s;
}
std::vector<SpriteRenderer*>& Registry() {
  static std::vector<SpriteRenderer*> v;
  return v;
}
long g_serial = 0;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (names.empty()) names.push_back("Default");
  Layers() = std::move(names);
  ReportedLayers().clear();
  for (auto* r : Registry()) r->SetSortingLayerName(std::string(r->sortingLayerName()));
}

const std::vector<std::string>& SortingLayers::names() { return Layers(); }

int SortingLayers::IndexOf(std::string_view name) {
  auto& l = Layers();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return int(i);
  if (ReportedLayers().emplace(name).second) Log::Warning("Unknown sorting layer: " + std::string(name));
  return 0;
}

SpriteRenderer::SpriteRenderer() : serial_(++g_serial) { Registry().push_back(this); }

SpriteRenderer::~SpriteRenderer() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return Registry(); }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
  layerName_ = std::string(name);
  layerIndex_ = SortingLayers::IndexOf(name);
}

void SpriteRenderer::SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : Sprites::Find(name); }

Rect SpriteRenderer::LocalRect() const {
  Vec2 sz = drawMode == DrawMode::Sliced ? size : sprite->worldSize();
  return {-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y, sz.x, sz.y};
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite || !gameObject()) return {};
  return MapBounds(LocalRect(), transform().LocalToWorld());
}

}  // namespace eng
