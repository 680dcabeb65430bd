// The collect scene's rules that need no scene: the weighted draw, the combo
// bonus, the bonus parts draw, hit zones, and the exact label texts.
#include <gtest/gtest.h>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneCR.h"
#include "collect_scene/CollectWidgets.h"
#include "data/CharactorValueList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using C = CharactorType;

TEST(CollectRules, TheWeightedDrawWalksTheTableInOrderAndFallsBackToItsLastEntry) {
  // A kind is drawn when r is at most the running sum. So 0.7 still gives the mouse, 0.7001 gives
  // the scavenger, and 1.0 lies beyond the total and needs the fallback.
  const OrderedMap<C, float> table{{C::WirelessMouse, 0.7f}, {C::Human_Scavenger, 0.294f}};  // sums to 0.994
  struct Case {
    float r;
    C want;
  } cases[] = {
      {0.0f, C::WirelessMouse}, {0.7f, C::WirelessMouse}, {0.7001f, C::Human_Scavenger},
      {0.994f, C::Human_Scavenger}, {1.0f, C::Human_Scavenger},  // no entry reaches 1: the last one
  };
  for (const auto& c : cases) EXPECT_EQ(CollectSceneCR::DrawKind(table, c.r), c.want) << "r = " << c.r;
  // An entry of no kind gives the last entry's kind.
  const OrderedMap<C, float> withNone{{C::Count, 0.5f}, {C::Robot, 0.5f}};
  EXPECT_EQ(CollectSceneCR::DrawKind(withNone, 0.2f), C::Robot);
  EXPECT_EQ(CollectSceneCR::DrawKind({}, 0.5f), C::Count) << "an empty table draws nothing";
}

TEST(CollectRules, TheComboBonusGrowsATenthPerTenComboPointsUpToTwo) {
  // Only full tens count, so 9 adds nothing and 99 adds nine tenths. The limit is reached at 100;
  // without it 250 would give 3.5.
  const std::pair<int, float> cases[] = {{0, 1.0f}, {9, 1.0f}, {10, 1.1f}, {99, 1.9f}, {100, 2.0f}, {250, 2.0f}};
  for (auto [total, want] : cases) EXPECT_FLOAT_EQ(CollectSceneCR::ComboBonusFor(total), want) << total;
}

TEST(CollectRules, BonusPartsAreDrawnFromTheMostValuableColourDown) {
  CharactorValue v;
  // A colour is drawn when r is at most twice its ratio. With equal ratios all three limits are
  // 0.6, so the order of testing alone decides for yellow, and 0.61 is past them all.
  v.BonusPartsRedRatio = v.BonusPartsBlueRatio = v.BonusPartsYellowRatio = 0.3f;
  EXPECT_EQ(CollectSceneCR::BonusPartsFor(0.6f, v), BonusPartsType::Yellow);
  EXPECT_FALSE(CollectSceneCR::BonusPartsFor(0.61f, v).has_value());
  // Now the limits are 0.02, 0.2 and 1.0, and each check below sits exactly on one of them. The
  // limits are not added up: blue ends at 0.2, not at 0.22.
  v.BonusPartsYellowRatio = 0.01f;
  v.BonusPartsBlueRatio = 0.1f;
  v.BonusPartsRedRatio = 0.5f;
  EXPECT_EQ(CollectSceneCR::BonusPartsFor(0.02f, v), BonusPartsType::Yellow);
  EXPECT_EQ(CollectSceneCR::BonusPartsFor(0.2f, v), BonusPartsType::Blue);
  EXPECT_EQ(CollectSceneCR::BonusPartsFor(1.0f, v), BonusPartsType::Red);
  // These values give the ranking that the draw follows: yellow is worth the most and is tested
  // first.
  EXPECT_FLOAT_EQ(BonusPartsCR::Value(BonusPartsType::Red), 10);
  EXPECT_FLOAT_EQ(BonusPartsCR::Value(BonusPartsType::Blue), 20);
  EXPECT_FLOAT_EQ(BonusPartsCR::Value(BonusPartsType::Yellow), 30);
}

TEST(CollectRules, HitZonesAreTestedWeakSpotFirstWithBothEndsIncluded) {
  eng::Engine engine;
  auto* boss = eng::GameObject::Create("Boss");
  // The boss stands away from the origin to show that strikes are given in world x, while a zone's
  // own x is relative to the boss.
  boss->transform().localPosition = {0.4f, 0, 0};
  auto* h = boss->AddComponent<HitPointChecker>();
  auto zone = [&](const char* name, float x, float w) {
    auto* z = eng::GameObject::Create(name, boss);
    z->transform().localPosition = {x, 0, 0};
    HitPointChecker::Zone r;
    r.object = z;
    r.width = w;
    return r;
  };
  // The zones share one centre and are nested, so a strike at 0.4 lies in all three and the result
  // shows which was tested first.
  h->_HeavyDamagePoint = zone("Heavy", 0, 0.2f);   // 0.3 ... 0.5
  h->_CancelPoint = zone("Cancel", 0, 0.4f);       // 0.2 ... 0.6
  h->_NormalPoint = zone("Normal", 0, 0.8f);       // 0.0 ... 0.8
  using R = HitPointChecker::HitResultType;
  EXPECT_EQ(h->GetHitResult(0.3f), R::HeavyDamage) << "the weak spot's edge counts";
  // The cancel zone starts closed, while the other two start open. The strike at 0.25 is outside
  // the weak spot and so reaches the normal zone.
  EXPECT_EQ(h->GetHitResult(0.25f), R::NormalDamage) << "the cancel spot is closed";
  // The switches keep their state from here on, so the checks below depend on their order.
  h->AllowCancel_True();
  EXPECT_EQ(h->GetHitResult(0.25f), R::Cancel);
  h->AllowHeavyDamage_False();
  EXPECT_EQ(h->GetHitResult(0.4f), R::Cancel) << "a closed weak spot passes the strike on";
  EXPECT_EQ(h->GetHitResult(0.8f), R::NormalDamage);
  EXPECT_EQ(h->GetHitResult(0.81f), R::Miss);
  // At 0.7 only the normal zone covers the strike, so closing it leaves a miss.
  h->_AllowNowmalDamage_False();
  EXPECT_EQ(h->GetHitResult(0.7f), R::Miss);
}

TEST(CollectRules, LabelsAreWrittenExactly) {
  using T = TextComboCR::TextComboType;
  EXPECT_EQ(CollectTexts::Combo(5, T::Chain), "5モグモグコンボ");
  EXPECT_EQ(CollectTexts::Combo(3, T::Maichine), "3モグモグマシンコンボ");
  EXPECT_EQ(CollectTexts::Combo(12, T::Human), "12モグモグニンゲンコンボ");
  EXPECT_EQ(CollectTexts::ComboBonus(1.3f), "コンボボーナス x1.3");
  // A whole number is written without decimals, unlike the 1.3 above.
  EXPECT_EQ(CollectTexts::ComboBonus(2.0f), "コンボボーナス x2");
  EXPECT_EQ(CollectTexts::Value(0), "+0");
  // A negative value brings its own sign; the plus is added for zero and above.
  EXPECT_EQ(CollectTexts::Value(-5), "-5");
  EXPECT_EQ(CollectTexts::Value(30), "+30");
  EXPECT_EQ(CollectTexts::BossCount(7), "ボス出現まで:7");
  EXPECT_EQ(CollectTexts::MurderCount(3), "殺人3人目");
  EXPECT_EQ(CollectTexts::MurderName(2, "確信犯"), "殺人数:2人\n確信犯");
  // The fraction is cut off, not rounded, or this would read 21.
  EXPECT_EQ(CollectTexts::Result(20.9f), "+20");
  EXPECT_EQ(CollectTexts::Result(0), "+0");
  EXPECT_EQ(CollectTexts::Popularity(1), "知名度アップ\n「知る人ぞ知る廃墟」");
  EXPECT_EQ(CollectTexts::General(3000), "3000");
  EXPECT_EQ(CollectTexts::General(0.05f), "0.05");
  // Combo texts grow in three steps.
  EXPECT_LT(TextComboCR::FontSizeFor(10), TextComboCR::FontSizeFor(11));
  // Sizes are compared with each other and not with fixed numbers, so they can be retuned as long
  // as the steps stay after 10 and after 30.
  EXPECT_EQ(TextComboCR::FontSizeFor(11), TextComboCR::FontSizeFor(30));
  EXPECT_LT(TextComboCR::FontSizeFor(30), TextComboCR::FontSizeFor(31));
}

TEST(CollectRules, TheBossPanelDescribesTheKindOneItemPerLine) {
  const std::string d = BossInfoController::Describe(CharactorType::Robot);
  // The name is read from the value list, so renaming the robot doesn't break the test. The
  // figures below are written out, so changing the robot's durability or the other listed values
  // does.
  const CharactorValue v = CharactorValueList::GetCharactorValue(CharactorType::Robot);
  EXPECT_EQ(d, "Name:" + v.CharactorName + "\nDurability:500\nFire Power:0\nP_Value_1:1\nP_Value_2:1\nP_Value_3:0");
  EXPECT_EQ(CharactorFileName(CharactorType::Human_Scavenger), "Scavenger_Down_03");
  EXPECT_EQ(CharactorFileName(CharactorType::Destroyed_500), "") << "scrap has no picture";
}

}  // namespace
