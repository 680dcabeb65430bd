#pragma once
// Upgrade_MenuItem: one entry of the upgrade shop (UpgradeCR). It shows the
// levels it raises on its gauges, the price on each button, and carries out
// a purchase: each operation returns what it costs (0 when nothing happened)
// and ButtonPushed settles the cost, plays the upgrade sound and tells the
// main scene to move its Parts gauge and float the number.
//
// The layout's buttons are found by name: "Button_01", "Button_02",
// "Button_03" (numbers 1, 2, 3) and "Button_Taberu" (10); any other button is
// number 1. A button has a child text "TextPrice" and may have "TextUpgrade".
#include <optional>
#include <string>

#include "data/Enums.h"
#include "dialogue/Page.h"
#include "engine/Object.h"
#include "main_scene/MenuItemCR.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class GuageCR;
class SoundCR;
class UpgradeCR;

class Upgrade_MenuItem : public MenuItemCR {
 public:
  /// Buy sells something once or toggles it; Tune raises levels.
  enum class MenuType { Buy = 0, Tune = 1 };

  static constexpr const char* kLogMax = "マックス";
  static constexpr const char* kLogNoMoney = "お金が足りない";
  static constexpr const char* kLogPopularityZero = "知名度ゼロ";
  static constexpr const char* kCantHandleMainMenu = "IReceiveMainMenuEvent Cant't Handle Event!";

  eng::Ref<SoundCR> _SC;
  eng::Ref<eng::GameObject> _EventReceiver;
  eng::Ref<GuageCR> _Guage01, _Guage02, _Guage03;
  eng::Ref<eng::Text> _Text01;

  ::UpgradeType UpgradeType() const { return _UpgradeType; }
  MenuType GetMenuType() const { return _MenuType; }

  /// Stores the kind, finds the buttons and fills gauges, prices and captions.
  void InitValue(MenuType menuType, ::UpgradeType UType);
  void Start() override;

  /// Carries out the button's purchase and settles its cost.
  void ButtonPushed(int ButtonNo);
  /// False (with the log line and her remark) when the level is at its limit
  /// or the Parts do not reach the price.
  bool PreUpgradeCheck(float NowValue, float UpperLimit, float Price);

  /// The button of that number, or null.
  eng::Button* FindButton(int ButtonNo) const;

  void TextValueAppear(float value, eng::GameObject* parent);
  void TextValueAppear_Guage_Parts(float Value);
  void GuageUpdate_Parts();

 private:
  float Tune_DoorRepair(int ButtonNo);
  float Tune_Thunder(int ButtonNo);
  float Tune_Ibukuro(int ButtonNo);
  float Tune_Popularity(int ButtonNo);
  float Buy_Gun();
  float Tune_Gun(int ButtonNo);
  float Buy_Taberu();
  float Tune_Taberu(int ButtonNo);
  float Buy_Bomb();
  float Tune_Bomb(int ButtonNo);
  float Buy_Shield();
  float Tune_Shield(int ButtonNo);
  float Buy_BossCallForce();
  float Tune_MeatToParts();
  float Buy_Safty();
  float Tune_Penance();
  float Tune_PartsToMeat();

  /// A level step of the entry's table (the same rows fill the gauges).
  float TuneStep(int ButtonNo);
  /// A weapon bought once: the money check, the flag, the entry rebuilt.
  float BuyWeapon(float price, void (*grant)());
  void Say(const char* text);
  bool MoneyShort(float price);
  GuageCR* Guage(int index) const;
  void SetPrice(eng::Button* b, float price);
  void SetCaption(eng::Button* b, const std::string& caption);
  void DrawTaberuPredetor();
  void DrawTaberuSwitch();
  void DrawBossCall();
  void DrawSafty();
  UpgradeCR* Panel() const;

  ::UpgradeType _UpgradeType = ::UpgradeType::Count;
  MenuType _MenuType = MenuType::Buy;
  bool _Initialized = false;
};
