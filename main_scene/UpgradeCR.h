#pragma once
// UpgradeCR: the upgrade shop of the main scene. One entry (Upgrade_MenuItem)
// is shown at a time, one per UpgradeType; the left and right buttons page
// through them, wrapping at both ends. A purchase that changes an entry's
// layout (a weapon bought, penance completed) rebuilds it in place.
#include <array>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "main_scene/Upgrade_MenuItem.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class SoundCR;

class UpgradeCR : public eng::Component {
 public:
  /// The 17 entry layouts.
  enum class Layout {
    DoorRepair, Thunder, Popularity, Gun_Buy, Gun_Tune, Taberu_Buy, Taberu_Tune, Ibukuro, Shield_Buy,
    Shield_Tune, Bomb_Buy, Bomb_Tune, Penance, PartsToMeat, MeatToParts, BossCallForce, Safty, Count
  };
  /// Template of each layout, in the order of Layout.
  std::array<eng::Template, static_cast<int>(Layout::Count)> _PrefabMenuItems;

  eng::Ref<Upgrade_MenuItem> _NowItem;
  eng::Ref<eng::Animator> _Animator;
  static constexpr const char* _StringAnimator = "ChangeItem";
  eng::Ref<SoundCR> _SC;
  eng::Ref<eng::GameObject> _EventReceiver;
  /// Parent of the entries (the panel itself when not set).
  eng::Ref<eng::GameObject> _ItemParent;

  /// The layout and menu type an entry of that kind gets now.
  static Layout LayoutOf(UpgradeType UType);
  static Upgrade_MenuItem::MenuType MenuTypeOf(UpgradeType UType);

  void Awake() override;
  void Start() override;

  void ShowFirstMenu(UpgradeType UType);
  void ButtonPushed_R();
  void ButtonPushed_L();
  /// Rebuilds the entry on display after a purchase changed its layout.
  void NewItemBuy();
  Upgrade_MenuItem* GetMenuItem(UpgradeType UType);

 private:
  void Page(int step);
  void Attach(Upgrade_MenuItem* item);
  void FireChange();
};
