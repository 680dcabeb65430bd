/*
 * Carries out a component's enable switch and its delayed calls, the latter handed to the current
 * engine under this component's pointer as their key.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
  // enabledCalled_ keeps the callbacks paired: OnDisable runs only after an OnEnable that has not
  // been undone.
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::DelayMethod(float waitTime, std::function<void()> action) {
  Engine::Current().AddDelay(this, waitTime, std::move(action));
}

void Component::CancelDelayMethods() { Engine::Current().CancelDelays(this); }

}  // namespace eng
