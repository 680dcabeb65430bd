#pragma once
// What the script driver reaches in the running game: input injection, the UI
// and world queries, screenshots, the record dump and the application pause.
#include "engine/driver/ScriptRunner.h"
#include "engine/render/Display.h"

namespace eng {
class Engine;
}

class AppDriverHost : public eng::DriverHost {
 public:
  explicit AppDriverHost(eng::Engine& engine) : engine_(engine) {}
  eng::Display& display() { return display_; }

  void PointerDown(float fx, float fy) override;
  void PointerMove(float fx, float fy) override;
  void PointerUp() override;
  ButtonQuery QueryButton(const std::string& name) override;
  bool QueryObject(const std::string& name, float& fx, float& fy) override;
  /// The collect scene's spawn of that kind, as its schedule makes it.
  bool Spawn(const std::string& kind, std::string& why) override;
  bool Screenshot(const std::string& path) override;
  bool Dump(const std::string& path) override;
  /// The one way the game goes to the background and back (system events and the driver).
  void SetApplicationPaused(bool paused) override;
  double Now() override;

 private:
  eng::Engine& engine_;
  eng::Display display_;
};
