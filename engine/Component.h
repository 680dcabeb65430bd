#pragma once
// A component is behaviour attached to a scene object. The engine calls, in
// frame order: Awake when added, OnEnable/OnDisable as it becomes (in)active,
// Start once before its first frame, FixedUpdate every fixed step (0.02 s of
// game time), Update every frame, OnDestroy when it is destroyed. Timed
// continuations started with DelayMethod belong to the component and die
// with it.
#include <functional>
#include <string_view>

#include "engine/Object.h"

namespace eng {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// Whether Start has been called (once, before its first frame).
  bool started() const { return started_; }

  /// Runs `action` once after `waitTime` seconds of scaled game time, unless this
  /// component is destroyed first.
  void DelayMethod(float waitTime, std::function<void()> action);
  /// Drops every pending DelayMethod of this component.
  void CancelDelayMethods();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool paused) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet undone by OnDisable
  bool destroyed_ = false;
  int registryIndex_ = -1;
};

/// Finds the first component of `target` that implements interface I (null if none).
template <class I>
I* FindReceiver(GameObject* target);

}  // namespace eng
