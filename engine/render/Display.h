#pragma once
// The window and its SDL renderer. Every frame is recorded into a draw list
// (DrawList.h); a windowed display carries it out onto the window and
// presents it, a headless one keeps it. Whatever reads the frame (Screenshot,
// ReadPixels) has the list rasterised into a frame target of the window's
// size first, once per frame, so it always sees the frame exactly as it was
// last drawn, with or without a window. Textures released while a frame is
// held are destroyed when that frame is replaced, so the list never names a
// dead texture (README.md in this folder tells why frames are kept this way).
//
// Headless runs use SDL's dummy video driver (unless SDL_VIDEODRIVER says
// otherwise) and the software renderer: no window appears, nothing needs a GPU.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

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

  /// Starts drawing a frame: the last frame is dropped and the new one starts with a clear.
  void BeginFrame(const Color& clear);
  /// The frame being drawn (between BeginFrame and the next BeginFrame, the last frame).
  DrawList& frame() { return frame_; }
  /// Ends the frame: presented on the window, or just kept when headless.
  void EndFrame();
  /// Writes the last drawn frame as a PNG file. Logs an error and returns false on failure.
  bool Screenshot(const std::string& path);
  /// Reads pixels of the last drawn frame (SDL's rectangle, y down; null: all of it) as
  /// ARGB8888. Returns false on failure.
  bool ReadPixels(const SDL_Rect* rect, void* pixels, int pitch);
  /// Destroys a texture of this display's renderer, or, while a drawn frame may still
  /// name it, once that frame is dropped.
  void ReleaseTexture(SDL_Texture* tex);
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
  /// The frame target holding the last drawn frame (made and rasterised when first needed).
  SDL_Texture* RasterisedTarget();
  /// Forgets the recorded frame and destroys the textures it kept alive.
  void DropFrame();
  DisplayConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  DrawList frame_;
  bool targetCurrent_ = false;  // target_ holds frame_ rasterised, as it was at rasterisedOps_ calls
  size_t rasterisedOps_ = 0;
  std::vector<SDL_Texture*> released_;  // destroyed when frame_ is dropped
  uint32_t releasedGeneration_ = 0;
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
