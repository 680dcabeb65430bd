#pragma once
// HiddenController: the show/hide base of panels, bubbles, titles and gauges.
// Show() and Hide() set IsShowing and the boolean animation parameter "Show"
// of the object's animator; the animation plays the appearing and the
// disappearing, and a template whose object should vanish after hiding
// removes itself at the end of its hide animation (DestroySelfController).
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Animator;
}

class HiddenController : public eng::Component {
 public:
  /// Name of the boolean animation parameter.
  static constexpr const char* Key_ShowState = "Show";

  bool IsShowing() const { return _IsShowing; }
  virtual void Show();
  virtual void Hide();
  void SwitchShowing();

  /// The animator that plays the show and hide; taken from the same object
  /// before first use when not set.
  void SetAnimator(eng::Animator* animator);
  eng::Animator* GetAnimator();

  void Awake() override;

 protected:
  eng::Ref<eng::Animator> _Animator;
  bool _IsShowing = false;
};
