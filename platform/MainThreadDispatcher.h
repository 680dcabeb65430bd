#pragma once
// Work handed to the main thread from other threads. Ad and consent services
// answer on threads of their own; whatever touches game state is posted here
// and runs at the next Drain, which the game calls once per frame on the main
// thread. Post may be called from any thread; Drain only from the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadDispatcher {
 public:
  /// The process-wide dispatcher.
  static MainThreadDispatcher& Instance();

  /// Queues `action` to run on the main thread at the next Drain (thread-safe).
  void Post(std::function<void()> action);
  /// Runs every action queued before this call, in order. Actions posted while
  /// draining wait for the next Drain, so a chain never starves a frame.
  void Drain();
  /// Drops everything queued (tests).
  void Clear();
  /// Number of actions waiting.
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;  // kept to reuse its storage
};

}  // namespace platform
