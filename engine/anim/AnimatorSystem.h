#pragma once
// The enabled animators of one engine (internal to the animation module).
// The engine owns one and ticks it in its Animate stage; an animator joins
// when enabled and leaves when disabled or destroyed.
#include <vector>

namespace eng {

class Animator;

class AnimatorSystem {
 public:
  void Add(Animator* a);
  void Remove(Animator* a);
  /// Ticks every enabled animator by the scaled frame time (seconds).
  void Run(float dt);
  size_t size() const { return list_.size(); }

 private:
  std::vector<Animator*> list_;
  bool dirty_ = false;
};

}  // namespace eng
