/*
 * Pins the values that CharactorValueList::GetCharactorValue returns for the character kinds, so
 * that an accidental change of game balance fails a test. The tables are split by concern: main
 * values, boss drops, bonus ratios of ordinary kinds, and descriptions. The last test covers the
 * lookup itself, namely that callers get independent records and that an unknown kind is logged
 * and answered with defaults. Failures are labelled with the kind's name, because the loops would
 * otherwise hide which row broke.
 */
#include "data/CharactorValueList.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"

using C = CharactorType;

TEST(CharactorValueList, MainValuesOfEveryKind) {
  struct Row {
    C kind;
    const char* name;
    // The rows below fill these members by position, and the four share a type, so swapped numbers
    // would still compile.
    float attack, hp, parts, meat;
    int32_t wait;
    float popularity;
    bool boss;
  };
  const Row rows[] = {
      {C::WirelessMouse, "無線マウス", 50, 100, 20, 0, 34, 1, false},
      {C::Robot, "GROG-17R-TypeG", 0, 500, 0, 0, 0, 30, true},
      {C::Gear, "ギア", 300, 1, 0, 0, 34, 1, false},
      {C::Human_Scavenger, "スカベンジャー", 30, 50, 0, 20, 34, 1, false},
      {C::Human_Army, "軍人", 80, 50, 0, 40, 34, 1, false},
      {C::Human_Cyborg, "サイボーグ", 250, 400, 100, 100, 34, 1, false},
      {C::CheapRobot, "量産型ロボット 廉価版", 500, 300, 100, 0, 90, 1, false},
      {C::Crocodile, "ビッグジョー", 500, 1080, 0, 0, 0, 30, true},
      {C::Destroyed_10, "鉄クズ", 0, 0, 10, 0, 34, 1, false},
      {C::Destroyed_100, "まぁまぁの鉄くず", 0, 0, 100, 0, 34, 1, false},
      {C::Destroyed_500, "良い鉄くず", 0, 0, 500, 0, 34, 1, false},
      {C::Destroyed_1000, "とても良い鉄くず", 0, 0, 1000, 0, 34, 1, false},
      {C::WingMan, "羽男", 200, 1000, 0, 0, 0, 40, true},
      {C::Human_Kamikaze, "カミカゼ", 1000, 100, 0, 50, 34, 1, false},
      {C::Tank, "九九七式戦車", 800, 1650, 0, 0, 0, 40, true},
      {C::GoldenMouse, "黄金マウス", 0, 350, 500, 0, 34, 1, false},
      {C::Crow, "ギアカラス", 30, 50, 40, 0, 34, 2, false},
      {C::Crow_Black, "ヤミギアカラス", 300, 100, 100, 0, 34, 1, false},
      {C::Crow_Red, "マグマギアカラス", 150, 70, 50, 0, 34, 1, false},
      {C::WirelessMouse_Red, "無線マウス・レッドペインテッド", 10, 30, 40, 0, 90, 1, false},
      {C::WirelessMouse_Black, "ブラックサンダー", 120, 350, 80, 0, 90, 1, false},
      {C::Robot_Red, "GROG-17R-TypeR", 0, 900, 0, 0, 0, 50, true},
      {C::Robot_Black, "GROG-17R-TypeB", 0, 3000, 0, 0, 0, 40, true},
      {C::WingMan_Red, "情熱の羽男", 1500, 1650, 0, 0, 0, 50, true},
      {C::WingMan_Yellow, "カレー好きの羽男", 800, 1100, 0, 0, 0, 50, true},
      {C::Crocodile_Green, "ビッグジョー・アシッド", 1200, 1350, 0, 0, 0, 50, true},
      {C::Crocodile_Red, "ビッグジョー・インフェルノ", 2000, 1950, 0, 0, 0, 50, true},
      {C::Army_Big, "大きい軍人", 400, 850, 0, 200, 90, 1, false},
      {C::Tank_Black, "ブラックタイガー", 2500, 2500, 0, 0, 0, 50, true},
      {C::CheapRobot_Black, "量産型ロボット重装型", 700, 520, 200, 0, 90, 1, false},
      {C::Gear_Middle, "ギア", 450, 1, 0, 0, 34, 1, false},
      {C::Gear_Big, "ギア", 800, 1, 0, 0, 34, 1, false},
  };
  // Catches a row added or lost here; a new kind needs its row and this count changed together.
  ASSERT_EQ(std::size(rows), 32u);
  // Must exist before the lookups, so that the check after the loop sees whatever they log.
  eng::LogCapture log;
  for (const Row& r : rows) {
    const CharactorValue v = CharactorValueList::GetCharactorValue(r.kind);
    const std::string kind = ToString(r.kind);
    EXPECT_EQ(v.CharactorType, r.kind) << kind;
    EXPECT_EQ(v.CharactorName, r.name) << kind;
    EXPECT_EQ(v.Attack, r.attack) << kind;
    EXPECT_EQ(v.HP, r.hp) << kind;
    EXPECT_EQ(v.Parts, r.parts) << kind;
    EXPECT_EQ(v.Meat, r.meat) << kind;
    EXPECT_EQ(v.CharactorWait, r.wait) << kind;
    EXPECT_EQ(v.PopularityValue, r.popularity) << kind;
    EXPECT_EQ(v.ISBoss, r.boss) << kind;
    // The scrap table is optional, and its presence has to agree with the boss flag in both
    // directions.
    EXPECT_EQ(v.DicDestroyedParts.has_value(), r.boss) << kind << ": bosses, and only bosses, break into scrap";
  }
  EXPECT_TRUE(log.Lines().empty());
}

// Covers the eleven kinds marked as bosses in the main table. An unused present slot is written as
// PresentType::Count with ratio 0, as in Robot's third slot.
TEST(CharactorValueList, DropsOfBosses) {
  using P = PresentType;
  struct Row {
    C kind;
    float red, blue, yellow;
    PresentType p1, p2, p3;
    float r1, r2, r3;
    // Numbers of scrap pieces by size. With the Parts values of the main table, Robot's 0, 1, 3
    // and 5 come to 500 + 300 + 50 = 850 parts.
    int32_t s1000, s500, s100, s10;
  };
  const Row rows[] = {
      {C::Robot, 0.7f, 0.4f, 0.2f, P::Flower, P::Kuma, P::Count, 1, 1, 0, 0, 1, 3, 5},
      {C::Crocodile, 0.6f, 0.5f, 0.3f, P::SnowDome, P::MugCup, P::Wine, 1, 1, 0.5f, 1, 1, 0, 4},
      {C::WingMan, 0.9f, 0.5f, 0.2f, P::Kuma, P::MugCup, P::BubbleBath, 1, 1, 0.5f, 1, 0, 2, 3},
      {C::Tank, 0.9f, 0.9f, 0.25f, P::Ring, P::BrandBag, P::Count, 1, 0.5f, 0, 1, 1, 1, 4},
      {C::Robot_Red, 0.9f, 0.9f, 0.4f, P::NoutoreBook, P::RecordPlayer, P::Dress, 0.3f, 0.3f, 0.5f, 1, 1, 3, 4},
      {C::Robot_Black, 1, 0.9f, 0.8f, P::Shoes, P::Count, P::Count, 0.5f, 0, 0, 2, 2, 3, 0},
      {C::WingMan_Red, 0.4f, 0.4f, 0.25f, P::Aroma, P::Count, P::Count, 0.3f, 0, 0, 1, 4, 2, 0},
      {C::WingMan_Yellow, 0.4f, 0.4f, 0.25f, P::Picture, P::BrandBag, P::Clock, 0.3f, 0.3f, 0.5f, 1, 3, 3, 0},
      {C::Crocodile_Green, 0.4f, 0.4f, 0.25f, P::DHA_Supply, P::Picture, P::Pendant, 0.3f, 0.3f, 0.5f, 1, 1, 6, 3},
      {C::Crocodile_Red, 0.5f, 0.5f, 0.3f, P::Perfume, P::Count, P::Count, 0.3f, 0, 0, 0, 5, 5, 0},
      {C::Tank_Black, 0.5f, 0.5f, 0.5f, P::Aroma, P::Perfume, P::Count, 0.5f, 0.5f, 0, 2, 5, 5, 0},
  };
  for (const Row& r : rows) {
    const CharactorValue v = CharactorValueList::GetCharactorValue(r.kind);
    const std::string kind = ToString(r.kind);
    // Exact comparison of floats works here because both sides come from the same float literals
    // with no arithmetic between.
    EXPECT_EQ(v.BonusPartsRedRatio, r.red) << kind;
    EXPECT_EQ(v.BonusPartsBlueRatio, r.blue) << kind;
    EXPECT_EQ(v.BonusPartsYellowRatio, r.yellow) << kind;
    EXPECT_EQ(v.PresentItem_1, r.p1) << kind;
    EXPECT_EQ(v.PresentItem_2, r.p2) << kind;
    EXPECT_EQ(v.PresentItem_3, r.p3) << kind;
    EXPECT_EQ(v.PresentItemRatio_1, r.r1) << kind;
    EXPECT_EQ(v.PresentItemRatio_2, r.r2) << kind;
    EXPECT_EQ(v.PresentItemRatio_3, r.r3) << kind;
    // An assertion rather than an expectation: it leaves the test before the next line would
    // dereference an empty optional.
    ASSERT_TRUE(v.DicDestroyedParts.has_value()) << kind;
    // Compares an ordered list, so the entries must run from the largest scrap to the smallest,
    // and sizes with a count of 0 must still be present.
    EXPECT_EQ(v.DicDestroyedParts->Entries(),
              (std::vector<std::pair<C, int32_t>>{{C::Destroyed_1000, r.s1000}, {C::Destroyed_500, r.s500},
                                                  {C::Destroyed_100, r.s100}, {C::Destroyed_10, r.s10}}))
        << kind;
  }
}

// Lists 17 of the 21 kinds that are not bosses. Destroyed_500 is the one scrap kind sampled, and
// Gear_Middle is left out.
TEST(CharactorValueList, BonusThresholdsOfOrdinaryKinds) {
  struct Row {
    C kind;
    float red, blue, yellow;
  };
  const Row rows[] = {
      {C::WirelessMouse, 0.5f, 0.1f, 0.01f},   {C::Gear, 0, 0, 0},
      {C::Human_Scavenger, 0.05f, 0.05f, 0.01f}, {C::Human_Army, 0.07f, 0.1f, 0.05f},
      {C::Human_Cyborg, 0.01f, 0.05f, 0.1f},   {C::CheapRobot, 0.5f, 0.1f, 0.2f},
      {C::Destroyed_500, 0, 0, 0},             {C::Human_Kamikaze, 0.01f, 0.1f, 0.2f},
      {C::GoldenMouse, 0, 0, 1},               {C::Crow, 0.5f, 0.1f, 0.01f},
      {C::Crow_Black, 0.8f, 0.2f, 0.1f},       {C::Crow_Red, 0.5f, 0.4f, 0.05f},
      {C::WirelessMouse_Red, 0.7f, 0.3f, 0.2f}, {C::WirelessMouse_Black, 0.01f, 0.4f, 0.4f},
      {C::Army_Big, 0.01f, 0.05f, 0.5f},       {C::CheapRobot_Black, 0.01f, 0.3f, 0.5f},
      {C::Gear_Big, 0, 0, 0},
  };
  for (const Row& r : rows) {
    const CharactorValue v = CharactorValueList::GetCharactorValue(r.kind);
    EXPECT_EQ(v.BonusPartsRedRatio, r.red) << ToString(r.kind);
    EXPECT_EQ(v.BonusPartsBlueRatio, r.blue) << ToString(r.kind);
    EXPECT_EQ(v.BonusPartsYellowRatio, r.yellow) << ToString(r.kind);
    // Ordinary kinds carry no present; just the first of the three slots is checked.
    EXPECT_EQ(v.PresentItem_1, PresentType::Count) << ToString(r.kind);
    EXPECT_EQ(v.PresentItemRatio_1, 0) << ToString(r.kind);
  }
}

TEST(CharactorValueList, DescriptionsFollowTheKinds) {
  std::set<std::string> seen;
  // Walks the enumeration by number, so a newly added kind is covered without editing this test.
  for (int32_t k = 0; k < EnumInfo<CharactorType>::Size; ++k) {
    const auto kind = static_cast<C>(k);
    const CharactorValue v = CharactorValueList::GetCharactorValue(kind);
    // A range test on enumerator values: it relies on the scrap kinds being adjacent, and a kind
    // inserted between them would count as scrap.
    const bool scrap = kind >= C::Destroyed_10 && kind <= C::Destroyed_1000;
    const bool gear = kind == C::Gear || kind == C::Gear_Middle || kind == C::Gear_Big;
    EXPECT_EQ(v.Description.empty(), scrap) << ToString(kind);
    // Scrap is left out because its texts are all empty, and gears because they share one text;
    // either would look like a repeat.
    if (!scrap && !gear) {
      // The insertion reports false when the text is already in the set, which is how a copied
      // description is found.
      EXPECT_TRUE(seen.insert(v.Description).second) << ToString(kind) << " repeats a description";
    }
  }
  EXPECT_EQ(CharactorValueList::GetCharactorValue(C::Gear).Description,
            CharactorValueList::GetCharactorValue(C::Gear_Big).Description);
}

// Changes one returned record and looks the kind up again. A table handing out shared state would
// show 100 and 99 instead of 0 and 4.
TEST(CharactorValueList, RecordsAreFreshAndUnknownKindsAreErrors) {
  CharactorValue first = CharactorValueList::GetCharactorValue(C::Tank);
  first.CharactorWait = 100;
  // Changes the nested map as well, since a shallow copy could keep the plain fields apart and
  // still share this one.
  first.DicDestroyedParts->Set(C::Destroyed_10, 99);
  const CharactorValue second = CharactorValueList::GetCharactorValue(C::Tank);
  EXPECT_EQ(second.CharactorWait, 0);
  EXPECT_EQ(second.DicDestroyedParts->Get(C::Destroyed_10), 4);

  // Opened after the valid lookups, so the exact comparison below concerns the unknown kind alone.
  eng::LogCapture log;
  const CharactorValue unknown = CharactorValueList::GetCharactorValue(C::Count);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"E CharactorTypeの定義がありません = Count"});
  // The requested kind is kept in the record even though it has no definition; the other fields
  // stay at defaults such as a wait of 34.
  EXPECT_EQ(unknown.CharactorType, C::Count);
  EXPECT_EQ(unknown.CharactorName, "");
  EXPECT_EQ(unknown.CharactorWait, 34);
  EXPECT_EQ(unknown.PopularityValue, 1);
  EXPECT_FALSE(unknown.DicDestroyedParts.has_value());
  // A number without an enumerator appears as digits in the message, where Count appears by name.
  const CharactorValue far = CharactorValueList::GetCharactorValue(static_cast<C>(40));
  EXPECT_EQ(ToInt(far.CharactorType), 40);
  // Searches instead of comparing the whole log, because the line for Count is still in the
  // capture.
  EXPECT_TRUE(log.Contains("E CharactorTypeの定義がありません = 40"));
}
