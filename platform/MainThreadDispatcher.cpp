/*
 * Queues actions posted from other threads under a mutex and runs them, in posting order, on the
 * thread that calls Drain.
 */
#include "platform/MainThreadDispatcher.h"

namespace platform {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return;
    running_.swap(queue_);
  }
  // Runs unlocked, so an action may call Post without deadlock; what it posts waits for the next
  // Drain.
  for (auto& action : running_) action();
  running_.clear();
}

void MainThreadDispatcher::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

}  // namespace platform
