// The one game binary. Parses the command line, then hands every frame to
// App::Frame: a loop on the desktop, the browser's animation frame on the web.
#include <iostream>

#include "app/App.h"
#include "engine/driver/Options.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
static App* g_app = nullptr;
static void WebFrame() { g_app->Frame(); }
#endif

int main(int argc, char** argv) {
  eng::Options options;
  if (!eng::ParseOptions(argc, argv, options, std::cerr)) return 2;
  App app;
  int status = app.Init(options);
  if (status != 0) return status;
#ifdef __EMSCRIPTEN__
  g_app = &app;
  emscripten_set_main_loop(WebFrame, 0, 1);
  return 0;
#else
  while (app.Frame()) {
  }
  return app.ExitStatus();
#endif
}
