#pragma once
// The window and its SDL renderer. Every frame is drawn into a render target
// texture of the window's size; a windowed display then copies it to the
// window and presents it, a headless one keeps it. So Screenshot() always
// writes the frame exactly as it was last drawn, with or without a window.
//
// Headless runs use SDL's dummy video driver (unless SDL_VIDEODRIVER says
// otherwise) and the software renderer: no window appears, nothing needs a GPU.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace eng {

class SpriteCache;

struct DisplayConfig {
  /// Frame size in pixels (portrait phone by default).
  int width = 720, height = 1280;
  /// No window on screen; frames are still drawn (for screenshots).
  bool headless = false;
  std::string title = "brainlab";
  /// Wait for the screen's refresh when presenting (windowed only).
  bool vsync = true;
};

class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// Opens the window and renderer. Logs an error and returns false on failure.
  bool Open(const DisplayConfig& config);
  void Close();
  bool isOpen() const { return renderer_ != nullptr; }
  bool headless() const { return config_.headless; }

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  /// Frame size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  /// Starts drawing a frame: the frame target is selected and cleared.
  void BeginFrame(const Color& clear);
  /// Ends the frame: presented on the window, or just flushed when headless.
  void EndFrame();
  /// Writes the last drawn frame as a PNG file. Logs an error and returns false on failure.
  bool Screenshot(const std::string& path);
  /// The frame size changed (window resized): a new target, the screen size updated.
  void Resize(int w, int h);
  /// Reacts to window events (size changes). Returns true when it used the event.
  bool HandleEvent(const SDL_Event& e);

  /// Sprite textures rasterised for this display.
  SpriteCache& sprites() { return *sprites_; }

  /// The display drawing now (the most recently opened), or null.
  static Display* Current();
  /// Changes every time a renderer is destroyed; textures made before belong to a dead renderer.
  static uint32_t Generation();

 private:
  bool CreateTarget();
  DisplayConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  bool ownsVideo_ = false;
  std::unique_ptr<SpriteCache> sprites_;
};

/// A texture owned by its holder; destroyed with it unless its renderer is gone.
class Texture {
 public:
  Texture() = default;
  explicit Texture(SDL_Texture* t);
  ~Texture() { reset(); }
  Texture(Texture&& o) noexcept { *this = std::move(o); }
  Texture& operator=(Texture&& o) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The texture, or null when none (or its renderer has been destroyed).
  SDL_Texture* get() const;
  int width() const { return w_; }
  int height() const { return h_; }
  void reset();

 private:
  SDL_Texture* tex_ = nullptr;
  uint32_t generation_ = 0;
  int w_ = 0, h_ = 0;
};

}  // namespace eng
