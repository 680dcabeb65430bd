#include "ads/StandInRunner.h"

#include <thread>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {
eng::Ref<StandInRunner> g_runner;
}

StandInRunner& StandInRunner::Get() {
  if (auto* r = g_runner.get()) return *r;
  auto* o = eng::GameObject::Create("StandInServices");
  eng::SceneManager::DontDestroyOnLoad(o);
  auto* r = o->AddComponent<StandInRunner>();
  g_runner = r;
  return *r;
}

void StandInRunner::After(float seconds, std::function<void()> action) {
  timers_.push_back({seconds, std::move(action)});
}

void StandInRunner::OnWorkerThread(const std::function<void()>& action) {
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the answer comes in the call, and its
  // posts still reach the main thread at the next frame.
  action();
#else
  std::thread worker(action);
  worker.join();
#endif
}

void StandInRunner::Update() {
  if (timers_.empty()) return;
  const float dt = eng::Time::unscaledDeltaTime();
  for (size_t i = 0; i < timers_.size();) {
    timers_[i].left -= dt;
    if (timers_[i].left <= 0) {
      due_.push_back(std::move(timers_[i]));
      timers_.erase(timers_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Run after the walk: an action may start new timers.
  for (auto& t : due_) t.action();
  due_.clear();
}
