#pragma once
// The application shell: platform set-up, the engine, the display, the game's
// scenes and the script driver, one frame per Frame() call.
#include <memory>
#include <optional>
#include <vector>

#include "engine/driver/Options.h"

namespace eng {
class Engine;
class Graphics;
class ScriptRunner;
}  // namespace eng
class AppDriverHost;

class App {
 public:
  App();
  ~App();
  /// Sets everything up; 0 on success, else the exit status (2: bad script).
  int Init(const eng::Options& options);
  /// Runs one frame; false once the game should end.
  bool Frame();
  int ExitStatus() const { return exitStatus_; }

 private:
  void SetUpPlatform();
  void RegisterScenes();
  bool PumpEvents();
  void Shutdown();

  eng::Options options_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::Graphics> graphics_;
  std::unique_ptr<AppDriverHost> host_;
  std::unique_ptr<eng::ScriptRunner> runner_;
  int exitStatus_ = 0;
  bool running_ = true;
  unsigned long long lastTicks_ = 0;
};
