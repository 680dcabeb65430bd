/*
 * Pages through the presents one card at a time. Start() fills the list and brings in the first
 * card; each arrow then sends the current card out to one side and creates its neighbour, which
 * takes the opposite animation. The place in the list is found from the type of the current card,
 * so no separate index is kept.
 */
#include "main_scene/PresentCR.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "main_scene/MenuItemCR.h"
#include "main_scene/Present_MenuItemCR.h"
#include "services/SoundCR.h"

void PresentCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void PresentCR::Start() {
  BindPagingButtons(gameObject(), this, &PresentCR::ButtonPushed_L, &PresentCR::ButtonPushed_R);
  ListShowPresent.clear();
  // The list follows the enum's values from 0 up to Count, so the enum's order is the paging
  // order.
  for (int i = 0; i < static_cast<int>(PresentType::Count); ++i) ListShowPresent.push_back(static_cast<PresentType>(i));
  NowMenuItem = GetMenu(ListShowPresent.front());
  if (NowMenuItem) NowMenuItem->Animation_Right();
}

Present_MenuItemCR* PresentCR::GetMenu(PresentType PType) {
  eng::GameObject* parent = _ItemParent ? _ItemParent.get() : gameObject();
  eng::GameObject* obj = PrefabMenuItem.Instantiate(parent);
  if (!obj) return nullptr;
  auto* card = obj->GetComponent<Present_MenuItemCR>();
  if (!card) {
    eng::Log::Error("Present card template without Present_MenuItemCR");
    // A card object without its component could not be filled or paged, so it is destroyed again.
    eng::GameObject::Destroy(obj);
    return nullptr;
  }
  card->SC = SC;
  card->EventReceiver = EventReceiver;
  card->SetNowType(PType);
  return card;
}

void PresentCR::Page(int step) {
  if (!NowMenuItem || ListShowPresent.empty()) return;
  if (SC) SC->Button();
  const int n = static_cast<int>(ListShowPresent.size());
  const auto it = std::find(ListShowPresent.begin(), ListShowPresent.end(), NowMenuItem->NowType());
  const int at = it == ListShowPresent.end() ? 0 : static_cast<int>(it - ListShowPresent.begin());
  // Adding n keeps the remainder from going negative when stepping left. With 18 presents, left
  // from 0 gives (0 - 1 + 18) % 18 = 17, and right from 17 gives 36 % 18 = 0.
  const int next = (at + step + n) % n;
  // The old card slides out and removes itself at the end of its animation.
  Present_MenuItemCR* old = NowMenuItem.get();
  // The leaving card must not take taps while it slides out.
  old->DisableAllButtons();
  if (step > 0) old->Animation_Left();
  else old->Animation_Right();
  NowMenuItem = GetMenu(ListShowPresent[next]);
  if (NowMenuItem) {
    if (step > 0) NowMenuItem->Animation_Right();
    else NowMenuItem->Animation_Left();
  }
  if (_Animator) _Animator->SetTrigger(_StringAnimator);
}

void PresentCR::ButtonPushed_L() { Page(-1); }
void PresentCR::ButtonPushed_R() { Page(+1); }
