// The upgrade shop over its table: each entry's button takes its price and
// gives its effect, or refuses with her remark or a log line; levels stop at
// 99; buying a weapon turns its entry into the tune entry; paging wraps; and
// closing the shop saves the playthrough's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/Constants.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main_scene/UpgradeCR.h"
#include "main_scene/tests/MainSceneFixture.h"
#include "services/GuageCR.h"
#include "services/TextValueCR.h"

using namespace mainscene_test;
using UT = UpgradeType;
using Layout = UpgradeCR::Layout;

namespace {

using Plant = std::function<void(DataController&)>;
using Read = std::function<float(DataController&)>;

// Remark means that her bubble must be open after the click, and Nothing that it must not be, so
// an unexpected bubble fails a case as well.
enum class Says { Nothing, Remark };

// One row is one click on a fresh scene: plant the data, open the entry, press the button, then
// compare Parts, one value, the log and her bubble.
struct ShopCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  UT type;
  Plant plant;
  const char* button;
  // The real change after clamping, not the price on the button. MeatToParts starting from 9900
  // gains only 100, so it is -100 although the conversion is worth 700.
  float partsTaken;  // negative: Parts gained
  Read value;        // what the purchase changes (null: nothing to read)
  float valueAfter;
  const char* log;  // a refusal's log line, or null
  Says says;
};

// Builds the planting step for a row: Parts first, then whatever else the row needs. Both
// arguments are captured by value, because the step runs long after the table was built.
Plant Parts(float p, Plant more = nullptr) {
  return [p, more](DataController& d) {
    d.SetParts(p);
    if (more) more(d);
  };
}

// Makes a reader for one accessor. The cast lets levels, amounts and switches share one float
// column, with a switch reading as 1 or 0.
#define READ(f) [](DataController& d) { return static_cast<float>(d.f()); }

// Most refusals for lack of Parts are planted one below the price, such as 199 for 200, while
// several purchases start at exactly the price. Together they fix the comparison: having just
// enough is enough.
const ShopCase kCases[] = {
    // The door: +500 for 200, clamped at its top; refused when full or short.
    {"DoorRepair", UT::DoorRepair, Parts(1000, [](auto& d) { d.SetDoorLife(2000); }), "Button_01", 200,
     READ(DoorLife), 2500, nullptr, Says::Nothing},
    {"DoorRepairNearlyFull", UT::DoorRepair, Parts(1000, [](auto& d) { d.SetDoorLife(9800); }), "Button_01", 200,
     READ(DoorLife), 10000, nullptr, Says::Nothing},
    {"DoorRepairFull", UT::DoorRepair, Parts(1000, [](auto& d) { d.SetDoorLife(10000); }), "Button_01", 0,
     READ(DoorLife), 10000, "マックス", Says::Remark},
    {"DoorRepairShort", UT::DoorRepair, Parts(199, [](auto& d) { d.SetDoorLife(2000); }), "Button_01", 0,
     READ(DoorLife), 2000, "お金が足りない", Says::Remark},
    // Levels: one step per tap at each entry's price.
    {"ThunderPower", UT::Thunder, Parts(1000), "Button_01", 200, READ(ThunderPowerLevel), 2, nullptr, Says::Nothing},
    {"ThunderMove", UT::Thunder, Parts(1000), "Button_02", 200, READ(ThunderMoveSpeed), 2, nullptr, Says::Nothing},
    {"ThunderCharge", UT::Thunder, Parts(1000), "Button_03", 200, READ(ThunderChargeSpeed), 2, nullptr,
     Says::Nothing},
    {"ThunderAt99", UT::Thunder, Parts(1000, [](auto& d) { d.AddToThunderPowerLevel(200); }), "Button_01", 0,
     READ(ThunderPowerLevel), 99, "マックス", Says::Remark},
    {"ThunderShort", UT::Thunder, Parts(199), "Button_02", 0, READ(ThunderMoveSpeed), 1, "お金が足りない",
     Says::Remark},
    {"IbukuroSpeed", UT::IBukuro, Parts(1000), "Button_01", 100, READ(Ibukuro_Speed), 2, nullptr, Says::Nothing},
    {"IbukuroRatio", UT::IBukuro, Parts(1000), "Button_02", 150, READ(Ibukuro_Ratio), 2, nullptr, Says::Nothing},
    {"IbukuroRatioShort", UT::IBukuro, Parts(149), "Button_02", 0, READ(Ibukuro_Ratio), 1, "お金が足りない",
     Says::Remark},
    {"PopularityUp", UT::Popularity, Parts(2000), "Button_01", 1500, READ(Popularity), 500, nullptr, Says::Nothing},
    {"PopularityDown", UT::Popularity, Parts(2000, [](auto& d) { d.SetPopularity(700); }), "Button_02", 1500,
     READ(Popularity), 200, nullptr, Says::Nothing},
    {"PopularityDownBelowZero", UT::Popularity, Parts(2000, [](auto& d) { d.SetPopularity(300); }), "Button_02",
     1500, READ(Popularity), 0, nullptr, Says::Nothing},
    {"PopularityZero", UT::Popularity, Parts(2000, [](auto& d) { d.SetPopularity(0); }), "Button_02", 0,
     READ(Popularity), 0, "知名度ゼロ", Says::Nothing},
    {"PopularityDownShort", UT::Popularity, Parts(1000, [](auto& d) { d.SetPopularity(500); }), "Button_02", 0,
     READ(Popularity), 500, "お金が足りない", Says::Nothing},
    {"PopularityFull", UT::Popularity, Parts(2000, [](auto& d) { d.SetPopularity(10000); }), "Button_01", 0,
     READ(Popularity), 10000, "マックス", Says::Remark},
    // The weapons: bought once, then tuned.
    {"GunShort", UT::Gun, Parts(1999), "Button_01", 0, READ(Upgrade_Gun), 0, "お金が足りない", Says::Remark},
    {"GunBuy", UT::Gun, Parts(2000), "Button_01", 2000, READ(Upgrade_Gun), 1, nullptr, Says::Nothing},
    {"GunFireRate", UT::Gun, Parts(1000, [](auto& d) { d.SetUpgrade_Gun(true); }), "Button_01", 150,
     READ(Gun_FireRate), 2, nullptr, Says::Nothing},
    {"GunPower", UT::Gun, Parts(1000, [](auto& d) { d.SetUpgrade_Gun(true); }), "Button_02", 150, READ(Gun_Power), 2,
     nullptr, Says::Nothing},
    {"TaberuBuy", UT::Taberu, Parts(1500), "Button_01", 1500, READ(Upgrade_Taberu), 1, nullptr, Says::Nothing},
    {"TaberuMove", UT::Taberu, Parts(1000, [](auto& d) { d.SetUpgrade_Taberu(true); }), "Button_01", 100,
     READ(Taberu_MoveSpeed), 2, nullptr, Says::Nothing},
    {"TaberuDigestion", UT::Taberu, Parts(1000, [](auto& d) { d.SetUpgrade_Taberu(true); }), "Button_02", 100,
     READ(Taberu_DigestionSpeed), 2, nullptr, Says::Nothing},
    {"TaberuMeatEatingOnWithTooFewParts", UT::Taberu, Parts(300, [](auto& d) { d.SetUpgrade_Taberu(true); }),
     "Button_03", 300, READ(Taberu_Predetor), 1, nullptr, Says::Nothing},
    {"TaberuSwitchOff", UT::Taberu, Parts(300, [](auto& d) { d.SetUpgrade_Taberu(true); }), "Button_Taberu", 0,
     READ(Taberu_OFF), 1, nullptr, Says::Nothing},
    {"BombBuyShort", UT::Bomb, Parts(1399), "Button_01", 0, READ(Upgrade_Bomb), 0, "お金が足りない", Says::Remark},
    {"BombBuy", UT::Bomb, Parts(1400), "Button_01", 1400, READ(Upgrade_Bomb), 1, nullptr, Says::Nothing},
    {"BombPower", UT::Bomb, Parts(1000, [](auto& d) { d.SetUpgrade_Bomb(true); }), "Button_01", 250,
     READ(Bomb_Power), 2, nullptr, Says::Nothing},
    {"BombCharge", UT::Bomb, Parts(1000, [](auto& d) { d.SetUpgrade_Bomb(true); }), "Button_02", 150,
     READ(Bomb_ChargeSpeed), 2, nullptr, Says::Nothing},
    {"ShieldBuy", UT::Shield, Parts(3000), "Button_01", 3000, READ(Upgrade_Shield), 1, nullptr, Says::Nothing},
    {"ShieldHP", UT::Shield, Parts(1000, [](auto& d) { d.SetUpgrade_Shield(true); }), "Button_01", 200,
     READ(Shield_HP), 2, nullptr, Says::Nothing},
    {"ShieldHPAt99", UT::Shield, Parts(1000, [](auto& d) {
       // The shield must be owned, or Button_01 would be the purchase of the shield and not the
       // tuning of its HP.
       d.SetUpgrade_Shield(true);
       // The level is set straight to its top. The Thunder row instead adds 200 and counts on the
       // level stopping at 99.
       d.SetShield_HP(99);
     }),
     "Button_01", 0, READ(Shield_HP), 99, "マックス", Says::Remark},
    {"ShieldRecharge", UT::Shield, Parts(1000, [](auto& d) { d.SetUpgrade_Shield(true); }), "Button_02", 200,
     READ(Shield_RechargeSpeed), 2, nullptr, Says::Nothing},
    {"ShieldAttack", UT::Shield, Parts(1000, [](auto& d) { d.SetUpgrade_Shield(true); }), "Button_03", 200,
     READ(Shield_AttackPower), 2, nullptr, Says::Nothing},
    // The boss call, the conversions, the safety device and penance.
    {"BossCall", UT::BossCallingForce, Parts(2000), "Button_01", 2000, READ(BossCallForce), 1, nullptr,
     Says::Nothing},
    {"BossCallShort", UT::BossCallingForce, Parts(1999), "Button_01", 0, READ(BossCallForce), 0, "お金が足りない",
     Says::Remark},
    {"MeatToParts", UT::MeatToParts, Parts(9900, [](auto& d) { d.SetMeat(3000); }), "Button_01", -100, READ(Meat),
     2000, nullptr, Says::Nothing},
    {"MeatToPartsNoMeat", UT::MeatToParts, Parts(100, [](auto& d) { d.SetMeat(999); }), "Button_01", 0, READ(Meat),
     999, nullptr, Says::Nothing},
    {"MeatToPartsFull", UT::MeatToParts, Parts(10000, [](auto& d) { d.SetMeat(3000); }), "Button_01", 0, READ(Meat),
     3000, nullptr, Says::Nothing},
    {"SaftyInstall", UT::Safty, Parts(4000), "Button_01", 4000, READ(Upgrade_Safty), 1, nullptr, Says::Nothing},
    {"SaftyRemove", UT::Safty, Parts(1000, [](auto& d) { d.SetUpgrade_Safty(true); }), "Button_01", 1000,
     READ(Upgrade_Safty), 0, nullptr, Says::Nothing},
    {"SaftyShort", UT::Safty, Parts(3999), "Button_01", 0, READ(Upgrade_Safty), 0, "お金が足りない", Says::Remark},
    {"Penance", UT::PartsToMeat_Penance, Parts(1000, [](auto& d) { d.SetPenance(10); }), "Button_01", 300,
     READ(Penance), 11, nullptr, Says::Nothing},
    {"PenanceShort", UT::PartsToMeat_Penance, Parts(299, [](auto& d) { d.SetPenance(10); }), "Button_01", 0,
     READ(Penance), 10, "お金が足りない", Says::Remark},
    {"PartsToMeat", UT::PartsToMeat_Penance, Parts(1000, [](auto& d) {
       // At 99 penance is complete and this entry converts Parts to Meat instead: 1000 Parts
       // become 100 Meat, so 5000 rises to 5100.
       d.SetPenance(99);
       d.SetMeat(5000);
     }),
     "Button_01", 1000, READ(Meat), 5100, nullptr, Says::Nothing},
    {"PartsToMeatFull", UT::PartsToMeat_Penance, Parts(1000, [](auto& d) {
       d.SetPenance(99);
       // Meat is already at its top, so the conversion is refused and the 1000 Parts stay.
       d.SetMeat(10000);
     }),
     "Button_01", 0, READ(Meat), 10000, "マックス", Says::Remark},
};

#undef READ

// The helpers read the shop through the controller at the moment of the call and give null or a
// marker text when a piece is absent, so a check fails with a message instead of a crash.
class UpgradeShop : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    // Set before the scene starts, so that no opening or tutorial event stands between the main
    // menu and the shop.
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
  }
  /// Starts the scene and opens the shop at the given entry.
  void OpenAt(UT type) {
    StartScene();
    Seconds(1.5f);
    // The wish must be set before the mode changes, since the shop picks its first entry as it
    // opens. UpgradeType::Count names no entry, and the shop then opens at the first one, the
    // door.
    Cr()->ReservedUpgradeMenu = type;
    Cr()->ButtonPushed_Mode(MainSceneMode::Upgrade);
    Seconds(1.5f);
    ASSERT_TRUE(Cr()->_UpgradePanel) << "the shop is open";
  }
  UpgradeCR* Shop() { return Cr()->_UpgradePanel ? Cr()->_UpgradePanel->GetComponent<UpgradeCR>() : nullptr; }
  // Ask again after each click. Paging, buying a weapon or completing penance puts another entry
  // in place, and a kept pointer could refer to one that is gone.
  Upgrade_MenuItem* Entry() { return Shop() ? Shop()->_NowItem.get() : nullptr; }
  // The object carries its layout's name, which is how the tests tell a weapon's Buy entry from
  // its Tune entry when both have the same type.
  std::string EntryName() { return Entry() ? Entry()->gameObject()->name : ""; }
  std::string Text(const std::string& path) {
    eng::GameObject* o = Entry() ? Entry()->gameObject()->FindDescendant(path) : nullptr;
    auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Reads a text below one of the first two buttons: "Button_02" means button 2, and any other
  // name means button 1.
  std::string ButtonText(const char* button, const char* text) {
    eng::Button* b = Entry() ? Entry()->FindButton(button == std::string("Button_02") ? 2 : 1) : nullptr;
    eng::GameObject* o = b ? b->gameObject()->FindDescendant(text) : nullptr;
    auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  std::string SwitchText() {
    // 10 is the number under which the entry keeps its on/off switch, apart from the numbered
    // purchase buttons.
    eng::Button* b = Entry() ? Entry()->FindButton(10) : nullptr;
    auto* t = b ? b->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
    return t ? t->text() : "<none>";
  }
  // Reads the floating number by the entry's first gauge. It tells the nominal change, which can
  // differ from what the stored value really did.
  std::string GaugeNumber() {
    if (!Entry() || !Entry()->_Guage01) return "";
    auto* tv = Entry()->_Guage01->gameObject()->GetComponentInChildren<TextValueCR>(true);
    return tv && tv->_Text ? tv->_Text->text() : "";
  }
  // The same kind of number beside the Parts gauge, which belongs to the scene and not to the
  // entry, so it outlives a change of entry.
  std::string PartsNumber() {
    if (!Cr()->_GuageParts) return "";
    auto* tv = Cr()->_GuageParts->GetComponentInChildren<TextValueCR>(true);
    return tv && tv->_Text ? tv->_Text->text() : "";
  }
};

class UpgradeShopTable : public UpgradeShop, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(UpgradeShopTable, TakesThePriceAndGivesTheEffectOrRefuses) {
  const ShopCase& c = GetParam();
  // Planted before the scene starts, so the entry is drawn for these values; a weapon marked as
  // owned opens as its Tune entry. The starting Parts are read after this, once the row has set
  // them.
  c.plant(Data());
  const float parts = Data().Parts();
  OpenAt(c.type);
  // Started after the shop has opened, so nothing logged while the scene was coming up can count
  // as a refusal or a purchase.
  eng::LogCapture log;
  Click(c.button);
  Seconds(0.4f);
  // The clamp repeats the limits the Parts themselves keep, from 0 to the upper limit, so a row
  // cannot expect an amount outside them.
  EXPECT_FLOAT_EQ(Data().Parts(), std::clamp(parts - c.partsTaken, 0.0f, Constants::UpperLimit_Parts)) << "Parts";
  if (c.value) {
    EXPECT_FLOAT_EQ(c.value(Data()), c.valueAfter) << "the effect";
  }
  if (c.log) {
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
  }
  // Compared in both directions: a refusal that should be silent, like PopularityDownShort, fails
  // if she speaks.
  EXPECT_EQ(static_cast<bool>(Cr()->_Fukidashi), c.says == Says::Remark) << "her remark";
  const bool paid = Data().Parts() != parts;
  // Checked both ways too. A refusal or the free switch must not write the Parts, not even with an
  // unchanged value.
  EXPECT_EQ(log.Contains("Parts = "), paid) << "the Parts are written only for a purchase";
  // A number shows the nominal cost even when the Parts are clamped (below).
  const bool clamped = Data().Parts() == 0 || Data().Parts() == Constants::UpperLimit_Parts;
  // When the Parts end at a limit, the real change can be smaller than the number shown, so it
  // cannot be worked out here. In the other rows the two agree: 1000 to 800 shows "-200".
  if (paid && !clamped) {
    EXPECT_EQ(PartsNumber(), (Data().Parts() > parts ? "+" : "-") +
                                 std::to_string(static_cast<int>(std::abs(Data().Parts() - parts))))
        << "the floating number beside the Parts gauge";
  }
}

// Each row becomes a test of its own, named after the row, so one can be run or can fail by
// itself.
INSTANTIATE_TEST_SUITE_P(Entries, UpgradeShopTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeShop, EveryEntryShowsItsLayoutAndPricesAndPagingWrapsBothWays) {
  struct Shown {
    UT type;
    const char* layout;
    const char* price1;
  };
  // With nothing bought, paging right visits every entry once and comes back.
  const Shown order[] = {{UT::DoorRepair, "Upgrade_DoorRepair", "200"},
                         {UT::Thunder, "Upgrade_Thunder", "200"},
                         {UT::IBukuro, "Upgrade_Ibukuro", "100"},
                         {UT::Popularity, "Upgrade_Popularity", "1500"},
                         {UT::Gun, "Upgrade_Gun_Buy", "2000"},
                         {UT::Taberu, "Upgrade_Taberu_Buy", "1500"},
                         {UT::Bomb, "Upgrade_Bomb_Buy", "1400"},
                         {UT::Shield, "Upgrade_Shield_Buy", "3000"},
                         {UT::BossCallingForce, "Upgrade_BossCallForce", "2000"},
                         {UT::MeatToParts, "Upgrade_MeatToParts", "+700"},
                         {UT::Safty, "Upgrade_Safty", "4000"},
                         {UT::PartsToMeat_Penance, "Upgrade_Penance", "300"}};
  // Count asks for no particular entry, so the walk starts at the first one in the shop's order.
  OpenAt(UT::Count);
  // The click comes after each check, also after the twelfth, so the loop ends one step past the
  // last entry, which must be the first again.
  for (const Shown& s : order) {
    ASSERT_TRUE(Entry());
    EXPECT_EQ(Entry()->UpgradeType(), s.type);
    EXPECT_EQ(EntryName(), s.layout);
    EXPECT_EQ(ButtonText("Button_01", "TextPrice"), s.price1) << s.layout;
    Click("Button_R");
    // Time for the next entry to slide in and take over as the current one before it is read.
    Seconds(0.5f);
  }
  EXPECT_EQ(Entry()->UpgradeType(), UT::DoorRepair) << "right from the last entry is the first";
  Click("Button_L");
  Seconds(0.5f);
  EXPECT_EQ(Entry()->UpgradeType(), UT::PartsToMeat_Penance) << "left from the first entry is the last";
  Seconds(0.5f);
  std::vector<Upgrade_MenuItem*> entries;
  // Counts the entries still under the panel. After fourteen entries have come and gone in turn,
  // only the current one may remain, or each page turn would leave one behind.
  Cr()->_UpgradePanel->GetComponentsInChildren(entries, true);
  EXPECT_EQ(entries.size(), 1u) << "entries that slid out are gone";
}

TEST_F(UpgradeShop, BuyingAWeaponTurnsItsEntryIntoTheTuneEntry) {
  // Exactly the gun's price, so the purchase goes through and leaves 0.
  Data().SetParts(2000);
  OpenAt(UT::Gun);
  EXPECT_EQ(Entry()->GetMenuType(), Upgrade_MenuItem::MenuType::Buy);
  Click("Button_01");
  Seconds(0.6f);
  EXPECT_EQ(EntryName(), "Upgrade_Gun_Tune");
  EXPECT_EQ(Entry()->GetMenuType(), Upgrade_MenuItem::MenuType::Tune);
  // The same button now sells a level for 150 instead of the gun for 2000, so a second tap can
  // never buy the weapon again.
  EXPECT_EQ(ButtonText("Button_01", "TextPrice"), "150");
  ASSERT_TRUE(Entry()->_Guage01 && Entry()->_Guage02) << "fire rate and power";
  EXPECT_FLOAT_EQ(Entry()->_Guage01->MAX_VALUE, 99);
  EXPECT_EQ(Data().Parts(), 0);
}

TEST_F(UpgradeShop, PenanceCompletedBecomesThePartsToMeatEntry) {
  Data().SetParts(1000);
  // One step short: the click takes 300 of the 1000 Parts, brings penance from 98 to 99 and so
  // completes it.
  Data().SetPenance(98);
  OpenAt(UT::PartsToMeat_Penance);
  EXPECT_EQ(EntryName(), "Upgrade_Penance");
  Click("Button_01");
  Seconds(0.6f);
  EXPECT_EQ(Data().Penance(), 99);
  EXPECT_EQ(Data().Parts(), 700);
  // The type stays PartsToMeat_Penance; only the layout, price and gauge change, and they must do
  // so at once, without paging away and back.
  EXPECT_EQ(EntryName(), "Upgrade_PartsToMeat");
  EXPECT_EQ(ButtonText("Button_01", "TextPrice"), "1000");
  EXPECT_FLOAT_EQ(Entry()->_Guage01->MAX_VALUE, Constants::UpperLimit_Meat) << "the Meat gauge";
}

TEST_F(UpgradeShop, TheSafetyDeviceAndTheBossCallRedrawTheirButtons) {
  // Enough for both steps: 10000 - 4000 for installing and - 1000 for removing leaves 5000, which
  // also covers the boss call at 2000.
  Data().SetParts(10000);
  OpenAt(UT::Safty);
  EXPECT_EQ(ButtonText("Button_01", "TextUpgrade"), "どうにゅうする");
  Click("Button_01");
  Seconds(0.3f);
  EXPECT_EQ(ButtonText("Button_01", "TextUpgrade"), "とりのぞく");
  EXPECT_EQ(ButtonText("Button_01", "TextPrice"), "1000");
  Click("Button_01");
  Seconds(0.3f);
  EXPECT_EQ(ButtonText("Button_01", "TextUpgrade"), "どうにゅうする");
  EXPECT_EQ(ButtonText("Button_01", "TextPrice"), "4000");
  EXPECT_EQ(Data().Parts(), 5000);
  // One step right goes to the penance entry. The three steps left then pass the safety device and
  // the Meat conversion and end at the boss call.
  Click("Button_R");
  Seconds(0.5f);
  Click("Button_L");
  Seconds(0.5f);
  Click("Button_L");
  Seconds(0.5f);
  Click("Button_L");
  Seconds(0.5f);
  ASSERT_EQ(Entry()->UpgradeType(), UT::BossCallingForce);
  Click("Button_01");
  Seconds(0.3f);
  EXPECT_EQ(ButtonText("Button_01", "TextUpgrade"), "持っています");
  // The button is disabled once the call is owned, so a second purchase is stopped before any
  // price is checked.
  EXPECT_FALSE(Clickable("Button_01")) << "a boss call is bought once";
}

TEST_F(UpgradeShop, TheEatersMeatEatingAndItsSwitch) {
  Data().SetParts(2000);
  Data().SetUpgrade_Taberu(true);
  OpenAt(UT::Taberu);
  EXPECT_EQ(Text("Text01"), "しない");
  EXPECT_EQ(SwitchText(), "かどうちゅう") << "the switch";
  Click("Button_Taberu");
  Seconds(0.2f);
  EXPECT_EQ(SwitchText(), "ていしちゅう");
  EXPECT_EQ(Data().Parts(), 2000) << "the switch is free";
  // Turning meat-eating on rebuilds the shop at this entry.
  Click("Button_03");
  // A longer wait than for the switch, because the shop is built anew here. The entry is looked up
  // again afterwards and must still be the eater's.
  Seconds(1.0f);
  EXPECT_TRUE(Data().Taberu_Predetor());
  EXPECT_EQ(Data().Parts(), 1000);
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Entry()->UpgradeType(), UT::Taberu);
  EXPECT_EQ(Text("Text01"), "できる");
  // Turning it off is her question: the shop closes and she asks.
  Click("Button_03");
  Seconds(0.5f);
  EXPECT_FALSE(Cr()->_UpgradePanel) << "the shop closes";
  EXPECT_TRUE(Cr()->_Fukidashi) << "she asks";
  // The click alone takes neither Parts nor the ability. It only closes the shop and opens her
  // bubble; the 1000 Parts are those left from turning it on.
  EXPECT_TRUE(Data().Taberu_Predetor()) << "nothing changes before her question";
  EXPECT_EQ(Data().Parts(), 1000);
}

TEST_F(UpgradeShop, FloatingNumbersShowTheNominalAmountsWhenTheValueIsClamped) {
  Data().SetParts(9900);
  Data().SetDoorLife(9800);
  OpenAt(UT::DoorRepair);
  Click("Button_01");
  Seconds(0.2f);
  // The door gains only 200 of its 500 before it reaches 10000, yet the number shows the full 500.
  EXPECT_EQ(GaugeNumber(), "+500");
  EXPECT_EQ(Data().DoorLife(), 10000);
  EXPECT_EQ(PartsNumber(), "-200");
  // Planted while the shop is open, so the conversion must read the store at the click and not
  // what it held when the shop opened.
  Data().SetParts(9900);
  Data().SetMeat(3000);
  // Left from the door wraps to the penance entry, then comes the safety device, then the
  // conversion.
  for (int i = 0; i < 3; ++i) {
    Click("Button_L");
    Seconds(0.5f);
  }
  ASSERT_EQ(Entry()->UpgradeType(), UT::MeatToParts);
  Click("Button_01");
  Seconds(0.2f);
  // 9900 + 700 stops at 10000, while the full 1000 Meat is taken and "+700" is still shown.
  EXPECT_EQ(Data().Parts(), 10000);
  EXPECT_EQ(Data().Meat(), 2000);
  EXPECT_EQ(GaugeNumber(), "-1000") << "beside the Meat gauge";
  EXPECT_EQ(PartsNumber(), "+700");
}

TEST_F(UpgradeShop, MeatEatingIsGrantedWithTooFewPartsAndShowsItsWholePrice) {
  Data().SetParts(300);
  Data().SetUpgrade_Taberu(true);
  OpenAt(UT::Taberu);
  Click("Button_03");
  Seconds(0.3f);
  EXPECT_TRUE(Data().Taberu_Predetor());
  EXPECT_EQ(Data().Parts(), 0);
  // Only 300 Parts were there to take, but the number gives the price of 1000. The table skips
  // this check for amounts that end at 0, so it is made here.
  EXPECT_EQ(PartsNumber(), "-1000");
}

TEST_F(UpgradeShop, ClosingTheShopSavesThePlaythroughsRecordOnly) {
  Data().SetParts(1000);
  OpenAt(UT::Thunder);
  Click("Button_01");
  Seconds(0.3f);
  // Started after the purchase, so the save lines found below come from closing the shop and not
  // from the buying.
  eng::LogCapture log;
  Click("Button_Back");
  Seconds(0.6f);
  EXPECT_TRUE(log.Contains("Saved GameInfo"));
  EXPECT_TRUE(log.Contains("\"ThunderPowerLevel\":2"));
  EXPECT_FALSE(log.Contains("Saved FixedInfo"));
  EXPECT_TRUE(log.Contains("データが永続化されました"));
  // Waits for the pending write and reports whether it worked; only then can the file be expected
  // on disk.
  ASSERT_TRUE(Data().FlushSaves());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json")) << "written to disk at once";
  EXPECT_FALSE(Cr()->_UpgradePanel);
}

TEST_F(UpgradeShop, AnEntryWithoutAReceiverLogsInsteadOfSpeaking) {
  Data().SetParts(0);
  OpenAt(UT::DoorRepair);
  // Removes the receiver that would open her bubble. The refusal must still log its reason, and
  // then that the remark had nobody to take it, without touching a null receiver.
  Entry()->_EventReceiver.reset();
  eng::LogCapture log;
  Click("Button_01");
  Seconds(0.2f);
  EXPECT_TRUE(log.Contains("お金が足りない"));
  EXPECT_TRUE(log.Contains(IReceiveMainSceneEvent::kCantHandle));
  EXPECT_FALSE(Cr()->_Fukidashi);
}

}  // namespace
