/*
 * Drives a DataController through its setters, adders, saves and loads, and compares the resulting
 * records, log lines and files with exact expectations. The fixture gives each test a blank store
 * in a fresh folder, a stopped clock and a controller made by ResetInstance. Data goes from the
 * held GameInfo and FixedInfo to JSON, through SaveCipher into store_, and with FlushSaves on to
 * prefs.json. ResetInstance on the same store takes the way back, so tests put damaged or
 * out-of-range texts into store_ first and then reset. Where a LogCapture is created matters,
 * because the line counts depend on what ran before it.
 */
#include "data/DataController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "data/Constants.h"
#include "data/tests/DataTestFixture.h"
#include "engine/Log.h"

using data_testing::DataFixture;

namespace {

// A record in which every field differs from its initial value.
GameInfo EverythingChanged() {
  // The 45 assignments match the 45 members that the dump test counts in the GameInfo JSON. A
  // field added to GameInfo needs a line here too, or the reset test cannot tell whether that
  // field was kept or cleared.
  GameInfo g;
  g.LastADTime = "-8584036192854775808";
  g.LastTalkTime = "-8584036192854775000";
  g.LastTalkCount = 4;
  g.DoorLife = 700;
  g.Parts = 1500;
  g.Meat = 2500;
  g.Love = 8000;
  g.InjectedParts = 10;
  g.InjectedMeat = 20;
  g.ThunderPowerLevel = 9;
  g.ThunderChargeSpeed = 8;
  g.ThunderMoveSpeed = 7;
  g.ListGameFlag = {GameFlag::OpeningEvent1_End, GameFlag::ConfessSin};
  g.ListPresent = {PresentType::Wine};
  g.Popularity = 950;
  g.MurderCount = 12;
  g.Ibukuro_Speed = 3;
  g.Ibukuro_Ratio = 4;
  g.GameOveredCount = 2;
  g.Penance = 5;
  g.ListTalkStock = {1, 2};
  g.NowGeneratingRegion = RegionType::Head;
  g.Head = RegionStatus::Flesh;
  g.Body = RegionStatus::Machine;
  g.R_Arm = RegionStatus::Machine;
  g.L_Arm = RegionStatus::Flesh;
  g.R_Leg = RegionStatus::Machine;
  g.L_Leg = RegionStatus::Flesh;
  g.Upgrade_Gun = true;
  g.Gun_Power = 9;
  g.Gun_FireRate = 6;
  g.Upgrade_Taberu = true;
  g.Taberu_MoveSpeed = 2;
  g.Taberu_DigestionSpeed = 3;
  g.Taberu_Predetor = true;
  g.BossCallForce = true;
  g.Upgrade_Bomb = true;
  g.Bomb_Power = 4;
  g.Bomb_ChargeSpeed = 5;
  g.Upgrade_Shield = true;
  g.Shield_HP = 6;
  g.Shield_RechargeSpeed = 7;
  g.Shield_AttackPower = 8;
  g.Safty = true;
  g.Taberu_Off = true;
  return g;
}

}  // namespace

TEST_F(DataFixture, FirstStartHasInitialRecordsAndWritesNothing) {
  EXPECT_EQ(*data_->CurrentGameInfo(), GameInfo{});
  EXPECT_EQ(*data_->CurrentFixedInfo(), FixedInfo{});
  EXPECT_EQ(data_->DoorLife(), 2000);
  EXPECT_EQ(data_->Gun_Power(), 1);
  EXPECT_EQ(data_->NowGenerationgRegion(), RegionType::L_Leg);
  // Count is 7, so the loop reads regions 0 to 6. That takes in Hair, which has no status of its
  // own and answers with the Head's.
  for (int32_t r = 0; r < ToInt(RegionType::Count); ++r) {
    EXPECT_EQ(data_->GetRegionStatus(static_cast<RegionType>(r)), RegionStatus::Nothing);
  }
  EXPECT_FALSE(data_->GameOvered());
  EXPECT_FALSE(data_->FromEndingList());
  EXPECT_FALSE(data_->FromCollectScene());
  EXPECT_EQ(data_->NowEndingType(), EndingType::ED01_HoneyMoon);
  // The store's entries and the file on disk are checked separately, because a value can sit in
  // the store before a flush writes prefs.json.
  EXPECT_TRUE(store_.Entries().empty());
  EXPECT_FALSE(std::filesystem::exists(dir_.File("prefs.json")));
}

// Every clamp that exists, and the ones that deliberately do not.
TEST_F(DataFixture, WritesAndAddsClampExactlyWhereTheyShould) {
  // Integer results are cast to float so that one signature fits all rows. The expected values are
  // whole numbers small enough for float to hold exactly, which is why plain equality works.
  struct Case {
    const char* what;
    std::function<float(DataController&)> op;
    float expected;
  };
  // Rows start from the initial record: DoorLife 2000, levels 1, amounts 0. So
  // AddToDoorLife(20000) makes 22000 and is cut to 10000, AddToBomb_Power(98.5) makes 99.5 and is
  // cut to 99, and AddtoShield_HP(200) gives 201 because nothing cuts it. AddToPenance(0) gives 1,
  // since the adder applies a lower limit of 1 although the initial value is 0.
  const Case cases[] = {
      {"SubtractDoorLife(3000) from 2000", [](DataController& d) { return d.SubtractDoorLife(3000); }, 0},
      {"AddToDoorLife(20000)", [](DataController& d) { return d.AddToDoorLife(20000); }, 10000},
      {"SetDoorLife(-5)", [](DataController& d) { d.SetDoorLife(-5); return d.DoorLife(); }, 0},
      {"SetParts(12000)", [](DataController& d) { d.SetParts(12000); return d.Parts(); }, 10000},
      {"SetParts(-1)", [](DataController& d) { d.SetParts(-1); return d.Parts(); }, 0},
      {"SetMeat(20000) has no clamp", [](DataController& d) { d.SetMeat(20000); return d.Meat(); }, 20000},
      {"AddToMeat(20000)", [](DataController& d) { return d.AddToMeat(20000); }, 10000},
      {"AddToMeat(-5)", [](DataController& d) { return d.AddToMeat(-5); }, 0},
      {"SetLove(-50) has no clamp", [](DataController& d) { d.SetLove(-50); return d.Love(); }, -50},
      {"AddToLove(20000)", [](DataController& d) { return d.AddToLove(20000); }, 10000},
      {"AddToInjectedParts(-1)", [](DataController& d) { return d.AddToInjectedParts(-1); }, 0},
      {"SetInjectedMeat(10001)", [](DataController& d) { d.SetInjectedMeat(10001); return d.InjectedMeat(); }, 10000},
      {"AddToThunderPowerLevel(150)", [](DataController& d) { return d.AddToThunderPowerLevel(150); }, 99},
      {"AddToThunderChargeSpeed(-3)", [](DataController& d) { return d.AddToThunderChargeSpeed(-3); }, 1},
      {"AddToThunderMoveSpeed(1)", [](DataController& d) { return d.AddToThunderMoveSpeed(1); }, 2},
      {"SetPopularity(-1)", [](DataController& d) { d.SetPopularity(-1); return d.Popularity(); }, 0},
      {"AddToPopularity(12000)", [](DataController& d) { return d.AddToPopularity(12000); }, 10000},
      {"AddToPenance(5) from 0", [](DataController& d) { return static_cast<float>(d.AddToPenance(5)); }, 5},
      {"AddToPenance(0) from 0", [](DataController& d) { return static_cast<float>(d.AddToPenance(0)); }, 1},
      {"AddToPenance(200)", [](DataController& d) { return static_cast<float>(d.AddToPenance(200)); }, 99},
      {"AddToPenance of the largest integer",
       [](DataController& d) {
         // Starting from 50 puts the plain sum beyond the int32_t range, so the adder has to reach
         // 99 without computing that sum in 32 bits.
         d.SetPenance(50);
         return static_cast<float>(d.AddToPenance(std::numeric_limits<int32_t>::max()));
       },
       99},
      {"SetPenance(500) has no clamp",
       [](DataController& d) { d.SetPenance(500); return static_cast<float>(d.Penance()); }, 500},
      {"SetIbukuro_Speed(0)", [](DataController& d) { d.SetIbukuro_Speed(0); return d.Ibukuro_Speed(); }, 1},
      {"AddToIbukuro_Ratio(100)", [](DataController& d) { return d.AddToIbukuro_Ratio(100); }, 99},
      {"AddToGun_Power(-10)", [](DataController& d) { return d.AddToGun_Power(-10); }, 1},
      {"SetGun_FireRate(150)", [](DataController& d) { d.SetGun_FireRate(150); return d.Gun_FireRate(); }, 99},
      {"AddToTaberu_MoveSpeed(2)", [](DataController& d) { return d.AddToTaberu_MoveSpeed(2); }, 3},
      {"SetTaberu_DigestionSpeed(0.5)",
       [](DataController& d) { d.SetTaberu_DigestionSpeed(0.5f); return d.Taberu_DigestionSpeed(); }, 1},
      {"AddToBomb_Power(98.5)", [](DataController& d) { return d.AddToBomb_Power(98.5f); }, 99},
      {"AddToBomb_ChargeTime raises the charge speed",
       [](DataController& d) { d.AddToBomb_ChargeTime(200); return d.Bomb_ChargeSpeed(); }, 99},
      {"AddtoShield_HP(200) has no clamp", [](DataController& d) { return d.AddtoShield_HP(200); }, 201},
      {"SetShield_HP(200)", [](DataController& d) { d.SetShield_HP(200); return d.Shield_HP(); }, 99},
      {"AddToShield_RechargeSpeed(-1)", [](DataController& d) { return d.AddToShield_RechargeSpeed(-1); }, 1},
      {"AddToSShield_AttackPower(1)", [](DataController& d) { return d.AddToSShield_AttackPower(1); }, 2},
  };
  for (const Case& c : cases) {
    // A new controller for each row keeps one row's change out of the next. No row saves, so the
    // store stays empty and each controller begins with initial records.
    DataController& fresh = DataController::ResetInstance(store_);
    EXPECT_EQ(c.op(fresh), c.expected) << c.what;
  }
}

TEST_F(DataFixture, WritingPartsLogsTheClampedValue) {
  eng::LogCapture log;
  data_->SetParts(12000);
  EXPECT_TRUE(log.Contains("I Parts = 10000"));
  data_->SetParts(123.5f);
  EXPECT_TRUE(log.Contains("I Parts = 123.5"));
}

TEST_F(DataFixture, ResetGameInfoKeepsExactlyWhatANewPlaythroughKeeps) {
  FixedInfo fixed;
  fixed.Loops = 4;
  fixed.ListUnlockEnding = {EndingType::ED02_LoveAndDead};
  const GameInfo changed = EverythingChanged();
  // Reload stores both records encrypted and starts a controller on them, so the changed values
  // arrive by way of a load. That also leaves a stored text to compare with after the reset.
  DataController& data = Reload(&changed, &fixed);
  // This mark belongs to the controller and to neither record. It is set to true so that a reset
  // which cleared it would show.
  data.SetGameOvered(true);
  eng::LogCapture log;
  data.ResetGameInfo();
  EXPECT_TRUE(log.Contains("I GameInfo naver Reset."));

  // Start from a new record and bring over what a new playthrough keeps:
  // bought weapons, every level, the switches, Penance and the ad/chat state.
  GameInfo expected;
  // Fields without a line here must return to their initial values, among them the regions, flags,
  // presents, Parts, Meat, Love, MurderCount and GameOveredCount. The chat state is split:
  // LastTalkCount survives while LastTalkTime starts over.
  expected.LastADTime = changed.LastADTime;
  expected.LastTalkCount = changed.LastTalkCount;
  expected.ThunderPowerLevel = changed.ThunderPowerLevel;
  expected.ThunderChargeSpeed = changed.ThunderChargeSpeed;
  expected.ThunderMoveSpeed = changed.ThunderMoveSpeed;
  expected.Ibukuro_Speed = changed.Ibukuro_Speed;
  expected.Ibukuro_Ratio = changed.Ibukuro_Ratio;
  expected.Penance = changed.Penance;
  expected.Upgrade_Gun = changed.Upgrade_Gun;
  expected.Gun_Power = changed.Gun_Power;
  expected.Gun_FireRate = changed.Gun_FireRate;
  expected.Upgrade_Taberu = changed.Upgrade_Taberu;
  expected.Taberu_MoveSpeed = changed.Taberu_MoveSpeed;
  expected.Taberu_DigestionSpeed = changed.Taberu_DigestionSpeed;
  expected.Taberu_Predetor = changed.Taberu_Predetor;
  expected.BossCallForce = changed.BossCallForce;
  expected.Upgrade_Bomb = changed.Upgrade_Bomb;
  expected.Bomb_Power = changed.Bomb_Power;
  expected.Bomb_ChargeSpeed = changed.Bomb_ChargeSpeed;
  expected.Upgrade_Shield = changed.Upgrade_Shield;
  expected.Shield_HP = changed.Shield_HP;
  expected.Shield_RechargeSpeed = changed.Shield_RechargeSpeed;
  expected.Shield_AttackPower = changed.Shield_AttackPower;
  expected.Safty = changed.Safty;
  expected.Taberu_Off = changed.Taberu_Off;
  EXPECT_EQ(*data.CurrentGameInfo(), expected);
  EXPECT_EQ(*data.CurrentFixedInfo(), fixed) << "FixedInfo (Loops included) is not touched";
  EXPECT_TRUE(data.GameOvered()) << "marks are not touched";
  // Comparing cipher texts works because EncryptString gives the same output for the same input.
  // The store must still hold the text that Reload put there.
  EXPECT_EQ(store_.GetString("GameInfo"), SaveCipher::Shared().EncryptString(GameInfoToJson(EverythingChanged())))
      << "the reset does not save";
}

TEST_F(DataFixture, HairReadsAsTheHeadAndCannotBeSet) {
  data_->SetRegionStatus(RegionType::Head, RegionStatus::Machine);
  data_->SetRegionStatus(RegionType::L_Leg, RegionStatus::Flesh);
  data_->SetRegionStatus(RegionType::R_Arm, RegionStatus::Flesh);
  EXPECT_EQ(data_->GetRegionStatus(RegionType::Hair), RegionStatus::Machine);
  // Count is not a region either, yet reading it also gives the Head's status and not an error.
  EXPECT_EQ(data_->GetRegionStatus(RegionType::Count), RegionStatus::Machine);
  eng::LogCapture log;
  // This is a copy by value. A reference would follow the live record and make the later
  // comparison true whatever the setter did.
  const GameInfo before = *data_->CurrentGameInfo();
  data_->SetRegionStatus(RegionType::Hair, RegionStatus::Flesh);
  data_->SetRegionStatus(RegionType::Count, RegionStatus::Nothing);
  // The warning joins the region name and the status name without a separator, so Hair and Flesh
  // appear as HairFlesh.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W SetRegionStatus Error = HairFlesh",
                                                   "W SetRegionStatus Error = CountNothing"}));
  EXPECT_EQ(*data_->CurrentGameInfo(), before);
  // L_Leg and R_Arm are Flesh and the Head is Machine. If Hair were counted through the Head's
  // status, the machine count would be 2.
  EXPECT_EQ(data_->GetFleshCount(), 2) << "the hair is not counted as a second head";
  EXPECT_EQ(data_->GetMachineCount(), 1);
}

TEST_F(DataFixture, FlagAndPresentListsHoldEachMemberOnceAndAreLive) {
  eng::LogCapture log;
  data_->AddGameFlag(GameFlag::ConfessSin);
  data_->AddGameFlag(GameFlag::Gived_Ring);
  data_->AddGameFlag(GameFlag::ConfessSin);
  // The repeated ConfessSin neither adds an entry nor moves the first one, so the list keeps the
  // order of first insertion.
  EXPECT_EQ(data_->ListGameFlag(), (std::vector<GameFlag>{GameFlag::ConfessSin, GameFlag::Gived_Ring}));
  EXPECT_TRUE(data_->IsFlagIsOn(GameFlag::Gived_Ring));
  EXPECT_FALSE(data_->IsFlagIsOn(GameFlag::Throw_RIng));
  // ListGameFlag returns a reference to the vector inside the record. Erasing its first entry,
  // ConfessSin, therefore changes what IsFlagIsOn answers at once.
  data_->ListGameFlag().erase(data_->ListGameFlag().begin());  // callers may change the live list
  EXPECT_FALSE(data_->IsFlagIsOn(GameFlag::ConfessSin));

  data_->AddPresent(PresentType::Wine);
  data_->AddPresent(PresentType::Ring);
  data_->AddPresent(PresentType::Wine);
  // Removing a present that is not in the list changes nothing and, as the empty log at the end
  // shows, is not reported.
  data_->RemovePresent(PresentType::Clock);
  EXPECT_EQ(data_->ListPresent(), (std::vector<PresentType>{PresentType::Wine, PresentType::Ring}));
  data_->RemovePresent(PresentType::Wine);
  EXPECT_EQ(data_->ListPresent(), std::vector<PresentType>{PresentType::Ring});

  // The talk stock has no adder in use here. Callers push into the live vector, and the value
  // appears in the record that a save would write.
  data_->ListTalkStock().push_back(3);
  EXPECT_EQ(data_->CurrentGameInfo()->ListTalkStock, std::vector<int32_t>{3});
  EXPECT_TRUE(log.Lines().empty()) << "adding a flag or present twice is silent";
}

TEST_F(DataFixture, UnlocksAreRecordedOnceAndRepeatsAreLogged) {
  eng::LogCapture log;
  data_->AddToUnlockedEnding(EndingType::ED03_ImBrain);
  data_->AddToUnlockedEnding(EndingType::ED03_ImBrain);
  EXPECT_EQ(data_->CurrentFixedInfo()->ListUnlockEnding, std::vector<EndingType>{EndingType::ED03_ImBrain});
  EXPECT_TRUE(data_->IsEndingUnlocked(EndingType::ED03_ImBrain));
  EXPECT_FALSE(data_->IsEndingUnlocked(EndingType::ED01_HoneyMoon));
  // The expected text means "already unlocked". It is logged for the second call only, while the
  // list still holds a single entry.
  EXPECT_EQ(log.Count("すでにアンロック済み"), 1);

  // The return value tells a new unlock from a repeat, so a caller can react to the first one
  // without asking IsUnlockedCharactor beforehand.
  EXPECT_TRUE(data_->AddToUnlockedCharactor(CharactorType::Robot_Red));
  EXPECT_FALSE(data_->AddToUnlockedCharactor(CharactorType::Robot_Red));
  EXPECT_TRUE(data_->IsUnlockedCharactor(CharactorType::Robot_Red));
  EXPECT_TRUE(log.Contains("I Charactor is already unlocked. Robot_Red"));

  data_->AddUnockedPresent(PresentType::Kuma);
  data_->AddUnockedPresent(PresentType::Flower);
  data_->AddUnockedPresent(PresentType::Kuma);
  EXPECT_EQ(data_->GetUnlockedPresentCount(), 2);
  EXPECT_TRUE(data_->IsUnlockedPresent(PresentType::Flower));
  EXPECT_TRUE(log.Contains("I Present is already unlocked. Kuma"));
  // One repeat each for the ending, the character and the present makes three lines. First unlocks
  // and queries therefore have to stay silent.
  EXPECT_EQ(log.Lines().size(), 3u);
}

// Records saved in one frame reach the disk together, once the frame ends
// (or a flush asks for it).
TEST_F(DataFixture, SavesWriteTheCipherTextOfBothRecordsAndFlushWhenAsked) {
  data_->SetLoops(2);
  data_->AddToLove(10);
  // The capture begins after the two setters, so nothing they might log can disturb the exact list
  // of lines compared below.
  eng::LogCapture log;
  data_->SaveGameInfo(false);
  // With nothing waiting to be written, FlushSaves still returns true. A false result is therefore
  // not the sign for "no work done".
  EXPECT_TRUE(data_->FlushSaves());
  EXPECT_FALSE(std::filesystem::exists(dir_.File("prefs.json"))) << "without CallSaveNow nothing reaches the disk";
  data_->SaveGameInfo(true);
  data_->SaveFixedInfo(true);
  const std::string gameJson = GameInfoToJson(*data_->CurrentGameInfo());
  const std::string fixedJson = FixedInfoToJson(*data_->CurrentFixedInfo());
  // The first line comes from SaveGameInfo(false), which logs the record but not the line about
  // persistence. That Japanese line follows each save called with true. The list is compared
  // before FlushSaves runs, so the line belongs to the save call and not to the moment the file is
  // written.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"I Saved GameInfo = " + gameJson, "I Saved GameInfo = " + gameJson,
                                                   "I データが永続化されました", "I Saved FixedInfo = " + fixedJson,
                                                   "I データが永続化されました"}));
  ASSERT_TRUE(data_->FlushSaves());
  EXPECT_EQ(store_.GetString("GameInfo"), SaveCipher::Shared().EncryptString(gameJson));
  EXPECT_EQ(store_.GetString("FixedInfo"), SaveCipher::Shared().EncryptString(fixedJson));
  const std::string onDisk = platform::testing::TempDir::Read(dir_.File("prefs.json"));
  // The whole file is compared, so any additional key would fail here. nlohmann::json sorts object
  // keys by default, which puts FixedInfo before GameInfo, and dump() without arguments writes no
  // spaces.
  EXPECT_EQ(onDisk, nlohmann::json({{"FixedInfo", SaveCipher::Shared().EncryptString(fixedJson)},
                                    {"GameInfo", SaveCipher::Shared().EncryptString(gameJson)}})
                        .dump());

  log.Clear();
  // The new controller decrypts and parses what the store holds. Loops 2 comes back from FixedInfo
  // and Love 10 from GameInfo, which proves both records made the round trip.
  DataController& again = DataController::ResetInstance(store_);
  EXPECT_TRUE(log.Contains("I Load GameInfo = " + gameJson));
  EXPECT_TRUE(log.Contains("I Load FixedInfo = " + fixedJson));
  EXPECT_EQ(again.Loops(), 2);
  EXPECT_EQ(again.Love(), 10);
}

// The log may be read by others and must not grow with a record: it shows the
// first 2 KiB of a loaded or saved record and its size.
TEST_F(DataFixture, TheLogShowsABoundedPartOfAHugeRecord) {
  // Each element needs at least a digit and a separator, so the JSON grows to about 400,000 bytes,
  // far beyond the part that the log shows.
  data_->ListTalkStock().assign(200000, 7);
  eng::LogCapture log;
  data_->SaveGameInfo(true);
  ASSERT_TRUE(data_->FlushSaves());
  // The size is taken before the controller is replaced, and it is the size of the plain JSON. The
  // log has to state this number, not the length of the shortened text or of the cipher text.
  const size_t bytes = GameInfoToJson(*data_->CurrentGameInfo()).size();
  data_ = &DataController::ResetInstance(store_);
  ASSERT_EQ(log.Count("Saved GameInfo = "), 1);
  ASSERT_EQ(log.Count("Load GameInfo = "), 1);
  // 2 KiB is 2048 bytes, which leaves about 150 for the level letter, the label and the size note.
  // The limit is checked on each captured line, not just on the GameInfo ones.
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 2200u) << line.substr(0, 80);
  EXPECT_TRUE(log.Contains("... (" + std::to_string(bytes) + " bytes)"));
}

TEST_F(DataFixture, SavingAMissingRecordWarnsAndWritesNothing) {
  // Constructing a DataController directly does not load anything, so both records are still null.
  // The fixture's controller has its records because it comes from ResetInstance.
  DataController unloaded(store_);
  eng::LogCapture log;
  unloaded.SaveGameInfo(true);
  unloaded.SaveFixedInfo(true);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"W DataController GameInfo is Null!",
                                                   "W DataController FixedInfo is Null!"}));
  EXPECT_TRUE(store_.Entries().empty());
}

TEST_F(DataFixture, LoadingTwiceKeepsTheHeldRecord) {
  data_->SetMurderCount(3);
  // The store now holds a blank record that differs from the one in memory. If LoadGameInfo
  // replaced a held record, unsaved progress such as this murder count would be lost.
  store_.SetString("GameInfo", SaveCipher::Shared().EncryptString(GameInfoToJson(GameInfo{})));
  data_->LoadGameInfo();
  EXPECT_EQ(data_->MurderCount(), 3);
}

TEST_F(DataFixture, MomentsNeverSetReadAsTenHoursAgo) {
  const platform::DateTime now = platform::Clock::Instance().Now();
  // Exact equality is possible because the clock is stopped: the unset moment is derived from the
  // same "now" that is read here, giving 36000 seconds. In minutes that is 600, well over the 3
  // checked below.
  EXPECT_DOUBLE_EQ(now.SecondsSince(data_->LastADTime()), 10 * 3600.0);
  EXPECT_DOUBLE_EQ(now.SecondsSince(data_->LastTalkTime()), 10 * 3600.0);
  EXPECT_GE(now.SecondsSince(data_->LastADTime()) / 60, 3.0) << "a first ad offer is never held back";
}

// Stored ticks are UTC: a moment reads back as the same instant, shown in the
// zone in force now, and the time since it is right after a zone change.
TEST_F(DataFixture, MomentsReadBackAsTheSameInstantInAnyZone) {
  platform::Clock& clock = platform::Clock::Instance();
  const platform::DateTime stored = clock.Now();  // 10:00 at +09:00
  data_->SetLastADTime(stored);
  data_->SetLastTalkTime(stored);
  // The text depends on the stored moment alone. Both setters get the same moment, so both fields
  // must hold the same text.
  EXPECT_EQ(data_->CurrentGameInfo()->LastADTime, "-8584036192854775808");
  EXPECT_EQ(data_->CurrentGameInfo()->LastTalkTime, "-8584036192854775808");
  EXPECT_EQ(data_->LastADTime(), stored);

  // 20:03 at -05:00 is 01:03 UTC on the next day, and the stored 10:00 at +09:00 is 01:00 UTC. The
  // difference is 180 seconds although the local dates differ.
  clock.SetFake("2026-12-22T20:03:00-05:00");  // three minutes later, in another zone
  const platform::DateTime read = data_->LastADTime();
  EXPECT_EQ(read.utcTicks, stored.utcTicks);
  EXPECT_EQ(read.ToIsoString(), "2026-12-22T20:00:00-05:00");
  EXPECT_DOUBLE_EQ(clock.Now().SecondsSince(data_->LastTalkTime()), 180.0);
}

TEST_F(DataFixture, AMomentTextThatIsNotANumberReadsAsUnset) {
  GameInfo g;
  g.LastADTime = "yesterday";
  DataController& data = Reload(&g, nullptr);
  // The capture starts after Reload, so the one warning counted comes from reading the moment, not
  // from loading the record. The text is converted when LastADTime is called.
  eng::LogCapture log;
  EXPECT_DOUBLE_EQ(platform::Clock::Instance().Now().SecondsSince(data.LastADTime()), 10 * 3600.0);
  EXPECT_EQ(log.Count("W "), 1);
}

namespace {
// The texts kept beside the store under a record's name, oldest first.
std::vector<std::string> KeptTexts(const std::string& folder, const std::string& name) {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    // rfind with position 0 tests for a prefix. The record name is part of it, so prefs.json and
    // the texts kept for the other record are skipped.
    if (file.rfind(name + ".damaged-", 0) == 0) files.emplace_back(entry.last_write_time(), entry.path().string());
  }
  // Pairs are ordered by write time and then by path, which settles the order of files that carry
  // the same time.
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& [time, path] : files) texts.push_back(platform::testing::TempDir::Read(path));
  return texts;
}
}  // namespace

// A record that cannot be read starts over, but its text is kept in a file of
// its own beside the store, so that no later save destroys it (and no save
// writes it again).
TEST_F(DataFixture, DamagedRecordsAreKeptAsideAndTheOtherRecordStillLoads) {
  FixedInfo fixed;
  fixed.Loops = 7;
  // This text decrypts and parses, but its top level is an array. The three cases thus fail at
  // different stages: Base64, decryption and the check for a JSON object.
  const std::string notJson = SaveCipher::Shared().EncryptString("[1,2,3]");
  struct Case {
    const char* what;
    std::string stored;
  };
  const Case cases[] = {
      {"not Base64", "%%% not a record %%%"},
      {"Base64 of the wrong bytes", "QUJDREVGR0hJSktMTU5PUA=="},
      {"decrypts, but is no JSON object", notJson},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // DeleteAll empties the store but leaves the kept files in the folder. That is why expected
    // grows by one text per case, up to three, and is not cleared in the loop.
    store_.DeleteAll();
    store_.SetString("GameInfo", c.stored);
    eng::LogCapture log;
    // The null argument leaves the damaged GameInfo text in the store, and only FixedInfo is
    // written. Loops 7 then shows that one unreadable record does not stop the other from loading.
    DataController& data = Reload(nullptr, &fixed);
    EXPECT_EQ(log.Count("E "), 1) << c.what;
    EXPECT_EQ(*data.CurrentGameInfo(), GameInfo{}) << c.what;
    EXPECT_EQ(data.Loops(), 7) << c.what;
    expected.push_back(c.stored);
    EXPECT_EQ(KeptTexts(dir_.Path(), "GameInfo"), expected) << c.what;
  }

  // A save replaces the record; the kept texts stay, outside prefs.json.
  data_->SaveGameInfo(true);
  ASSERT_TRUE(data_->FlushSaves());
  EXPECT_EQ(platform::testing::TempDir::Read(dir_.File("prefs.json")).find("damaged"), std::string::npos);
  EXPECT_EQ(KeptTexts(dir_.Path(), "GameInfo"), expected);

  // Reading the same damaged text again does not keep it twice.
  store_.SetString("GameInfo", notJson);
  // notJson was kept during the third case, so the list must still hold three texts. The check for
  // a repeat goes by content, since this text was stored anew after a save had replaced it.
  DataController::ResetInstance(store_);
  EXPECT_EQ(KeptTexts(dir_.Path(), "GameInfo"), expected);
  store_.SetString("FixedInfo", "broken");
  DataController& data = DataController::ResetInstance(store_);
  EXPECT_EQ(KeptTexts(dir_.Path(), "FixedInfo"), std::vector<std::string>{"broken"});
  EXPECT_EQ(*data.CurrentFixedInfo(), FixedInfo{});

  // They are bounded in number: the oldest go first.
  for (int i = 0; i < platform::PreferenceStore::kMaxKeptAside + 3; ++i) {
    // Each text carries its own number, because equal texts would be kept once and the limit would
    // not be reached. The numbers run from 0 to kMaxKeptAside + 2.
    store_.SetString("GameInfo", "broken " + std::to_string(i));
    DataController::ResetInstance(store_);
  }
  const std::vector<std::string> kept = KeptTexts(dir_.Path(), "GameInfo");
  // ASSERT stops the test here on a wrong size, so back() below is not called on an empty vector.
  ASSERT_EQ(kept.size(), static_cast<size_t>(platform::PreferenceStore::kMaxKeptAside));
  EXPECT_EQ(kept.back(), "broken " + std::to_string(platform::PreferenceStore::kMaxKeptAside + 2));
}

// Stores of an earlier version kept damaged records inside prefs.json: they
// move out to files of their own at load, so that no save writes them again.
TEST_F(DataFixture, DamagedTextsKeptInsideTheStoreMoveToFilesOfTheirOwn) {
  store_.SetString("GameInfo.damaged", "old damage");
  // The long text makes the move measurable: left inside the store it would push prefs.json past
  // the 10000 bytes allowed below. The second key also shows that numbered names are moved, not
  // only the plain one.
  store_.SetString("GameInfo.damaged-2", std::string(100000, 'x'));
  DataController& data = DataController::ResetInstance(store_);
  EXPECT_FALSE(store_.HasKey("GameInfo.damaged"));
  EXPECT_FALSE(store_.HasKey("GameInfo.damaged-2"));
  EXPECT_EQ(KeptTexts(dir_.Path(), "GameInfo").size(), 2u);
  data.SaveGameInfo(true);
  ASSERT_TRUE(data.FlushSaves());
  EXPECT_LT(platform::testing::TempDir::Read(dir_.File("prefs.json")).size(), 10000u);
}

// A record that decrypts but needs repairs loads repaired, with a warning for
// each repair, and its text as stored is kept beside the store, so that the
// next save does not destroy what a later version might read.
TEST_F(DataFixture, RecordsThatNeedRepairsLoadRepairedAndKeepTheirOriginal) {
  struct Case {
    const char* what;
    const char* gameJson;  // members over a fresh record
    std::function<bool(DataController&)> loaded;
  };
  // A member that cannot be used falls back to its initial value, so the text "500" gives Parts 0
  // and not 500. A number outside its range goes to the nearest limit: -50 becomes 0 and 1e30
  // becomes 10000. In a list only the bad entry goes, so [1,9999] keeps 1. An unknown member is
  // reported too, while the known ones beside it still load.
  const Case cases[] = {
      {"a number as a text", R"({"Parts":"500"})", [](DataController& d) { return d.Parts() == 0; }},
      {"Parts below its limit", R"({"Parts":-50})", [](DataController& d) { return d.Parts() == 0; }},
      {"Parts above its limit", R"({"Parts":1e30})", [](DataController& d) { return d.Parts() == 10000; }},
      {"DoorLife below its limit", R"({"DoorLife":-1})", [](DataController& d) { return d.DoorLife() == 0; }},
      {"negative chats", R"({"LastTalkCount":-5})", [](DataController& d) { return d.LastTalkCount() == 0; }},
      {"a level below 1", R"({"Gun_Power":0})", [](DataController& d) { return d.Gun_Power() == 1; }},
      {"popularity above its limit", R"({"Popularity":20000})", [](DataController& d) { return d.Popularity() == 10000; }},
      {"the counter at its very top", R"({"GameOveredCount":2147483647})",
       [](DataController& d) { return d.GameOveredCount() == Constants::UpperLimit_Counter; }},
      {"a flag that does not exist", R"({"ListGameFlag":[1,9999]})",
       [](DataController& d) { return d.ListGameFlag() == std::vector<GameFlag>{static_cast<GameFlag>(1)}; }},
      {"a member no version wrote", R"({"Parts":3,"FromTheFuture":1})", [](DataController& d) { return d.Parts() == 3; }},
  };
  for (const Case& c : cases) {
    store_.DeleteAll();
    // Kept texts are files and outlast DeleteAll, so the folder is emptied as well. It is created
    // again at once, because the controller writes into it and KeptTexts lists it.
    std::filesystem::remove_all(dir_.Path());
    std::filesystem::create_directories(dir_.Path());
    const std::string stored = SaveCipher::Shared().EncryptString(c.gameJson);
    store_.SetString("GameInfo", stored);
    eng::LogCapture log;
    DataController& data = DataController::ResetInstance(store_);
    EXPECT_TRUE(c.loaded(data)) << c.what;
    // One record may produce several repair warnings, so this is a lower bound. Repairs count as
    // warnings only, and an error line would mean that the record was given up.
    EXPECT_GE(log.Count("W GameInfo: "), 1) << c.what;
    EXPECT_TRUE(log.Contains("W DataController: the stored GameInfo needed repairs")) << c.what;
    EXPECT_EQ(log.Count("E "), 0) << c.what;
    // What is kept is the cipher text exactly as stored, not the repaired record and not the
    // decrypted JSON.
    EXPECT_EQ(KeptTexts(dir_.Path(), "GameInfo"), std::vector<std::string>{stored}) << c.what;
  }

  // A record within its limits loads without a word and keeps nothing.
  store_.DeleteAll();
  std::filesystem::remove_all(dir_.Path());
  std::filesystem::create_directories(dir_.Path());
  GameInfo fine;
  fine.Parts = 10000;
  // The value lies above the 10000 at which AddToLove stops, but SetLove allows it. The load must
  // accept whatever the setters can produce, or an ordinary save would be reported as damaged.
  fine.Love = 20000;  // stored unclamped by SetLove
  eng::LogCapture log;
  Reload(&fine, nullptr);
  EXPECT_EQ(log.Count("W "), 0);
  EXPECT_TRUE(KeptTexts(dir_.Path(), "GameInfo").empty());

  FixedInfo below;
  // FixedInfo goes through the same kind of limits on loading: a negative Loops is raised to 0.
  below.Loops = -3;
  EXPECT_EQ(Reload(nullptr, &below).Loops(), 0);
}

// Counters saturate: a counter at its top, read and increased by one as the
// game does, stays at the top (no signed overflow).
TEST_F(DataFixture, CountersSaturateAtTheirTop) {
  FixedInfo fixed;
  fixed.Loops = std::numeric_limits<int32_t>::max();
  GameInfo game;
  game.GameOveredCount = std::numeric_limits<int32_t>::max();
  DataController& dc = Reload(&game, &fixed);
  // The second round starts from the values the first one left. ResetGameInfo clears
  // GameOveredCount in each round, but Loops belongs to FixedInfo and stays at its top, so adding
  // 1 to it must still fit into int32_t.
  for (int i = 0; i < 2; ++i) {
    dc.SetLoops(dc.Loops() + 1);  // a new playthrough
    dc.ResetGameInfo();
    dc.SetGameOveredCount(dc.GameOveredCount() + 1);
    dc.SetMurderCount(dc.MurderCount() + 1);
    dc.SetLastTalkCount(dc.LastTalkCount() + 1);
    dc.SetTotalMurderCount(dc.TotalMurderCount() + 1);
  }
  EXPECT_EQ(dc.Loops(), Constants::UpperLimit_Counter);
  // The resets above have cleared this counter, so the setter is given the largest integer
  // directly to show that it limits by itself, without the help of the load.
  dc.SetGameOveredCount(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(dc.GameOveredCount(), Constants::UpperLimit_Counter);
  dc.SetTotalMurderCount(-1);
  EXPECT_EQ(dc.TotalMurderCount(), 0);
  dc.SaveGameInfo(true);
  ASSERT_TRUE(dc.FlushSaves());
  EXPECT_EQ(DataController::ResetInstance(store_).Loops(), Constants::UpperLimit_Counter);
}

TEST_F(DataFixture, DumpGivesRecordsAndMarksAsPlainJson) {
  data_->AddGameFlag(GameFlag::Gived_Ring);
  data_->SetParts(12.5f);
  data_->SetLoops(3);
  data_->SetFromCollectScene(true);
  data_->SetNowEndingType(EndingType::ED06_YouAreMine);
  const nlohmann::json dump = data_->DumpState();
  // Enums appear in the dump as their stored integers, not as names: Gived_Ring is 9, and the
  // initial region L_Leg is 6.
  EXPECT_EQ(dump["GameInfo"]["ListGameFlag"], nlohmann::json::array({9}));
  EXPECT_EQ(dump["GameInfo"]["Parts"], 12.5);
  EXPECT_EQ(dump["GameInfo"]["NowGeneratingRegion"], 6);
  // A member added to GameInfo or left out of its JSON changes this number, so the test has to be
  // updated together with the record.
  EXPECT_EQ(dump["GameInfo"].size(), 45u);
  EXPECT_EQ(dump["FixedInfo"]["Loops"], 3);
  // The marks appear only in the dump, beside the records. NowEndingType 5 stands for
  // ED06_YouAreMine, and the order of the members here has no effect on the comparison.
  EXPECT_EQ(dump["Marks"], (nlohmann::json{{"GameOvered", false},
                                           {"FromEndingList", false},
                                           {"FromCollectScene", true},
                                           {"NowEndingType", 5}}));
}
