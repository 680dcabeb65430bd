#pragma once
// MenuItemCR: a sliding menu entry (base of the present and upgrade entries).
// The three animations slide the entry in or out to that side.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace eng {
class Animator;
}

/// Binds the paging arrows of a panel of sliding entries: its descendants
/// named "Button_L" and "Button_R" call `left` and `right`.
template <class Panel>
void BindPagingButtons(eng::GameObject* panelObject, Panel* panel, void (Panel::*left)(), void (Panel::*right)()) {
  eng::Ref<Panel> ref(panel);
  auto bind = [&](const char* name, void (Panel::*op)()) {
    eng::GameObject* o = panelObject->FindDescendant(name);
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    if (!b) return;
    b->onClick.AddListener([ref, op] {
      if (ref) (ref.get()->*op)();
    });
  };
  bind("Button_L", left);
  bind("Button_R", right);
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
