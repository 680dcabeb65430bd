/*
 * Keeps sprite renderers and sorting layers in the current engine's registry. A renderer enters
 * the list on construction and leaves it on destruction, and caches its layer's index so that
 * sorting compares numbers, not names.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/RenderRegistry.h"

namespace eng {
namespace {
RenderRegistry& Registry() { return Engine::Current().render(); }
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (names.empty()) names.push_back("Default");
  RenderRegistry& reg = Registry();
  reg.sortingLayers = std::move(names);
  reg.reportedLayers.clear();
  // Cached indices go stale when the list changes: "Front" in {"Default", "Front"} is 1, but 0
  // once the list is {"Front"}. The name is passed as a copy because the setter overwrites
  // layerName_ and then still reads its argument.
  for (auto* r : reg.sprites) r->SetSortingLayerName(std::string(r->sortingLayerName()));
}

const std::vector<std::string>& SortingLayers::names() { return Registry().sortingLayers; }

int SortingLayers::IndexOf(std::string_view name) {
  RenderRegistry& reg = Registry();
  auto& l = reg.sortingLayers;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return int(i);
  if (reg.reportedLayers.emplace(name).second) Log::Warning("Unknown sorting layer: " + std::string(name));
  // An unknown layer sorts with the lowest one.
  return 0;
}

// The registry is remembered, so the destructor leaves the same list even if another engine has
// become current.
SpriteRenderer::SpriteRenderer() : registry_(&Registry()) {
  serial_ = ++registry_->spriteSerial;
  registry_->sprites.push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
  auto& r = registry_->sprites;
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return Registry().sprites; }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
  layerName_ = std::string(name);
  layerIndex_ = SortingLayers::IndexOf(name);
}

void SpriteRenderer::SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : Sprites::Find(name); }

Rect SpriteRenderer::LocalRect() const {
  // Needs a sprite, which callers check first. A 2 x 1 size with a centred pivot gives {-1, -0.5,
  // 2, 1}, putting the pivot at the local origin.
  Vec2 sz = drawMode == DrawMode::Sliced ? size : sprite->worldSize();
  return {-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y, sz.x, sz.y};
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite || !gameObject()) return {};
  return MapBounds(LocalRect(), transform().LocalToWorld());
}

}  // namespace eng
