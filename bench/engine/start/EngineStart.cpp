// The engine side of the cold start: the engine, its display and graphics,
// an empty first scene and one frame, drawn and presented. On stdout it
// prints the monotonic clock (nanoseconds) once that frame is presented.
// With --headless the display is opened as the game's --headless opens it:
// the frame is drawn into the frame target and not copied to a window.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"

int main(int argc, char** argv) {
  // A presenting display on SDL's dummy video driver: no window appears,
  // but the frame goes all the way to the window's surface.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  eng::Log::SetEchoToStderr(false);
  eng::EngineConfig config;
  config.firstScene = "Empty";
  eng::Engine engine(config);
  engine.RegisterScene("Empty", [](eng::Scene&) {});
  eng::Display display;
  eng::DisplayConfig dc;
  dc.vsync = false;
  dc.headless = argc > 1 && std::string(argv[1]) == "--headless";
  if (!display.Open(dc)) return 1;
  {
    eng::Graphics graphics(engine, &display);
    engine.Start();
    engine.Frame(1.0f / 60);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
  }
  return 0;
}
