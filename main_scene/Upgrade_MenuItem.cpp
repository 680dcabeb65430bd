/*
 * Runs one shop entry: draws its gauges and prices, carries out its buttons and settles the cost.
 * The table in Rows() serves both InitValue(), which fills the display from it, and TuneStep(),
 * which applies plain level steps. A tap goes from the listener set in Start() to ButtonPushed(),
 * which picks an operation by _UpgradeType and _MenuType; the operation changes the data and
 * returns its cost, and ButtonPushed() takes that from the Parts. InitValue() must run before the
 * first tap, since it sets those two types.
 */
#include "main_scene/Upgrade_MenuItem.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_scene/UpgradeCR.h"
#include "services/GuageCR.h"
#include "services/SoundCR.h"

namespace {

using UT = UpgradeType;
using MT = Upgrade_MenuItem::MenuType;
using C = Constants;

// One button of an entry: the gauge it shows (0: none) with its full scale,
// its price, and, for a plain level step, what it adds. Rows without an add
// are the entry's own operations; their rows still fill gauges and prices.
struct Row {
  // Type, menu and button together are the key of a row: InitValue() matches the first two,
  // TuneStep() all three.
  UT type;
  MT menu;
  int button;
  int gauge;
  // Null on the rows without a gauge. A row with an add needs it, because TuneStep() calls it
  // unchecked.
  float (*value)(DataController&);
  // Serves as the gauge's full scale and also as the level at which TuneStep() refuses.
  float upper;
  float price;
  // Null makes TuneStep() pass over the row, so such a button needs a method of its own.
  float (*add)(DataController&, float);
  float amount;
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of Row; the
// cast brings getters of other number types to float.
#define GET(f) [](DataController& d) { return static_cast<float>(d.f()); }
#define ADD(f) [](DataController& d, float v) { return static_cast<float>(d.f(v)); }

const std::vector<Row>& Rows() {
  // Built once, on the first call, and shared by the entries. Two buttons may point at one gauge,
  // as both Popularity rows do with gauge 1.
  static const std::vector<Row> rows{
      {UT::DoorRepair, MT::Tune, 1, 1, GET(DoorLife), C::UpperLimit_DoorLife, C::Upgradeprice_DoorRepair,
       ADD(AddToDoorLife), C::DoorFixValue},
      {UT::Thunder, MT::Tune, 1, 1, GET(ThunderPowerLevel), C::UpperLimit_ThunderPowerLevel,
       C::UpgradePrice_Thunder_PowerUp, ADD(AddToThunderPowerLevel), 1},
      {UT::Thunder, MT::Tune, 2, 2, GET(ThunderMoveSpeed), C::UpperLimit_ThunderMoveSpeedLevel,
       C::UpgradePrice_ThunderMoveSpeed, ADD(AddToThunderMoveSpeed), 1},
      {UT::Thunder, MT::Tune, 3, 3, GET(ThunderChargeSpeed), C::UpperLimit_ThunderChargeSpeedLevel,
       C::UpgradePrice_Thunder_ChargeSpeed, ADD(AddToThunderChargeSpeed), 1},
      {UT::IBukuro, MT::Tune, 1, 1, GET(Ibukuro_Speed), C::UpperLimit_Ibukuro_Speed, C::UpgradePrice_Ibukuro_Speed,
       ADD(AddToIbukuro_Speed), 1},
      {UT::IBukuro, MT::Tune, 2, 2, GET(Ibukuro_Ratio), C::UpperLimit_Ibukuro_Ratio, C::UpgradePrice_Ibukuro_Ratio,
       ADD(AddToIbukuro_Ratio), 1},
      {UT::Popularity, MT::Tune, 1, 1, GET(Popularity), C::UpperLimit_Popularity, C::UpgradePrice_Popularity,
       ADD(AddToPopularity), C::UpgradeValue_Popularity},
      {UT::Popularity, MT::Tune, 2, 1, GET(Popularity), C::UpperLimit_Popularity, C::UpgradePrice_Popularity,
       nullptr, 0},
      {UT::Gun, MT::Buy, 1, 0, nullptr, 0, C::UpgradePrice_Gun_Buy, nullptr, 0},
      {UT::Gun, MT::Tune, 1, 1, GET(Gun_FireRate), C::UpperLimit_Gun_FireRate, C::UpgradePrice_Gun_FireRate,
       ADD(AddToGun_FireRate), 1},
      {UT::Gun, MT::Tune, 2, 2, GET(Gun_Power), C::UpperLimit_Gun_Power, C::UpgradePrice_Gun_Power,
       ADD(AddToGun_Power), 1},
      {UT::Taberu, MT::Buy, 1, 0, nullptr, 0, C::UpgradePrice_Taberu_Buy, nullptr, 0},
      {UT::Taberu, MT::Tune, 1, 1, GET(Taberu_MoveSpeed), C::UpperLimit_Taberu_MoveSpeed,
       C::UpgradePrice_Taberu_MoveSpeed, ADD(AddToTaberu_MoveSpeed), 1},
      {UT::Taberu, MT::Tune, 2, 2, GET(Taberu_DigestionSpeed), C::UpperLimit_Taberu_DigestionSpeed,
       C::UpgradePrice_Taberu_DigestionSpeed, ADD(AddToTaberu_DigestionSpeed), 1},
      {UT::Bomb, MT::Buy, 1, 0, nullptr, 0, C::UpgradePrice_Bomb_Buy, nullptr, 0},
      {UT::Bomb, MT::Tune, 1, 1, GET(Bomb_Power), C::UpperLimit_Bomb_Power, C::UpgradePrice_Bomb_Power,
       ADD(AddToBomb_Power), 1},
      {UT::Bomb, MT::Tune, 2, 2, GET(Bomb_ChargeSpeed), C::UpperLimit_Bomb_ChargeSpeed,
       C::UpgradePrice_Bomb_ChargeSpeed, ADD(AddToBomb_ChargeTime), 1},
      {UT::Shield, MT::Buy, 1, 0, nullptr, 0, C::UpgradePrice_Shield_Buy, nullptr, 0},
      {UT::Shield, MT::Tune, 1, 1, GET(Shield_HP), C::UpperLimit_Shield_HP, C::UpgradePrice_Shield_HP,
       ADD(AddtoShield_HP), 1},
      {UT::Shield, MT::Tune, 2, 2, GET(Shield_RechargeSpeed), C::UpperLimit_Shield_RechargeSpeed,
       C::UpgradePrice_Shield_RechargeSpeed, ADD(AddToShield_RechargeSpeed), 1},
      {UT::Shield, MT::Tune, 3, 3, GET(Shield_AttackPower), C::UpperLimit_Shield_AttackPower,
       C::UpgradePrice_Shield_AttackPowerr, ADD(AddToSShield_AttackPower), 1},
      {UT::BossCallingForce, MT::Buy, 1, 0, nullptr, 0, C::UpgradePrice_BossCallForce, nullptr, 0},
      // A gain: the cost is negative.
      {UT::MeatToParts, MT::Buy, 1, 1, GET(Meat), C::UpperLimit_Meat, -C::UpgradeValue_MeatToParts, nullptr, 0},
      {UT::PartsToMeat_Penance, MT::Buy, 1, 1, GET(Penance), C::UpperLimit_Penance, C::UpgradePrice_Penance,
       nullptr, 0},
      {UT::PartsToMeat_Penance, MT::Tune, 1, 1, GET(Meat), C::UpperLimit_Meat, C::UpgradePrice_PartsToMeat,
       ADD(AddToMeat), C::UpgradeValue_PartsToMeat},
  };
  return rows;
}

#undef GET
#undef ADD

// Her three refusals.
constexpr const char* kSayMax = "それ以上は、もう強くできないみたい。";
// PreUpgradeCheck() uses this one for a level step, MoneyShort() the next one for a purchase.
constexpr const char* kSayPartsShort = "パーツが足りないよ。そざいあつめで集めてきてね。";
constexpr const char* kSayMoneyShort = "うーん、パーツが足りなくて買えないね……。";

const eng::Color kTaberuOffText{1, 1, 0, 1}, kTaberuOffButton{1, 0, 0, 0.47f};
const eng::Color kTaberuOnText{0, 1, 1, 1}, kTaberuOnButton{0, 1, 0, 0.47f};

// Any name not listed counts as button 1, so an entry with a single button needs no special name.
// 10 keeps the on/off switch apart from the numbered buttons.
int ButtonNumber(std::string_view name) {
  if (name == "Button_02") return 2;
  if (name == "Button_03") return 3;
  if (name == "Button_Taberu") return 10;
  return 1;
}

eng::Text* ChildText(eng::Button* b, const char* name) {
  // Accepts null so that SetPrice() and SetCaption() can be given the result of FindButton()
  // unchecked; a missing button or label is then left undrawn.
  if (!b) return nullptr;
  auto* o = b->gameObject()->FindDescendant(name);
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

// Searches upward, so it finds the panel only while the parent chosen in GetMenuItem() lies at or
// below it. Callers test for null.
UpgradeCR* Upgrade_MenuItem::Panel() const { return gameObject()->GetComponentInParent<UpgradeCR>(); }

GuageCR* Upgrade_MenuItem::Guage(int index) const {
  switch (index) {
    case 1: return _Guage01.get();
    case 2: return _Guage02.get();
    case 3: return _Guage03.get();
    // Gauge 0, the mark for no gauge in the table, ends up here as well.
    default: return nullptr;
  }
}

eng::Button* Upgrade_MenuItem::FindButton(int ButtonNo) const {
  std::vector<eng::Button*> buttons;
  gameObject()->GetComponentsInChildren(buttons, true);
  // The first match wins when several buttons carry the same number.
  for (auto* b : buttons)
    if (ButtonNumber(b->gameObject()->name) == ButtonNo) return b;
  return nullptr;
}

void Upgrade_MenuItem::SetPrice(eng::Button* b, float price) {
  if (auto* t = ChildText(b, "TextPrice")) {
    // A conversion that pays out shows what it gives.
    const long whole = std::lround(std::trunc(price));
    // The fraction was cut toward zero: 120.7 shows as 120, and a price of -500 shows as +500.
    t->SetText(whole < 0 ? "+" + std::to_string(-whole) : std::to_string(whole));
  }
}

void Upgrade_MenuItem::SetCaption(eng::Button* b, const std::string& caption) {
  if (auto* t = ChildText(b, "TextUpgrade")) t->SetText(caption);
}

// --- drawing -------------------------------------------------------------------------------

void Upgrade_MenuItem::InitValue(MenuType menuType, ::UpgradeType UType) {
  _MenuType = menuType;
  _UpgradeType = UType;
  DataController& dc = DataController::instance();
  for (const Row& r : Rows()) {
    if (r.type != UType || r.menu != menuType) continue;
    // The buy rows with gauge 0 get null here and only have their price set.
    if (GuageCR* g = Guage(r.gauge); g && r.value) {
      g->MAX_VALUE = r.upper;
      g->SetValueImmediate(r.value(dc));
    }
    SetPrice(FindButton(r.button), r.price);
  }
  // The rest depends on state the table does not hold. Safty has no row at all, so even its price
  // comes from DrawSafty().
  if (UType == UT::Taberu && menuType == MT::Tune) {
    DrawTaberuPredetor();
    DrawTaberuSwitch();
  }
  if (UType == UT::BossCallingForce) DrawBossCall();
  if (UType == UT::Safty) DrawSafty();
}

void Upgrade_MenuItem::DrawTaberuPredetor() {
  const bool on = DataController::instance().Taberu_Predetor();
  eng::Button* b = FindButton(3);
  // The caption and price describe what the next tap does, while _Text01 tells the present state.
  SetCaption(b, on ? "肉食できなくする" : "肉食できるようにする");
  SetPrice(b, on ? C::UpgradePrice_Taberu_Predetor_OFF : C::UpgradePrice_Taberu_Predetor_ON);
  if (_Text01) _Text01->SetText(on ? "できる" : "しない");
}

void Upgrade_MenuItem::DrawTaberuSwitch() {
  eng::Button* b = FindButton(10);
  if (!b) return;
  const bool off = DataController::instance().Taberu_OFF();
  if (auto* t = b->gameObject()->GetComponentInChildren<eng::Text>(true)) {
    // Here the text names the present state, not what a tap would do.
    t->SetText(off ? "ていしちゅう" : "かどうちゅう");
    t->color = off ? kTaberuOffText : kTaberuOnText;
  }
  if (auto* img = b->gameObject()->GetComponent<eng::Image>()) img->color = off ? kTaberuOffButton : kTaberuOnButton;
}

void Upgrade_MenuItem::DrawBossCall() {
  eng::Button* b = FindButton(1);
  if (!b) return;
  const bool has = DataController::instance().BossCallForce();
  SetCaption(b, has ? "持っています" : "購入する");
  // This is what makes it a one-time purchase, as Buy_BossCallForce() itself checks only the
  // price.
  b->interactable = !has;
}

void Upgrade_MenuItem::DrawSafty() {
  eng::Button* b = FindButton(1);
  const bool installed = DataController::instance().Upgrade_Safty();
  // The button stays usable after the purchase: it switches between installing and removing, each
  // at its own price.
  SetCaption(b, installed ? "とりのぞく" : "どうにゅうする");
  SetPrice(b, installed ? C::UpgradePrice_Safty_Remove : C::UpgradePrice_Safty);
}

// --- buttons -------------------------------------------------------------------------------

void Upgrade_MenuItem::Start() {
  std::vector<eng::Button*> buttons;
  gameObject()->GetComponentsInChildren(buttons, true);
  // The listeners test this reference when they run, so a tap that arrives after the entry is gone
  // does nothing.
  eng::Ref<Upgrade_MenuItem> self(this);
  for (auto* b : buttons) {
    // The number is worked out once, here; renaming a button afterwards does not change what it
    // does.
    const int no = ButtonNumber(b->gameObject()->name);
    b->onClick.AddListener([self, no] {
      if (self) self->ButtonPushed(no);
    });
  }
}

void Upgrade_MenuItem::ButtonPushed(int ButtonNo) {
  float cost = 0;
  switch (_UpgradeType) {
    case UT::DoorRepair: cost = Tune_DoorRepair(ButtonNo); break;
    case UT::Thunder: cost = Tune_Thunder(ButtonNo); break;
    case UT::IBukuro: cost = Tune_Ibukuro(ButtonNo); break;
    case UT::Popularity: cost = Tune_Popularity(ButtonNo); break;
    // The buy methods take no button number, so only button 1 may reach them; the others count as
    // cost 0.
    case UT::Gun: cost = _MenuType == MT::Buy ? (ButtonNo == 1 ? Buy_Gun() : 0) : Tune_Gun(ButtonNo); break;
    case UT::Taberu: cost = _MenuType == MT::Buy ? (ButtonNo == 1 ? Buy_Taberu() : 0) : Tune_Taberu(ButtonNo); break;
    case UT::Bomb: cost = _MenuType == MT::Buy ? (ButtonNo == 1 ? Buy_Bomb() : 0) : Tune_Bomb(ButtonNo); break;
    case UT::Shield: cost = _MenuType == MT::Buy ? (ButtonNo == 1 ? Buy_Shield() : 0) : Tune_Shield(ButtonNo); break;
    case UT::BossCallingForce: cost = ButtonNo == 1 ? Buy_BossCallForce() : 0; break;
    case UT::MeatToParts: cost = ButtonNo == 1 ? Tune_MeatToParts() : 0; break;
    case UT::Safty: cost = ButtonNo == 1 ? Buy_Safty() : 0; break;
    case UT::PartsToMeat_Penance:
      if (ButtonNo == 1) cost = _MenuType == MT::Tune ? Tune_PartsToMeat() : Tune_Penance();
      break;
    case UT::Count: break;
  }
  // 0 stands for a refusal, a free operation or a button without one. An operation that refuses
  // must return 0, or the player pays for nothing.
  if (cost == 0) return;
  if (_SC) _SC->Upgrade();
  DataController& dc = DataController::instance();
  // A negative cost is a gain: a cost of -500 turns 2000 Parts into 2500, and the number shown
  // below is +500.
  dc.SetParts(dc.Parts() - cost);
  // Comes after SetParts(), because the message carries no value of its own.
  GuageUpdate_Parts();
  TextValueAppear_Guage_Parts(-std::trunc(cost));
}

bool Upgrade_MenuItem::PreUpgradeCheck(float NowValue, float UpperLimit, float Price) {
  // The limit is tested first, so an entry that is full says so even when the Parts are short as
  // well.
  if (NowValue >= UpperLimit) {
    eng::Log::Info(kLogMax);
    Say(kSayMax);
    return false;
  }
  // A price equal to the Parts in hand passes and uses them up.
  if (Price > DataController::instance().Parts()) {
    eng::Log::Info(kLogNoMoney);
    Say(kSayPartsShort);
    return false;
  }
  return true;
}

// Answers the opposite way to PreUpgradeCheck(): true means refused, and the refusal has already
// been spoken.
bool Upgrade_MenuItem::MoneyShort(float price) {
  if (price <= DataController::instance().Parts()) return false;
  eng::Log::Info(kLogNoMoney);
  Say(kSayMoneyShort);
  return true;
}

float Upgrade_MenuItem::TuneStep(int ButtonNo) {
  for (const Row& r : Rows()) {
    if (r.type != _UpgradeType || r.menu != _MenuType || r.button != ButtonNo || !r.add) continue;
    DataController& dc = DataController::instance();
    // Both checks come before the data changes, so a refused step leaves level and gauge
    // untouched. With a limit of 5, level 4 may still step and level 5 may not.
    if (!PreUpgradeCheck(r.value(dc), r.upper, r.price)) return 0;
    r.add(dc, r.amount);
    if (GuageCR* g = Guage(r.gauge)) {
      TextValueAppear(r.amount, g->gameObject());
      // Read again from the data instead of adding the amount to the old value, so the gauge shows
      // what was really stored.
      g->SetNowValue(r.value(dc));
    }
    // Only reported here; ButtonPushed() does the deduction, and taking it here too would charge
    // twice.
    return r.price;
  }
  return 0;
}

// This and the next five share one body: TuneStep() finds the row by the entry's own _UpgradeType
// and _MenuType, not by which of them was called.
float Upgrade_MenuItem::Tune_DoorRepair(int ButtonNo) { return TuneStep(ButtonNo); }
float Upgrade_MenuItem::Tune_Thunder(int ButtonNo) { return TuneStep(ButtonNo); }
float Upgrade_MenuItem::Tune_Ibukuro(int ButtonNo) { return TuneStep(ButtonNo); }
float Upgrade_MenuItem::Tune_Gun(int ButtonNo) { return TuneStep(ButtonNo); }
float Upgrade_MenuItem::Tune_Bomb(int ButtonNo) { return TuneStep(ButtonNo); }
float Upgrade_MenuItem::Tune_Shield(int ButtonNo) { return TuneStep(ButtonNo); }
// The conversion has a single button, so its number is fixed. The row adds the Meat, and the price
// in Parts goes back to ButtonPushed().
float Upgrade_MenuItem::Tune_PartsToMeat() { return TuneStep(1); }

float Upgrade_MenuItem::Tune_Popularity(int ButtonNo) {
  // Button 2 lowers the value. Its row has no add, so TuneStep() would do nothing for it.
  if (ButtonNo != 2) return TuneStep(ButtonNo);
  // Lowering popularity refuses without a word: the log says why.
  DataController& dc = DataController::instance();
  if (dc.Popularity() <= 0) {
    eng::Log::Info(kLogPopularityZero);
    return 0;
  }
  if (dc.Parts() < C::UpgradePrice_Popularity) {
    eng::Log::Info(kLogNoMoney);
    return 0;
  }
  dc.AddToPopularity(-C::UpgradeValue_Popularity);
  if (GuageCR* g = Guage(1)) {
    TextValueAppear(-C::UpgradeValue_Popularity, g->gameObject());
    g->SetNowValue(dc.Popularity());
  }
  // Lowering costs as much as raising, and the price is positive in both directions.
  return C::UpgradePrice_Popularity;
}

float Upgrade_MenuItem::BuyWeapon(float price, void (*grant)()) {
  if (MoneyShort(price)) return 0;
  // Has to come before the rebuild: NewItemBuy() chooses the layout from the owned flag and would
  // otherwise build the buy entry again.
  grant();
  // The entry is rebuilt as the tune entry; the upgrade sound comes with the
  // settling of the cost.
  if (UpgradeCR* panel = Panel()) panel->NewItemBuy();
  // This still runs in the entry that was just replaced; its ButtonPushed() takes the price from
  // the Parts.
  return price;
}

float Upgrade_MenuItem::Buy_Gun() {
  // The lambda captures nothing, so it can be passed as a plain function pointer.
  return BuyWeapon(C::UpgradePrice_Gun_Buy, [] { DataController::instance().SetUpgrade_Gun(true); });
}
float Upgrade_MenuItem::Buy_Taberu() {
  return BuyWeapon(C::UpgradePrice_Taberu_Buy, [] { DataController::instance().SetUpgrade_Taberu(true); });
}
float Upgrade_MenuItem::Buy_Bomb() {
  return BuyWeapon(C::UpgradePrice_Bomb_Buy, [] { DataController::instance().SetUpgrade_Bomb(true); });
}
float Upgrade_MenuItem::Buy_Shield() {
  return BuyWeapon(C::UpgradePrice_Shield_Buy, [] { DataController::instance().SetUpgrade_Shield(true); });
}

float Upgrade_MenuItem::Tune_Taberu(int ButtonNo) {
  DataController& dc = DataController::instance();
  if (ButtonNo == 10) {
    // The switch is free, and at cost 0 ButtonPushed() plays no upgrade sound, so the tap gets its
    // own sound here.
    if (_SC) _SC->Button();
    dc.SetTaberu_OFF(!dc.Taberu_OFF());
    DrawTaberuSwitch();
    return 0;
  }
  // Buttons 1 and 2 are plain level steps from the table; button 3 has no row and is handled
  // below.
  if (ButtonNo != 3) return TuneStep(ButtonNo);
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!dc.Taberu_Predetor()) {
    // Granted even when the Parts fall short: they only drop to zero.
    dc.SetTaberu_Predetor(true);
    if (r) r->Upgrade_Taberu_Reflesh();
    else eng::Log::Info(IReceiveMainSceneEvent::kCantHandle);
    return C::UpgradePrice_Taberu_Predetor_ON;
  }
  // Switching it off is her decision to ask about.
  if (r) {
    r->Upgrade_Disappear();
    r->PanelQA_Taberu_Predetor_OFF();
  } else {
    eng::Log::Info(IReceiveMainSceneEvent::kCantHandle);
  }
  return C::UpgradePrice_Taberu_Predetor_OFF;
}

float Upgrade_MenuItem::Buy_BossCallForce() {
  if (MoneyShort(C::UpgradePrice_BossCallForce)) return 0;
  DataController::instance().SetBossCallForce(true);
  // Redrawn in place, which also disables the button. The layout stays the same after this
  // purchase, so the panel does not rebuild the entry.
  DrawBossCall();
  return C::UpgradePrice_BossCallForce;
}

float Upgrade_MenuItem::Tune_MeatToParts() {
  DataController& dc = DataController::instance();
  // Refuses without a word. Exactly 1000 Meat is enough and leaves 0; 999 is not. With the Parts
  // at their limit the Meat is kept, since there would be no room for the gain.
  if (dc.Meat() < 1000 || dc.Parts() >= C::UpperLimit_Parts) return 0;
  dc.AddToMeat(-1000);
  if (GuageCR* g = Guage(1)) {
    TextValueAppear(-1000, g->gameObject());
    g->SetNowValue(dc.Meat());
  }
  // Negative, so that ButtonPushed() adds the Parts; the table holds the same value, which is why
  // the button shows a plus sign.
  return -C::UpgradeValue_MeatToParts;
}

float Upgrade_MenuItem::Buy_Safty() {
  DataController& dc = DataController::instance();
  // Read before the flag is flipped, because price and new state both follow from the old one.
  const bool installed = dc.Upgrade_Safty();
  const float price = installed ? C::UpgradePrice_Safty_Remove : C::UpgradePrice_Safty;
  if (MoneyShort(price)) return 0;
  dc.SetUpgrade_Safty(!installed);
  // Reads the new flag, so the button now offers the opposite action at the other price.
  DrawSafty();
  return price;
}

float Upgrade_MenuItem::Tune_Penance() {
  DataController& dc = DataController::instance();
  // Not a TuneStep(), because the step that reaches the limit must also rebuild the entry; the
  // limit and price checks are the same.
  if (!PreUpgradeCheck(static_cast<float>(dc.Penance()), C::UpperLimit_Penance, C::UpgradePrice_Penance)) return 0;
  dc.AddToPenance(1);
  if (GuageCR* g = Guage(1)) {
    TextValueAppear(1, g->gameObject());
    g->SetNowValue(static_cast<float>(dc.Penance()));
  }
  // Penance done: the entry becomes the Parts-to-Meat conversion.
  if (dc.Penance() >= C::UpperLimit_Penance)
    if (UpgradeCR* panel = Panel()) panel->NewItemBuy();
  // The last step is charged like the others, even though the entry has just been replaced.
  return C::UpgradePrice_Penance;
}

// --- messages to the main scene ----------------------------------------------------------------

void Upgrade_MenuItem::Say(const char* text) {
  // Looked up anew for each message. Without a receiver only the log line is left, and the caller
  // carries on as usual.
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!r) {
    eng::Log::Info(IReceiveMainSceneEvent::kCantHandle);
    return;
  }
  r->Talk(PageList{Page(text, FukidashiEventType::Face_Komaru, FukidashiEventType::Nothing)});
}

void Upgrade_MenuItem::TextValueAppear(float value, eng::GameObject* parent) {
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!r) {
    eng::Log::Info(IReceiveMainSceneEvent::kCantHandle);
    return;
  }
  // The value keeps its sign, so a loss such as -1000 Meat is passed on as negative; parent is the
  // gauge it belongs to.
  r->TextValueAppear(value, parent);
}

void Upgrade_MenuItem::TextValueAppear_Guage_Parts(float Value) {
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!r) {
    eng::Log::Info(kCantHandleMainMenu);
    return;
  }
  // No parent is passed here, because the Parts gauge belongs to the main scene and not to this
  // entry.
  r->TextValueAppear_Guage_Parts(Value);
}

void Upgrade_MenuItem::GuageUpdate_Parts() {
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!r) {
    eng::Log::Info(kCantHandleMainMenu);
    return;
  }
  r->GuageUpdate_Parts();
}
