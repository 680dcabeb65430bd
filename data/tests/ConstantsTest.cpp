/*
 * Checks the rules and lookup tables of Constants: limits, popularity levels, murder titles, body
 * regeneration, endings, presents and spawn weights. Most tests walk a table of inputs chosen on
 * or next to a boundary, so moving a threshold by one step fails a row. Values outside a table are
 * tested too, since the functions answer them differently: some with a fallback, some with an
 * empty result, some also with a log line. One test uses DataFixture because its answer depends on
 * held presents and game flags.
 */
#include "data/Constants.h"

#include <gtest/gtest.h>

#include "data/CharactorValueList.h"
#include "data/tests/DataTestFixture.h"
#include "engine/Log.h"

TEST(Constants, ClampsApplyTheLowerLimitFirst) {
  EXPECT_EQ(Constants::FitLimit_Gun_Power(0.5f), 1);
  EXPECT_EQ(Constants::FitLimit_Gun_Power(150), 99);
  EXPECT_EQ(Constants::FitULLimit_Love(-20), 0);
  EXPECT_EQ(Constants::FitULLimit_DoorLife(10000.5f), 10000);
  // A value already inside the limits comes back unrounded, fraction included.
  EXPECT_EQ(Constants::FitLimit_Bomb_Power(42.5f), 42.5f);
  EXPECT_EQ(Constants::Fitlimit_Penance(0), 1);
  EXPECT_EQ(Constants::Fitlimit_Penance(120), 99);
  EXPECT_EQ(Constants::Fitlimit_Penance(37), 37);
  // With crossed limits the upper one wins, because it is applied last.
  EXPECT_EQ(Constants::FitUpperAndLowerLimits(5, 1, 10), 1);
}

// The level is the number of thresholds reached, each counting from its exact value: 899 has
// passed 40, 200 and 500 but not 900, giving level 3. Names, waiting limits and boss counts are
// then looked up by that level.
TEST(Constants, PopularityLevelsNamesAndCapacities) {
  struct Case {
    float popularity;
    int level;
  };
  const Case cases[] = {{-5, 0}, {0, 0},    {39.9f, 0}, {40, 1},    {199, 1},   {200, 2},  {500, 3},  {899, 3},
                        {900, 4}, {1400, 5}, {2000, 6},  {2699, 6}, {2700, 7}, {3500, 8}, {4399, 8}, {4400, 9},
                        {10000, 9}};
  for (const Case& c : cases) EXPECT_EQ(Constants::GetPopularityLevel(c.popularity), c.level) << c.popularity;

  EXPECT_EQ(Constants::GetPopularityName(0), "無名の廃墟");
  EXPECT_EQ(Constants::GetPopularityName(2), "マニアなら知っている廃墟");
  EXPECT_EQ(Constants::GetPopularityName(9), "聖地的ポジション");
  // Levels run from 0 to 9; the names just outside on both sides fall back to a placeholder.
  EXPECT_EQ(Constants::GetPopularityName(10), "???");
  EXPECT_EQ(Constants::GetPopularityName(-1), "???");
  // Indexed by level. The limits do not rise steadily: level 1 allows 150, levels 2 and 3 only
  // 100.
  const int waits[] = {100, 150, 100, 100, 150, 150, 150, 150, 200, 200};
  for (int level = 0; level < 10; ++level) EXPECT_EQ(Constants::GetMaxCharactorWait(level), waits[level]) << level;
  // Levels outside the table get 200, the same as the two highest levels.
  EXPECT_EQ(Constants::GetMaxCharactorWait(-1), 200);
  EXPECT_EQ(Constants::GetMaxCharactorWait(10), 200);
  EXPECT_EQ(Constants::GetBossAppearCount(0), 15);
  EXPECT_EQ(Constants::GetBossAppearCount(1), 30);
  // A negative level is not treated as level 0: it gets 30, not 15.
  EXPECT_EQ(Constants::GetBossAppearCount(-1), 30);
}

// Upper ends of the bands are inclusive, so 50 still has the title of 2 while 51 starts the next.
// Negative counts share the title of zero.
TEST(Constants, MurderTitles) {
  struct Case {
    int32_t count;
    const char* title;
  };
  const Case cases[] = {{-3, "清廉潔白"},   {0, "清廉潔白"},       {1, "うっかりDEATH"}, {2, "確信犯"},
                        {50, "確信犯"},     {51, "シリアルキラー"}, {100, "シリアルキラー"}, {101, "大量殺人鬼"},
                        {200, "大量殺人鬼"}, {201, "愛の死神"},     {300, "愛の死神"},     {301, "ミスターデス"},
                        {400, "ミスターデス"}, {401, "死の王"}};
  for (const Case& c : cases) EXPECT_EQ(Constants::GetMurderName(c.count), c.title) << c.count;
}

// Following next from L_Leg visits R_Arm, R_Leg, L_Arm, Body and Head and ends at Count. The
// values along that path add up to 1000 + 2000 + 1000 + 2000 + 3000 + 4000 = 13000. Hair is
// outside the path but leads into its start.
TEST(Constants, RegenerationOrderCostsAndRatios) {
  struct Case {
    RegionType region;
    RegionType next;
    float value;
    float ratio;
  };
  const Case cases[] = {
      {RegionType::L_Leg, RegionType::R_Arm, 1000, 0.6f}, {RegionType::R_Arm, RegionType::R_Leg, 2000, 0.8f},
      {RegionType::R_Leg, RegionType::L_Arm, 1000, 0.6f}, {RegionType::L_Arm, RegionType::Body, 2000, 0.7f},
      {RegionType::Body, RegionType::Head, 3000, 0.9f},   {RegionType::Head, RegionType::Count, 4000, 1.0f},
      {RegionType::Hair, RegionType::L_Leg, 4000, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Constants::GetNextGenerateRegion(c.region), c.next) << ToString(c.region);
    EXPECT_EQ(Constants::GetRegenerateValue(c.region), c.value) << ToString(c.region);
    EXPECT_EQ(Constants::GetRegenerateFleshRatio(c.region), c.ratio) << ToString(c.region);
  }
  // Count, the end of the path, still has a value, equal to that of Head.
  EXPECT_EQ(Constants::GetRegenerateValue(RegionType::Count), 4000);
}

// The body decides first and Love second. All flesh needs 9000 for the better endings, and only
// there does the murder count matter, with 10 as the last number allowed for ED01. All machine and
// mixed bodies each split at 7000.
TEST(Constants, EndingDecision) {
  using R = RegionType;
  using S = RegionStatus;
  // Builds a complete six-region map. The parameters go right before left, and as they share one
  // type a swap would compile unnoticed.
  auto body = [](S head, S body, S rArm, S lArm, S rLeg, S lLeg) {
    OrderedMap<RegionType, RegionStatus> map;
    map.Set(R::Head, head);
    map.Set(R::Body, body);
    map.Set(R::R_Arm, rArm);
    map.Set(R::L_Arm, lArm);
    map.Set(R::R_Leg, rLeg);
    map.Set(R::L_Leg, lLeg);
    return map;
  };
  const auto flesh = body(S::Flesh, S::Flesh, S::Flesh, S::Flesh, S::Flesh, S::Flesh);
  const auto machine = body(S::Machine, S::Machine, S::Machine, S::Machine, S::Machine, S::Machine);
  const auto mixed = body(S::Flesh, S::Flesh, S::Flesh, S::Machine, S::Flesh, S::Flesh);
  // A region with status Nothing makes the body neither all flesh nor all machine, so it is judged
  // as mixed.
  const auto unfinished = body(S::Flesh, S::Flesh, S::Flesh, S::Nothing, S::Flesh, S::Flesh);
  struct Case {
    // Names the row in failure messages, because several rows expect the same ending.
    const char* what;
    OrderedMap<RegionType, RegionStatus> regions;
    float love;
    int32_t killed;
    EndingType ending;
  };
  const Case cases[] = {
      {"flesh, Love 9000, 10 killed", flesh, 9000, 10, EndingType::ED01_HoneyMoon},
      {"flesh, Love 9000, 11 killed", flesh, 9000, 11, EndingType::ED02_LoveAndDead},
      {"flesh, Love 8999.9", flesh, 8999.9f, 0, EndingType::ED05_LonlyGoodby},
      {"flesh, Love 8999.9, many killed", flesh, 8999.9f, 500, EndingType::ED05_LonlyGoodby},
      {"machine, Love 7000", machine, 7000, 99, EndingType::ED04_MyWifeIsStrong},
      {"machine, Love 6999", machine, 6999, 0, EndingType::ED07_Goodbye},
      {"five flesh one machine, Love 10000", mixed, 10000, 0, EndingType::ED03_ImBrain},
      {"five flesh one machine, Love 0", mixed, 0, 0, EndingType::ED06_YouAreMine},
      {"one region not rebuilt, Love 9500", unfinished, 9500, 0, EndingType::ED03_ImBrain},
      {"empty map, Love 7000", {}, 7000, 0, EndingType::ED03_ImBrain},
      {"empty map, Love 6999.9", {}, 6999.9f, 0, EndingType::ED06_YouAreMine},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so no value carries over from the previous one.
    EndingConditions conditions;
    conditions.Love = c.love;
    conditions.MurderCount = c.killed;
    conditions.DicRegionStatus = c.regions;
    EXPECT_EQ(Constants::GetEndingType(conditions), c.ending) << c.what;
  }

  // Opened after the table so that it holds the warnings of the one call below. Missing regions
  // are reported one by one, from Head to L_Leg.
  eng::LogCapture log;
  Constants::GetEndingType(EndingConditions{});
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W 再生されていない部位 = Head", "W 再生されていない部位 = Body",
                                                   "W 再生されていない部位 = R_Arm", "W 再生されていない部位 = L_Arm",
                                                   "W 再生されていない部位 = R_Leg",
                                                   "W 再生されていない部位 = L_Leg"}));
}

TEST(Constants, EndingTitles) {
  EXPECT_EQ(Constants::GetEndingTitle(EndingType::ED01_HoneyMoon), "Ending No.01\nハネムーン");
  EXPECT_EQ(Constants::GetEndingTitle(EndingType::ED02_LoveAndDead), "Ending No.02\n死が2人を分かつまで");
  EXPECT_EQ(Constants::GetEndingTitle(EndingType::ED06_YouAreMine), "Ending No.06\n狂気");
  EXPECT_EQ(Constants::GetEndingTitle(EndingType::ED07_Goodbye), "Ending No07\n彼女、人間やめたってよ");
  // Values just outside the seven endings give an empty title.
  EXPECT_EQ(Constants::GetEndingTitle(static_cast<EndingType>(7)), "");
  EXPECT_EQ(Constants::GetEndingTitle(static_cast<EndingType>(-1)), "");
}

TEST(Constants, PresentTable) {
  // These file names differ from the enumerator names, so building them with ToString would not
  // find the same names.
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::SnowDome), "SnowGrove");
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::DHA_Supply), "Supplyment");
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::NoutoreBook), "NouToreBook");
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::BrandBag), "Bag");
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::Aroma), "AromaPot");
  EXPECT_EQ(Constants::GetPresentItemName(PresentType::Flower), "花");
  EXPECT_EQ(Constants::GetPresentItemName(PresentType::DHA_Supply), "脳に効くサプリメント");
  EXPECT_EQ(Constants::GetPresentItemName(PresentType::Pendant), "ペンダント");
  // Covers every present by number, so one added without a description fails here.
  for (int32_t p = 0; p < EnumInfo<PresentType>::Size; ++p) {
    EXPECT_FALSE(Constants::GetPresentItemDescription(static_cast<PresentType>(p)).empty()) << p;
  }

  eng::LogCapture log;
  EXPECT_EQ(Constants::GetPresentItemName(PresentType::Count), "");
  EXPECT_EQ(Constants::GetPresentItemFileName(PresentType::Count), "");
  // The description lookup returns empty without logging, which is why three lookups leave two
  // lines in the log.
  EXPECT_EQ(Constants::GetPresentItemDescription(PresentType::Count), "");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E GetPresentItemName Error.Count", "E GetPresentItemFileName Error"}));
}

// Checks the mapping between presents and their given and thrown flags, in both directions for the
// given ones.
TEST(Constants, GiveAndThrowFlags) {
  const auto map = Constants::GetDic_PresentType_GameFlag();
  using P = PresentType;
  // The expected order of the map's entries, in which SnowDome comes before DHA_Supply.
  const std::vector<P> order = {P::Flower,      P::Kuma,    P::Ring,    P::Aroma,   P::BrandBag,     P::BubbleBath,
                                P::Clock,       P::Dress,   P::MugCup,  P::NoutoreBook, P::Pendant,  P::Perfume,
                                P::Picture,     P::RecordPlayer, P::Shoes, P::SnowDome, P::DHA_Supply, P::Wine};
  // Stops the test on a size mismatch, since the loop indexes the map's entries by positions in
  // the order list.
  ASSERT_EQ(map.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(map.Entries()[i].first, order[i]) << i;
    // Ties each flag to its present by name, so two swapped entries fail without a second table of
    // flags.
    EXPECT_EQ(ToString(map.Entries()[i].second), "Gived_" + ToString(order[i]));
  }
  EXPECT_EQ(Constants::GetGameFlag_ThrowPresent(P::Ring), GameFlag::Throw_RIng);
  // Pins the flag's number as well as its name, so a shift in the enumeration's numbering shows
  // up.
  EXPECT_EQ(ToInt(Constants::GetGameFlag_ThrowPresent(P::Ring)), 27);
  EXPECT_EQ(Constants::GetGameflagByPresentType(P::Pendant), GameFlag::Gived_Pendant);
  EXPECT_EQ(Constants::GetPresentTypeByGameFlag(GameFlag::Gived_Wine), P::Wine);
  // Flags that are not given flags also yield Flower, the same answer as a real Gived_Flower. The
  // result alone cannot tell them apart; IsGived_PresentFlag can.
  EXPECT_EQ(Constants::GetPresentTypeByGameFlag(GameFlag::Throw_Wine), P::Flower);
  EXPECT_EQ(Constants::GetPresentTypeByGameFlag(GameFlag::ConfessSin), P::Flower);
  EXPECT_TRUE(Constants::IsGived_PresentFlag(GameFlag::Gived_Pendant));
  EXPECT_TRUE(Constants::IsGived_PresentFlag(GameFlag::Gived_Flower));
  EXPECT_FALSE(Constants::IsGived_PresentFlag(GameFlag::Throw_Flower));
  EXPECT_FALSE(Constants::IsGived_PresentFlag(GameFlag::ConfessSin));
  EXPECT_FALSE(Constants::IsGived_PresentFlag(GameFlag::MeatQA2_End));
}

using data_testing::DataFixture;

// Each of the three ways is tried on a different present, so one cannot hide the failure of
// another. Wine is also checked before it is added, to show that the addition is what changes the
// answer.
TEST_F(DataFixture, PresentIsDoneWhenHeldGivenOrThrown) {
  EXPECT_FALSE(Constants::IsDoneOrOwnPresent(PresentType::Count));
  EXPECT_FALSE(Constants::IsDoneOrOwnPresent(PresentType::Wine));
  data_->AddPresent(PresentType::Wine);
  EXPECT_TRUE(Constants::IsDoneOrOwnPresent(PresentType::Wine));
  data_->AddGameFlag(GameFlag::Throw_RIng);
  EXPECT_TRUE(Constants::IsDoneOrOwnPresent(PresentType::Ring)) << "thrown away and never given";
  data_->AddGameFlag(GameFlag::Gived_Kuma);
  EXPECT_TRUE(Constants::IsDoneOrOwnPresent(PresentType::Kuma));
  // Clock was not touched, so the records of the other presents must not count for it.
  EXPECT_FALSE(Constants::IsDoneOrOwnPresent(PresentType::Clock));
}

// Compares some weight tables entry by entry and the rest by their sums. The order of entries is
// part of the expectation, because Entries is compared as a list.
TEST(Constants, SpawnTables) {
  using C = CharactorType;
  const auto side0 = Constants::GetCharactorList_Side(0);
  EXPECT_EQ(side0.Entries(), (std::vector<std::pair<C, float>>{{C::WirelessMouse, 0.7f}, {C::Human_Scavenger, 0.3f}}));
  const auto side4 = Constants::GetCharactorList_Side(4);
  EXPECT_EQ(side4.Entries(),
            (std::vector<std::pair<C, float>>{{C::Human_Scavenger, 0.15f}, {C::WirelessMouse_Red, 0.2f},
                                              {C::Human_Army, 0.2f}, {C::GoldenMouse, 0.05f},
                                              {C::Crow_Red, 0.2f}, {C::CheapRobot, 0.2f}}));
  const auto side9 = Constants::GetCharactorList_Side(9);
  ASSERT_EQ(side9.size(), 14u);
  EXPECT_EQ(side9.Entries().front().first, C::Human_Scavenger);
  EXPECT_EQ(side9.Entries().back().first, C::Army_Big);
  // Fourteen equal weights of 0.071 make 0.994, so this table stays just short of one.
  float sum9 = 0;
  for (const auto& [kind, weight] : side9) {
    EXPECT_EQ(weight, 0.071f);
    sum9 += weight;
  }
  EXPECT_LT(sum9, 1.0f);
  EXPECT_NEAR(sum9, 0.994f, 1e-5);
  // Every ordinary table but the last sums to one; no table names a boss.
  for (int level = 0; level < 9; ++level) {
    float sum = 0;
    // Each kind is looked up in the character table, which ties the spawn lists to the boss flag
    // kept there.
    for (const auto& [kind, weight] : Constants::GetCharactorList_Side(level)) {
      sum += weight;
      EXPECT_FALSE(CharactorValueList::GetCharactorValue(kind).ISBoss) << level << " " << ToString(kind);
    }
    // A tolerance is needed because adding decimal fractions as floats leaves small rounding
    // errors.
    EXPECT_NEAR(sum, 1.0f, 1e-5) << level;
  }

  EXPECT_EQ(Constants::GetCharactorList_Boss(0).Entries(), (std::vector<std::pair<C, float>>{{C::Robot, 1.0f}}));
  EXPECT_EQ(Constants::GetCharactorList_Boss(2).Entries(),
            (std::vector<std::pair<C, float>>{{C::Robot, 0.175f}, {C::WingMan, 0.175f}, {C::Crocodile, 0.65f}}));
  const auto boss9 = Constants::GetCharactorList_Boss(9);
  ASSERT_EQ(boss9.size(), 11u);
  // The last entry takes 0.3, which leaves 0.7 for the ten other bosses.
  EXPECT_EQ(boss9.Entries().back(), (std::pair<C, float>{C::Robot_Black, 0.3f}));
  // Runs through level 9, as the boss table for the highest level does sum to one.
  for (int level = 0; level < 10; ++level) {
    float sum = 0;
    for (const auto& [kind, weight] : Constants::GetCharactorList_Boss(level)) {
      sum += weight;
      EXPECT_TRUE(CharactorValueList::GetCharactorValue(kind).ISBoss) << level << " " << ToString(kind);
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5) << level;
  }
  // Levels outside 0 to 9 give an empty table instead of the nearest one, so a caller has to cope
  // with having nothing to pick.
  EXPECT_TRUE(Constants::GetCharactorList_Side(10).empty());
  EXPECT_TRUE(Constants::GetCharactorList_Side(-1).empty());
  EXPECT_TRUE(Constants::GetCharactorList_Boss(10).empty());

  // Each call hands out a table of its own.
  auto mine = Constants::GetCharactorList_Side(0);
  // Tank is a new key here, so a shared table would show three entries in the next call instead of
  // two.
  mine.Set(C::Tank, 5);
  EXPECT_EQ(Constants::GetCharactorList_Side(0).size(), 2u);
}
