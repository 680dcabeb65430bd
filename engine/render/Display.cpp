#include "engine/render/Display.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {
Display* g_current = nullptr;
uint32_t g_generation = 1;

#ifdef __EMSCRIPTEN__
// In the browser the frame is always played straight onto the page's canvas,
// which the window follows at the device's pixel ratio: going through the frame
// target there would cost a framebuffer switch and a full-screen copy a frame.
constexpr bool kDirect = true;
#else
constexpr bool kDirect = false;
#endif
}  // namespace

Display::Display() : sprites_(std::make_unique<SpriteCache>()) {}
Display::~Display() { Close(); }

Display* Display::Current() { return g_current; }
uint32_t Display::Generation() { return g_generation; }

bool Display::Open(const DisplayConfig& config) {
  Close();
  config_ = config;
  if (config.headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Display: cannot start video: ") + SDL_GetError());
    return false;
  }
  ownsVideo_ = true;
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  Uint32 flags = config.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas; the window follows it and draws at the device's pixel ratio.
  if (!config.headless) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config.width, config.height, flags);
  if (!window_) {
    Log::Error(std::string("Display: cannot open a window: ") + SDL_GetError());
    Close();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  bool software = config.headless || (driver && std::string(driver) == "dummy");
  if (!software) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (config.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Error(std::string("Display: cannot create a renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  width_ = config.width;
  height_ = config.height;
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Input::SetWindowScale(ww > 0 ? float(width_) / ww : 1, wh > 0 ? float(height_) / wh : 1);
  Screen::SetSize(width_, height_);
  g_current = this;
  return true;
}

SDL_Texture* Display::RasterisedTarget() {
  if (!renderer_) return nullptr;
  if (!target_) {
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) {
      Log::Error(std::string("Display: cannot create the frame target: ") + SDL_GetError());
      return nullptr;
    }
    targetCurrent_ = false;
  }
  SDL_SetRenderTarget(renderer_, target_);
  if (!targetCurrent_ || rasterisedOps_ != frame_.size()) {
    if (frame_.empty()) {
      // Nothing drawn yet: the frame is black.
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
      frame_.Play(renderer_);
    }
    targetCurrent_ = true;
    rasterisedOps_ = frame_.size();
  }
  return target_;
}

void Display::DropFrame() {
  frame_.Clear();
  targetCurrent_ = false;
  if (releasedGeneration_ == g_generation)
    for (SDL_Texture* t : released_) SDL_DestroyTexture(t);
  released_.clear();
}

void Display::ReleaseTexture(SDL_Texture* tex) {
  if (!tex) return;
  if (!renderer_ || frame_.empty()) {
    SDL_DestroyTexture(tex);
    return;
  }
  // Kept from before a renderer was destroyed: those may be gone with it.
  if (!released_.empty() && releasedGeneration_ != g_generation) released_.clear();
  releasedGeneration_ = g_generation;
  released_.push_back(tex);
}

void Display::Close() {
  DropFrame();
  sprites_->Clear();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (renderer_) {
    SDL_DestroyRenderer(renderer_);
    ++g_generation;
  }
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo_ = false;
  if (g_current == this) g_current = nullptr;
}

void Display::BeginFrame(const Color& c) {
  if (!renderer_) return;
  DropFrame();
  frame_.ClearTo({Uint8(Clamp01(c.r) * 255), Uint8(Clamp01(c.g) * 255), Uint8(Clamp01(c.b) * 255), 255});
}

void Display::EndFrame() {
  if (!renderer_ || config_.headless) return;  // headless: the frame is rasterised when it is read
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (kDirect || (ow == width_ && oh == height_)) {
    SDL_SetRenderTarget(renderer_, nullptr);
    frame_.Play(renderer_);
  } else {
    // The window's pixels differ from the frame's (a high-density screen): scaled from the target.
    SDL_Texture* t = RasterisedTarget();
    SDL_SetRenderTarget(renderer_, nullptr);
    if (t) SDL_RenderCopy(renderer_, t, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

bool Display::ReadPixels(const SDL_Rect* rect, void* pixels, int pitch) {
  if (!RasterisedTarget()) return false;
  return SDL_RenderReadPixels(renderer_, rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
}

bool Display::Screenshot(const std::string& path) {
  if (!renderer_) {
    Log::Error("Screenshot failed: no display: " + path);
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
    return false;
  }
  bool ok = ReadPixels(nullptr, s->pixels, s->pitch);
  if (ok) {
    // The frame is opaque; a PNG viewer should not show the target's alpha.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) px[y * (s->pitch / 4) + x] |= 0xff000000u;
    ok = IMG_SavePNG(s, path.c_str()) == 0;
  }
  if (!ok) Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

void Display::Resize(int w, int h) {
  if (!renderer_ || w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
  width_ = w;
  height_ = h;
  // The last frame was drawn for the old size: the new one is black until drawn.
  DropFrame();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  Screen::SetSize(w, h);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  Input::SetWindowScale(ww > 0 ? float(width_) / ww : 1, wh > 0 ? float(height_) / wh : 1);
}

bool Display::HandleEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return false;
  if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Resize(ow, oh);
  return true;
}

Texture::Texture(SDL_Texture* t) : tex_(t), generation_(Display::Generation()) {
  if (t) SDL_QueryTexture(t, nullptr, nullptr, &w_, &h_);
}

Texture& Texture::operator=(Texture&& o) noexcept {
  if (this != &o) {
    reset();
    tex_ = o.tex_;
    generation_ = o.generation_;
    w_ = o.w_;
    h_ = o.h_;
    o.tex_ = nullptr;
    o.w_ = o.h_ = 0;
  }
  return *this;
}

SDL_Texture* Texture::get() const { return generation_ == Display::Generation() ? tex_ : nullptr; }

void Texture::reset() {
  if (tex_ && generation_ == Display::Generation()) {
    // A drawn frame may still name it: the display destroys it once that frame is dropped.
    if (Display* d = Display::Current()) d->ReleaseTexture(tex_);
    else SDL_DestroyTexture(tex_);
  }
  tex_ = nullptr;
  w_ = h_ = 0;
}

}  // namespace eng
