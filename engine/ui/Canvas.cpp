/*
 * Lists each canvas in the engine's render registry while it lives, and computes scale, rectangle
 * and screen transform afresh from the current screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace eng {
Canvas::Canvas() : registry_(&Engine::Current().render()) {
  serial_ = ++registry_->canvasSerial;
  registry_->canvases.push_back(this);
}
Canvas::~Canvas() {
  auto& r = registry_->canvases;
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Canvas*>& Canvas::all() { return Engine::Current().render().canvases; }

float Canvas::scaleFactor() const {
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
  float lw = std::log2(Screen::width() / rw), lh = std::log2(Screen::height() / rh);
  // On a screen half as wide and twice as high as the reference the logs are -1 and 1, so a blend
  // of 0.5 gives scale 1.
  return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

Rect Canvas::rect() const {
  float s = scaleFactor();
  float w = Screen::width() / s, h = Screen::height() / s;
  return {-w / 2, -h / 2, w, h};
}

Affine Canvas::toScreen() const {
  float s = scaleFactor();
  return {s, 0, 0, s, Screen::width() * 0.5f, Screen::height() * 0.5f};
}

}  // namespace eng
