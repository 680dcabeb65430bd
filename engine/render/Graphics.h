#pragma once
// Drawing, plugged into the frame loop's Render stage: the main camera's
// world (sprite renderers by sorting layer, order in layer, creation), then
// the canvases placed by the engine's UI pass, into the display's frame,
// which is then presented. Input and the UI run in the engine itself, so
// without a display (logic tests) they work the same; nothing is drawn.
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace eng {

class Display;
class Painter;
class SpriteRenderer;
class UISystem;

class Graphics {
 public:
  explicit Graphics(Engine& engine, Display* display = nullptr);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// The graphics in use (the most recently created), or null.
  static Graphics* Current();
  Display* display() const { return display_; }
  UISystem& ui() { return engine_.ui(); }

  /// Draws the world and the UI into the display and presents (the Render stage does this).
  void Render();
  /// Sprite renderers drawn in the last frame, in order.
  const std::vector<SpriteRenderer*>& worldDrawList() const { return sorted_; }

 private:
  void DrawWorld(Painter& painter);
  Engine& engine_;
  Display* display_;
  Graphics* previous_ = nullptr;
  std::vector<int> hooks_;
  std::vector<SpriteRenderer*> sorted_;
};

}  // namespace eng
