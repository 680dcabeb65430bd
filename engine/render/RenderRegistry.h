#pragma once
// What the renderer and the UI pass walk each frame, kept per engine (the
// engine owns one; a fresh engine starts with empty lists and the "Default"
// sorting layer alone). Cameras, sprite renderers and canvases add
// themselves when created and leave when destroyed; the registry outlives
// every scene object of its engine, so they hold a plain pointer to it.
#include <set>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Canvas;
class SpriteRenderer;

struct RenderRegistry {
  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<Canvas*> canvases;
  /// Creation counters, the last sorting key of renderers and canvases.
  long spriteSerial = 0;
  long canvasSerial = 0;
  /// Sorting layer names, lowest first.
  std::vector<std::string> sortingLayers{"Default"};
  /// Unknown layer names already warned about (one warning each).
  std::set<std::string, std::less<>> reportedLayers;
};

}  // namespace eng
