#pragma once
// MenuItemCR: a sliding menu entry (base of the present and upgrade entries).
// The three animations slide the entry in or out to that side.
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Animator;
}

class MenuItemCR : public eng::Component {
 public:
  eng::Ref<eng::Animator> _Animator;
  static constexpr const char* StringAnimator_Right = "Right";
  static constexpr const char* StringAniamtor_Left = "Left";
  static constexpr const char* StringAnimator_Up = "Up";

  void Animation_Right();
  void Animation_Left();
  void Animation_Up();
  /// Every button under the entry stops (or starts again) taking taps.
  void DisableAllButtons();
  void EnableAllButtons();

  void Awake() override;

 private:
  void SetButtons(bool interactable);
  void Fire(const char* trigger);
};
