#pragma once
// A headless display with the graphics module on an engine, and helpers to
// build UI and sprites in tests. Shared by the render, UI and input tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

/// Writes an SVG of a w x h rectangle in one colour (and a sidecar if given).
inline std::string WriteSvg(const std::filesystem::path& dir, const std::string& atlas, const std::string& name,
                            int w, int h, const char* fill = "#ff0000", const char* sidecar = nullptr) {
  auto folder = dir / atlas;
  std::filesystem::create_directories(folder);
  auto path = folder / (name + ".svg");
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << w << " " << h
                      << "\" width=\"" << w << "\" height=\"" << h << "\"><rect x=\"0\" y=\"0\" width=\"" << w
                      << "\" height=\"" << h << "\" fill=\"" << fill << "\"/></svg>";
  if (sidecar) std::ofstream(folder / (name + ".json")) << sidecar;
  return path.string();
}

/// A fresh temporary folder, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    static int n = 0;
    path = std::filesystem::temp_directory_path() /
           ("brainlab-render-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

/// The engine, a display of a given size (headless unless asked), and the graphics module.
class SceneFixture {
 public:
  Engine engine;
  Display display;
  std::unique_ptr<Graphics> graphics;

  explicit SceneFixture(int w = 720, int h = 1280, bool headless = true) {
    Log::SetEchoToStderr(false);
    Screen::ClearSafeArea();
    DisplayConfig cfg;
    cfg.width = w;
    cfg.height = h;
    cfg.headless = headless;
    cfg.vsync = false;
    opened = display.Open(cfg);
    graphics = std::make_unique<Graphics>(engine, &display);
  }
  ~SceneFixture() {
    graphics.reset();
    Screen::ClearSafeArea();
  }
  bool opened = false;

  void Frames(int n = 1, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  /// Pointer down in one frame, up in the next (screen pixels).
  void Tap(Vec2 p) {
    Input::InjectPointerDown(p);
    Frames();
    Input::InjectPointerUp();
    Frames();
  }
  /// The colour of the frame at a screen pixel (origin bottom left), 0xRRGGBB.
  unsigned Pixel(int x, int y) {
    SDL_Rect r{x, display.height() - 1 - y, 1, 1};
    Uint32 px = 0;
    display.ReadPixels(&r, &px, 4);
    return px & 0xffffff;
  }

  GameObject* MakeCanvas(float match = 0) {
    auto* o = GameObject::Create("Canvas");
    o->AddComponent<RectTransform>();
    auto* c = o->AddComponent<Canvas>();
    c->matchWidthOrHeight = match;
    return o;
  }
  static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot,
                                 Vec2 pos, Vec2 size) {
    auto* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Set(aMin, aMax, pivot, pos, size);
    return rt;
  }
  static Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                          Color c = Color::Hex(0x808080)) {
    auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = c;
    return img;
  }
  static Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* img = MakeImage(name, parent, pos, size, Color::Hex(0x39e0d0));
    return img->gameObject()->AddComponent<Button>();
  }
};

}  // namespace eng::test
