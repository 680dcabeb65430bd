#pragma once
// PresentCR: the present panel of the main scene. One card
// (Present_MenuItemCR) per present, all eighteen in their order, paged left
// and right with wrapping; a present he holds can be given from its card.
#include <vector>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class Present_MenuItemCR;
class SoundCR;

class PresentCR : public eng::Component {
 public:
  eng::Template PrefabMenuItem;
  eng::Ref<Present_MenuItemCR> NowMenuItem;
  eng::Ref<eng::Animator> _Animator;
  static constexpr const char* _StringAnimator = "ChangeItem";
  eng::Ref<eng::GameObject> EventReceiver;
  eng::Ref<SoundCR> SC;
  std::vector<PresentType> ListShowPresent;
  /// Parent of the cards (the panel itself when not set).
  eng::Ref<eng::GameObject> _ItemParent;

  void Awake() override;
  void Start() override;
  void ButtonPushed_L();
  void ButtonPushed_R();
  Present_MenuItemCR* GetMenu(PresentType PType);

 private:
  void Page(int step);
};
