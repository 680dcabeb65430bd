/*
 * Checks how the two save records, GameInfo and FixedInfo, are turned into JSON text and read
 * back. The readers fill a record passed by reference, return false when the text is no object,
 * and can tell through an optional flag that a value was dropped. The tests open a LogCapture
 * before reading, so that dropped values can be matched against the warnings they cause.
 */
#include "data/RecordJson.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/Log.h"

// A missing member is no repair; an extra one is (the next save drops it).
TEST(RecordJson, MissingMembersTakeInitialValuesAndExtraOnesAreDroppedWithAWarning) {
  GameInfo g;
  eng::LogCapture log;
  // Starts as true, so the check for false below proves that the reader writes the flag even when
  // there is nothing to repair.
  bool repaired = true;
  ASSERT_TRUE(GameInfoFromJson(R"({"Parts":12,"ListPresent":[3]})", g, &repaired));
  GameInfo expected;
  expected.Parts = 12;
  expected.ListPresent = {PresentType::SnowDome};
  EXPECT_EQ(g, expected);
  EXPECT_FALSE(repaired);
  EXPECT_TRUE(log.Lines().empty());

  // Reads into the record already filled above: the present list must come out as one SnowDome,
  // not two, so reading replaces lists and does not append to them.
  ASSERT_TRUE(GameInfoFromJson(R"({"Parts":12,"Somewhere":"else","ListPresent":[3],"Nested":{"a":1}})", g, &repaired));
  EXPECT_EQ(g, expected);
  EXPECT_TRUE(repaired);
  // The warnings come in name order, not text order: Nested is reported first although Somewhere
  // stands before it in the text.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W GameInfo: dropped the unknown member Nested",
                                                   "W GameInfo: dropped the unknown member Somewhere"}));

  FixedInfo f;
  ASSERT_TRUE(FixedInfoFromJson("{}", f, &repaired));
  EXPECT_EQ(f, FixedInfo{});
  EXPECT_FALSE(repaired);
}

// Values that no game would have written are not carried into play.
TEST(RecordJson, OutOfRangeAndMistypedValuesAreDroppedWithAWarning) {
  GameInfo g;
  eng::LogCapture log;
  ASSERT_TRUE(GameInfoFromJson(
      R"({"ListGameFlag":[1,43,-1,9,"x",9,2.5],"ListPresent":[18,17],"NowGeneratingRegion":9,"Head":3,)"
      R"("Body":1,"Love":"lots","MurderCount":4.0,"GameOveredCount":1.5,"ListTalkStock":[2,null,5],)"
      R"("Upgrade_Gun":1,"DoorLife":null,"Penance":99999999999,"Parts":1e300})",
      g));
  EXPECT_EQ(g.ListGameFlag, (std::vector<GameFlag>{GameFlag::Tutrial_CollectScene_End, GameFlag::Gived_Ring}));
  EXPECT_EQ(g.ListPresent, std::vector<PresentType>{PresentType::Pendant}) << "Count is no present";
  EXPECT_EQ(g.NowGeneratingRegion, RegionType::L_Leg);
  // 3 lies past the last status, so the member keeps its initial Nothing, which is written as 2.
  EXPECT_EQ(g.Head, RegionStatus::Nothing);
  EXPECT_EQ(g.Body, RegionStatus::Machine);
  EXPECT_EQ(g.Love, 0);
  EXPECT_EQ(g.MurderCount, 4) << "a whole number written as a float is still that number";
  EXPECT_EQ(g.GameOveredCount, 0);
  EXPECT_EQ(g.ListTalkStock, (std::vector<int32_t>{2, 5}));
  EXPECT_FALSE(g.Upgrade_Gun);
  // A null member counts as a missing one: it takes the initial value and adds nothing to the
  // warnings counted below, unlike the null inside ListTalkStock.
  EXPECT_EQ(g.DoorLife, 2000);
  EXPECT_EQ(g.Penance, 0);
  EXPECT_EQ(g.Parts, 0) << "a number beyond any float";
  // 43, -1, "x", the second 9 and 2.5 from the flags; 18 from the presents;
  // the region, the head, Love, GameOveredCount, null in the talk stock,
  // Upgrade_Gun, Penance and Parts.
  EXPECT_EQ(log.Count("W "), 14);

  FixedInfo f;
  ASSERT_TRUE(FixedInfoFromJson(R"({"ListUnlockedCharactor":[32,31,0],"ListUnlockEnding":[7,6],"Loops":2})", f));
  // 31 is accepted and 32 is not, which fixes the upper end of the range; the same goes for 6 and
  // 7 in the endings.
  EXPECT_EQ(f.ListUnlockedCharactor, (std::vector<CharactorType>{CharactorType::Gear_Big, CharactorType::WirelessMouse}));
  EXPECT_EQ(f.ListUnlockEnding, std::vector<EndingType>{EndingType::ED07_Goodbye});
  EXPECT_EQ(f.Loops, 2);
}

TEST(RecordJson, TextsThatAreNoObjectAreRefused) {
  GameInfo g;
  // A leftover value, so the comparison below shows that a refused text also resets the record
  // instead of leaving old content in it.
  g.Parts = 5;
  for (const char* text : {"", "[]", "12", "\"GameInfo\"", "{\"Parts\":", "null"}) {
    EXPECT_FALSE(GameInfoFromJson(text, g)) << text;
    EXPECT_EQ(g, GameInfo{}) << text;
  }
}

// Every float the record can hold reads back to the same 32-bit value.
TEST(RecordJson, FloatsReadBackToTheSameBits) {
  // 16777217 is 2^24 + 1, which a 32-bit float cannot hold; the literal is already 16777216 here,
  // and that value must survive.
  const float values[] = {0.0f, 0.1f, 1.0f / 3.0f, 0.071f, 2000.0f, 9999.999f, 1e-7f, 16777217.0f, 3.4e38f,
                          -0.5f, 123456.789f};
  for (float v : values) {
    GameInfo g;
    g.Love = v;
    GameInfo back;
    ASSERT_TRUE(GameInfoFromJson(GameInfoToJson(g), back));
    uint32_t a = 0;
    uint32_t b = 0;
    std::memcpy(&a, &v, 4);
    std::memcpy(&b, &back.Love, 4);
    EXPECT_EQ(a, b) << FloatToText(v);
  }
  // Whole numbers carry no decimal point, and others take the short form that still reads back, so
  // 0.1f does not become 0.100000001.
  EXPECT_EQ(FloatToText(2000), "2000");
  EXPECT_EQ(FloatToText(0.1f), "0.1");
  EXPECT_EQ(FloatToText(0.071f), "0.071");
}

TEST(RecordJson, TextsAreEscapedAndRoundTrip) {
  GameInfo g;
  g.LastTalkTime = "a\"b\\c\n脳";
  const std::string json = GameInfoToJson(g);
  EXPECT_NE(json.find(R"("LastTalkTime":"a\"b\\c\n脳")"), std::string::npos) << json;
  GameInfo back;
  ASSERT_TRUE(GameInfoFromJson(json, back));
  EXPECT_EQ(back.LastTalkTime, g.LastTalkTime);
}
