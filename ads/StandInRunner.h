#pragma once
// Timers of the stand-in services, in unscaled game seconds, on an object of
// their own that survives scene loads (made again if an engine was torn down).
#include <functional>
#include <vector>

#include "engine/Component.h"

class StandInRunner : public eng::Component {
 public:
  /// The runner of the running engine, made on first use.
  static StandInRunner& Get();
  /// Runs `action` on the main thread after `seconds` (0: at the next frame).
  void After(float seconds, std::function<void()> action);
  /// Runs `action` on a thread of its own and waits for it, as a service
  /// answering from its own thread does (its posts reach the main thread at
  /// the next frame).
  static void OnWorkerThread(const std::function<void()>& action);

  void Update() override;

 private:
  struct Timer {
    float left;
    std::function<void()> action;
  };
  std::vector<Timer> timers_;
  std::vector<Timer> due_;
};
