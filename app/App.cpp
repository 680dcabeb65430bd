#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AppDriverHost.h"
#include "app/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Display.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#ifdef BRAINLAB_HAS_DATA
#include "data/SaveCipher.h"
#endif

#ifdef __EMSCRIPTEN__
namespace {
// A page sent to the background runs no more frames, so the pause (and the
// save that goes with it) cannot wait for one: SDL calls this as it queues the
// event, inside the browser's visibilitychange.
int PauseWatch(void* host, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT) {
    if (e->window.event == SDL_WINDOWEVENT_HIDDEN) static_cast<AppDriverHost*>(host)->SetApplicationPaused(true);
    if (e->window.event == SDL_WINDOWEVENT_SHOWN) static_cast<AppDriverHost*>(host)->SetApplicationPaused(false);
  }
  return 1;
}
}  // namespace
#endif

App::App() = default;
App::~App() { Shutdown(); }

int App::Init(const eng::Options& options) {
  options_ = options;

  // The script is read before anything runs: a bad line exits 2 at once.
  std::vector<eng::Step> steps;
  bool haveScript = !options_.scriptPath.empty();
  if (haveScript) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options_.scriptPath != "-") {
      std::error_code ec;
      if (!std::filesystem::is_directory(options_.scriptPath, ec)) file.open(options_.scriptPath, std::ios::binary);
      if (!file.is_open()) {
        std::cerr << "brainlab: cannot read script " << options_.scriptPath << "\n";
        return 2;
      }
      in = &file;
    }
    if (!eng::ParseScript(*in, steps, std::cerr)) return 2;
    if (in->bad()) {
      std::cerr << "brainlab: cannot read script " << options_.scriptPath << "\n";
      return 2;
    }
  }
  if (!options_.fakeClock.empty() && !platform::Clock::Instance().SetFake(options_.fakeClock)) {
    std::cerr << "brainlab: bad value for --fake-clock: '" << options_.fakeClock << "'\n";
    return 2;
  }

  // Opened once nothing can refuse the command line any more: a refused run
  // leaves no log file behind.
  if (!options_.logPath.empty() && !eng::Log::SetFile(options_.logPath)) {
    std::cerr << "brainlab: cannot write log file " << options_.logPath << "\n";
    return 2;
  }
  eng::Random::Seed(options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  SetUpPlatform();
  platform::UrlOpener::SetHeadless(options_.headless);

  if (options_.headless) {
    // No audio device and no window on screen; frames are still drawn.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  engine_ = std::make_unique<eng::Engine>();
  host_ = std::make_unique<AppDriverHost>(*engine_);
  eng::DisplayConfig dc;
  dc.width = options_.width;
  dc.height = options_.height;
  dc.headless = options_.headless;
  if (!host_->display().Open(dc)) return 1;
  if (!options_.headless) eng::Audio::Open();

  if (haveScript) runner_ = std::make_unique<eng::ScriptRunner>(std::move(steps), *host_);
  // The driver acts first in every frame (before input is sampled), so what it
  // injects is seen in the same frame.
  engine_->AddHook(eng::Stage::Input, [this] {
    if (!runner_) return;
    if (auto status = runner_->Tick()) {
      if (*status != 0) eng::Log::Error(runner_->error());
      exitStatus_ = *status;
      running_ = false;
    }
  });
  graphics_ = std::make_unique<eng::Graphics>(*engine_, &host_->display());
  GameScenes::Install();
  GameScenes::Start();
#ifdef __EMSCRIPTEN__
  SDL_AddEventWatch(PauseWatch, host_.get());
#endif
  lastTicks_ = SDL_GetPerformanceCounter();
  return 0;
}

void App::SetUpPlatform() {
  std::string dir = options_.dataDir.empty() ? platform::PreferenceStore::DefaultDataFolder() : options_.dataDir;
  if (!platform::PreferenceStore::Configure(dir))
    eng::Log::Error("The data folder " + dir + " cannot be made; nothing will be saved");
  platform::Settings::Configure(platform::Settings::DefaultDefaultsPath(), platform::Settings::DefaultOverridePath());
#ifdef BRAINLAB_HAS_DATA
  // The save key is slow to derive: it is made while the display and the
  // scenes start, not in the frame of the first save.
  SaveCipher::Prepare();
#endif
}

bool App::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_APP_WILLENTERBACKGROUND:
        host_->SetApplicationPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        host_->SetApplicationPaused(false);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) host_->SetApplicationPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) host_->SetApplicationPaused(false);
        host_->display().HandleEvent(e);
        break;
      default:
        break;
    }
    // Real input is ignored while a script drives the game.
    if (!runner_) eng::Input::HandleEvent(e);
  }
  return true;
}

bool App::Frame() {
  if (!running_) return false;
  if (!PumpEvents()) {
    running_ = false;
    return false;
  }
  float dt;
  if (auto fixed = options_.FrameTime()) {
    dt = *fixed;
  } else {
    uint64_t now = SDL_GetPerformanceCounter();
    dt = static_cast<float>(static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency()));
    lastTicks_ = now;
  }
  engine_->Frame(dt);
  platform::PreferenceStore::Instance().EndFrame();  // saves of this frame go to the writer together
  platform::Clock::Instance().Advance(eng::Time::deltaTime());
  if (options_.quitAfter && eng::Time::unscaledTime() >= *options_.quitAfter - 1e-6) running_ = false;
#ifndef __EMSCRIPTEN__
  // (In a browser the page's animation frames pace the game; waiting here
  // would only hold the page up.)
  if (!options_.headless && !options_.FrameTime()) {
    // Pace the desktop loop to the target frame rate when vsync does not.
    int fps = eng::Time::targetFrameRate();
    if (fps > 0) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) / SDL_GetPerformanceFrequency();
      double budget = 1.0 / fps;
      if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000));
    }
  }
#endif
  return running_;
}

void App::Shutdown() {
  const bool started = engine_ != nullptr;
#ifdef __EMSCRIPTEN__
  if (host_) SDL_DelEventWatch(PauseWatch, host_.get());
#endif
  runner_.reset();
  // The graphics unhook themselves from the engine, so they go first.
  graphics_.reset();
  engine_.reset();
  eng::Audio::Close();
  host_.reset();
  // The game ends only once every save handed to the writer is on disk.
  if (started) platform::PreferenceStore::Instance().Flush();
  eng::Log::SetFile("");
}
