#pragma once
// Draws a sprite at its object's transform in the world. Renderers are drawn
// by sorting layer (in the order the game registered the layers), then by
// order in layer, then in the order they were created.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Animatable.h"
#include "engine/render/Sprite.h"

namespace eng {

struct RenderRegistry;

/// The ordered list of sorting layer names of the current engine; "Default"
/// until the game sets it.
class SortingLayers {
 public:
  /// Sets the layers, lowest (drawn first) first.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  /// Position of a layer; an unknown name logs one warning and sorts as the first layer.
  static int IndexOf(std::string_view name);
};

class SpriteRenderer : public Component, public IAnimatable {
 public:
  enum class DrawMode { Simple, Sliced };

  SpriteRenderer();
  ~SpriteRenderer() override;

  /// The sprite drawn; null draws nothing.
  Sprite* sprite = nullptr;
  /// Tint multiplied into the sprite's colours.
  Color color;
  bool flipX = false, flipY = false;
  /// Simple draws the sprite at its own size; Sliced stretches it to `size`
  /// (world units) keeping its 9-slice border.
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};

  const std::string& sortingLayerName() const { return layerName_; }
  void SetSortingLayerName(std::string_view name);
  int sortingLayerIndex() const { return layerIndex_; }
  int sortingOrder = 0;

  /// Sets the sprite by "atlas/Name" or a bare name (missing: logged once, nothing drawn).
  void SetSprite(std::string_view name);
  /// Creation order, the last sorting key.
  long serial() const { return serial_; }

  /// The rectangle the sprite covers in its object's space (world units, the
  /// pivot at the origin): its own size, or `size` when sliced. Needs a sprite.
  Rect LocalRect() const;
  /// The world rectangle the sprite covers (unrotated bounds), for culling.
  Rect WorldBounds() const;

  // IAnimatable
  void SetAnimColor(const Color& c) override { color = c; }
  Color GetAnimColor() const override { return color; }
  void SetAnimSprite(std::string_view name) override { SetSprite(name); }

  /// The current engine's sprite renderers, in creation order.
  static const std::vector<SpriteRenderer*>& all();

 private:
  RenderRegistry* registry_;
  std::string layerName_ = "Default";
  int layerIndex_ = 0;
  long serial_;
};

}  // namespace eng
