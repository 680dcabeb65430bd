/*
 * Keeps one shop entry on display and swaps it when the player pages or a purchase changes what it
 * offers. LayoutOf() picks a template from the current data, MenuTypeOf() derives buy or tune from
 * that choice, and GetMenuItem() builds the entry from both. Page() and NewItemBuy() disable the
 * old entry, send it off, attach a new one and fire the panel's animator; both do nothing until
 * ShowFirstMenu() has attached an entry.
 */
#include "main_scene/UpgradeCR.h"

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "main_scene/MenuItemCR.h"
#include "services/SoundCR.h"

using UT = UpgradeType;
using MT = Upgrade_MenuItem::MenuType;

UpgradeCR::Layout UpgradeCR::LayoutOf(UpgradeType UType) {
  DataController& dc = DataController::instance();
  switch (UType) {
    case UT::DoorRepair: return Layout::DoorRepair;
    case UT::Thunder: return Layout::Thunder;
    case UT::IBukuro: return Layout::Ibukuro;
    case UT::Popularity: return Layout::Popularity;
    case UT::Gun: return dc.Upgrade_Gun() ? Layout::Gun_Tune : Layout::Gun_Buy;
    case UT::Taberu: return dc.Upgrade_Taberu() ? Layout::Taberu_Tune : Layout::Taberu_Buy;
    case UT::Bomb: return dc.Upgrade_Bomb() ? Layout::Bomb_Tune : Layout::Bomb_Buy;
    case UT::Shield: return dc.Upgrade_Shield() ? Layout::Shield_Tune : Layout::Shield_Buy;
    case UT::BossCallingForce: return Layout::BossCallForce;
    case UT::MeatToParts: return Layout::MeatToParts;
    case UT::Safty: return Layout::Safty;
    case UT::PartsToMeat_Penance:
      return dc.Penance() >= Constants::UpperLimit_Penance ? Layout::PartsToMeat : Layout::Penance;
    case UT::Count: break;
  }
  // Count means no layout. GetMenuItem() has to stop on it, because it would index one past the
  // end of _PrefabMenuItems.
  return Layout::Count;
}

Upgrade_MenuItem::MenuType UpgradeCR::MenuTypeOf(UpgradeType UType) {
  // Goes through the layout instead of reading the data again, so template and menu type agree.
  switch (LayoutOf(UType)) {
    case Layout::Gun_Buy:
    case Layout::Taberu_Buy:
    case Layout::Bomb_Buy:
    case Layout::Shield_Buy:
    case Layout::BossCallForce:
    case Layout::MeatToParts:
    case Layout::Safty:
    case Layout::Penance: return MT::Buy;
    default: return MT::Tune;
  }
}

void UpgradeCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void UpgradeCR::Start() {
  BindPagingButtons(gameObject(), this, &UpgradeCR::ButtonPushed_L, &UpgradeCR::ButtonPushed_R);
  // The main scene shows its Parts gauge while the shop is open.
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (r) r->GuageAppear_Parts();
  else eng::Log::Info(Upgrade_MenuItem::kCantHandleMainMenu);
}

Upgrade_MenuItem* UpgradeCR::GetMenuItem(UpgradeType UType) {
  const Layout layout = LayoutOf(UType);
  if (layout == Layout::Count) return nullptr;
  eng::GameObject* parent = _ItemParent ? _ItemParent.get() : gameObject();
  eng::GameObject* obj = _PrefabMenuItems[static_cast<int>(layout)].Instantiate(parent);
  if (!obj) return nullptr;
  auto* item = obj->GetComponent<Upgrade_MenuItem>();
  if (!item) {
    eng::Log::Error("Upgrade entry template without Upgrade_MenuItem");
    // The object already hangs under the parent and would otherwise stay there with nothing to run
    // it.
    eng::GameObject::Destroy(obj);
    return nullptr;
  }
  item->_EventReceiver = _EventReceiver;
  item->_SC = _SC;
  item->InitValue(MenuTypeOf(UType), UType);
  return item;
}

void UpgradeCR::Attach(Upgrade_MenuItem* item) {
  _NowItem = item;
  if (item) item->gameObject()->SetAsLastSibling();
}

void UpgradeCR::FireChange() {
  if (_Animator) _Animator->SetTrigger(_StringAnimator);
}

void UpgradeCR::ShowFirstMenu(UpgradeType UType) {
  if (UType == UT::Count) UType = UT::DoorRepair;
  Attach(GetMenuItem(UType));
  if (_NowItem) _NowItem->Animation_Right();
}

void UpgradeCR::Page(int step) {
  if (!_NowItem) return;
  constexpr int n = static_cast<int>(UT::Count);
  // Adding n keeps the remainder from going negative: from 0 a step of -1 gives n - 1, and from n
  // - 1 a step of +1 gives 0.
  const int next = (static_cast<int>(_NowItem->UpgradeType()) + step + n) % n;
  if (_SC) _SC->Button();
  // The old entry leaves to the side the new one pushes it; its animation removes it.
  Upgrade_MenuItem* old = _NowItem.get();
  // The old entry lives on while it slides out, and a tap on it could still buy something.
  old->DisableAllButtons();
  if (step > 0) old->Animation_Left();
  else old->Animation_Right();
  _NowItem.reset();
  Attach(GetMenuItem(static_cast<UT>(next)));
  if (_NowItem) {
    if (step > 0) _NowItem->Animation_Right();
    else _NowItem->Animation_Left();
  }
  FireChange();
}

void UpgradeCR::ButtonPushed_R() { Page(+1); }
void UpgradeCR::ButtonPushed_L() { Page(-1); }

// Call it after the data has changed: the kind stays the same and LayoutOf() is asked again, so
// Gun turns from Gun_Buy to Gun_Tune only if Upgrade_Gun() is already true.
void UpgradeCR::NewItemBuy() {
  if (!_NowItem) return;
  Upgrade_MenuItem* old = _NowItem.get();
  old->DisableAllButtons();
  // The caller is the old entry's own purchase code, which still has to return its price, so the
  // entry is animated away and not destroyed here.
  old->Animation_Up();
  const UT type = old->UpgradeType();
  _NowItem.reset();
  Attach(GetMenuItem(type));
  if (_NowItem) _NowItem->Animation_Up();
  FireChange();
}
