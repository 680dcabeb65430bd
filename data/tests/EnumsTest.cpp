/*
 * Pins down the integers and name texts of the enums and how values outside them behave. A table
 * compares ToString and ToInt for chosen members, with Count showing where several enums end.
 * Further tests cover IsRealMember and the fixed distance between a present and its two flags.
 */
#include "data/Enums.h"

#include <gtest/gtest.h>

// Stored integers and name texts are part of the save format and the log
// format; a renumbered or respelled member breaks old saves or scripts.
TEST(Enums, NameTextsAndStoredValues) {
  struct Case {
    std::string name;
    int32_t value;
    const char* expectedName;
    int32_t expectedValue;
  };
  // Unusual spellings such as Throw_RIng and Safty are expected exactly as they stand. Count rows
  // catch a member inserted or removed anywhere before the end.
  const Case cases[] = {
      {ToString(GameFlag::Tutrial_CollectScene_End), ToInt(GameFlag::Tutrial_CollectScene_End),
       "Tutrial_CollectScene_End", 1},
      {ToString(GameFlag::Gived_Ring), ToInt(GameFlag::Gived_Ring), "Gived_Ring", 9},
      {ToString(GameFlag::Throw_RIng), ToInt(GameFlag::Throw_RIng), "Throw_RIng", 27},
      {ToString(GameFlag::Throw_Pendant), ToInt(GameFlag::Throw_Pendant), "Throw_Pendant", 42},
      {ToString(UpgradeType::Safty), ToInt(UpgradeType::Safty), "Safty", 10},
      {ToString(UpgradeType::Count), ToInt(UpgradeType::Count), "Count", 12},
      {ToString(PresentType::Count), ToInt(PresentType::Count), "Count", 18},
      {ToString(PresentType::DHA_Supply), ToInt(PresentType::DHA_Supply), "DHA_Supply", 7},
      {ToString(CharactorType::Gear_Big), ToInt(CharactorType::Gear_Big), "Gear_Big", 31},
      {ToString(CharactorType::Count), ToInt(CharactorType::Count), "Count", 32},
      {ToString(RegionType::Hair), ToInt(RegionType::Hair), "Hair", 2},
      {ToString(RegionType::Count), ToInt(RegionType::Count), "Count", 7},
      {ToString(RegionStatus::Nothing), ToInt(RegionStatus::Nothing), "Nothing", 2},
      {ToString(EndingType::ED07_Goodbye), ToInt(EndingType::ED07_Goodbye), "ED07_Goodbye", 6},
      {ToString(SceneType::CommentScene), ToInt(SceneType::CommentScene), "CommentScene", 3},
      {ToString(BonusPartsType::Yellow), ToInt(BonusPartsType::Yellow), "Yellow", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, c.expectedName);
    EXPECT_EQ(c.value, c.expectedValue) << c.expectedName;
  }
}

TEST(Enums, OutOfRangeValuesPrintAsIntegersAndAreNotRealMembers) {
  // 43 is one past Throw_Pendant, the last flag. For CharactorType the first value without a name
  // is 33, because 32 is Count, which prints its name.
  EXPECT_EQ(ToString(static_cast<GameFlag>(43)), "43");
  EXPECT_EQ(ToString(static_cast<EndingType>(-1)), "-1");
  EXPECT_EQ(ToString(static_cast<CharactorType>(33)), "33");
  // Count has a name text but is no real member, so a successful ToString does not prove that a
  // value may be stored.
  EXPECT_FALSE(IsRealMember(PresentType::Count));
  EXPECT_FALSE(IsRealMember(CharactorType::Count));
  EXPECT_FALSE(IsRealMember(RegionType::Count));
  EXPECT_FALSE(IsRealMember(UpgradeType::Count));
  EXPECT_FALSE(IsRealMember(static_cast<GameFlag>(43)));
  EXPECT_FALSE(IsRealMember(static_cast<EndingType>(7)));
  EXPECT_TRUE(IsRealMember(GameFlag::Throw_Pendant));
  EXPECT_TRUE(IsRealMember(PresentType::Pendant));
}

// Every give flag is 7 + the present, every throw flag 25 + the present.
TEST(Enums, GiveAndThrowFlagsFollowThePresentValues) {
  // Size must leave out Count: present 18 would give flag 25, which is already the first throw
  // flag. The last present, 17, gives 24 and 42.
  for (int32_t p = 0; p < EnumInfo<PresentType>::Size; ++p) {
    const std::string present = ToString(static_cast<PresentType>(p));
    EXPECT_EQ(ToString(static_cast<GameFlag>(7 + p)), "Gived_" + present);
    const std::string thrown = ToString(static_cast<GameFlag>(25 + p));
    // Ring is present 2, so its flags are 9 and 27. The throw flag is spelled with a capital I,
    // hence the separate comparison.
    if (present == "Ring") {
      EXPECT_EQ(thrown, "Throw_RIng");
    } else {
      EXPECT_EQ(thrown, "Throw_" + present);
    }
  }
}
