// Save in one process, load in another: the records come back equal, lists
// in the same order. The parent test runs this test binary again with a
// filter that selects the writer below and an environment variable naming
// the data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>

#include "data/tests/DataTestFixture.h"

namespace {

// Also acts as the switch for the writer test: without this variable it skips itself, so a normal
// run of the binary saves nothing.
constexpr const char* kDirVariable = "BRAINLAB_ROUNDTRIP_DIR";

// The state both processes agree on: the writer has to reach it through the store's operations,
// and the reader compares against it. Members not set here keep their initial values, and
// LastADTime is filled in by the reader. The flags are out of enum order, so a store that sorted
// them would be noticed.
GameInfo Played() {
  GameInfo g;
  g.LastTalkCount = 3;
  g.DoorLife = 1725.5f;
  g.Parts = 9876.125f;
  g.Meat = 0.3f;
  g.Love = 7000.7f;
  g.InjectedMeat = 55.5f;
  g.ThunderPowerLevel = 42;
  g.ListGameFlag = {GameFlag::Throw_Pendant, GameFlag::OpeningEvent1_End, GameFlag::Gived_Kuma,
                    GameFlag::Tutrial_CollectScene_End};
  g.ListPresent = {PresentType::Shoes, PresentType::Flower, PresentType::Clock};
  g.Popularity = 2700;
  g.MurderCount = 51;
  g.Penance = 1;
  g.ListTalkStock = {9, 2, 4, 0};
  g.NowGeneratingRegion = RegionType::Count;
  g.Head = RegionStatus::Machine;
  g.Body = RegionStatus::Flesh;
  g.R_Arm = RegionStatus::Flesh;
  g.L_Arm = RegionStatus::Machine;
  g.R_Leg = RegionStatus::Flesh;
  g.L_Leg = RegionStatus::Flesh;
  g.Upgrade_Bomb = true;
  g.Bomb_Power = 99;
  g.Shield_HP = 150;
  g.Taberu_Off = true;
  return g;
}

FixedInfo PlayedFixed() {
  FixedInfo f;
  f.ListUnlockedCharactor = {CharactorType::Tank_Black, CharactorType::WirelessMouse, CharactorType::Crow_Red};
  f.ListUnlockPresent = {PresentType::Shoes, PresentType::Flower};
  f.ListUnlockEnding = {EndingType::ED07_Goodbye, EndingType::ED03_ImBrain};
  f.Loops = 2;
  f.TotalMurderCount = 123;
  return f;
}

// Replays Played() through the store's operations, as the game would.
void PlayAndSave(DataController& d) {
  const GameInfo g = Played();
  d.SetLastTalkCount(g.LastTalkCount);
  // Door life starts at 2000, so taking away 274.5 leaves the expected 1725.5.
  d.SubtractDoorLife(2000 - g.DoorLife);
  d.SetParts(g.Parts);
  d.SetMeat(g.Meat);
  d.AddToLove(g.Love);
  d.AddToInjectedMeat(g.InjectedMeat);
  // The level starts at 1, so 41 is added to arrive at 42; the shield below works the same way, 1
  // + 149 = 150.
  d.AddToThunderPowerLevel(g.ThunderPowerLevel - 1);
  for (GameFlag f : g.ListGameFlag) d.AddGameFlag(f);
  for (PresentType p : g.ListPresent) d.AddPresent(p);
  d.SetPopularity(g.Popularity);
  d.SetMurderCount(g.MurderCount);
  // Penance starts at 0 and Played() expects 1, so a call with 0 must still bring it to 1.
  d.AddToPenance(0);
  d.SetListTalkStock(g.ListTalkStock);
  d.SetNowGenerationgRegion(g.NowGeneratingRegion);
  for (RegionType r : {RegionType::Head, RegionType::Body, RegionType::R_Arm, RegionType::L_Arm, RegionType::R_Leg,
                       RegionType::L_Leg}) {
    d.SetRegionStatus(r, r == RegionType::Head || r == RegionType::L_Arm ? RegionStatus::Machine : RegionStatus::Flesh);
  }
  d.SetUpgrade_Bomb(true);
  // Far more than the limit on purpose: Played() expects 99, so the sum 501 has to be capped.
  d.AddToBomb_Power(500);
  d.AddtoShield_HP(149);
  d.SetTaberu_OFF(true);
  d.SetLastADTime(platform::Clock::Instance().Now());
  for (CharactorType c : PlayedFixed().ListUnlockedCharactor) d.AddToUnlockedCharactor(c);
  for (PresentType p : PlayedFixed().ListUnlockPresent) d.AddUnockedPresent(p);
  for (EndingType e : PlayedFixed().ListUnlockEnding) d.AddToUnlockedEnding(e);
  d.SetLoops(2);
  d.SetTotalMurderCount(123);
  d.SaveGameInfo(true);
  d.SaveFixedInfo(true);
}

}  // namespace

// The writer half; it runs only inside the child process.
TEST(RoundTripChild, SaveBothRecords) {
  const char* dir = std::getenv(kDirVariable);
  if (dir == nullptr) GTEST_SKIP() << "runs only as the child of RoundTrip.LoadInANewProcess";
  // Must come before PlayAndSave, which stores the clock's current time as LastADTime; the reader
  // expects the text of exactly this moment.
  platform::Clock::Instance().SetFake(data_testing::kFakeNow);
  platform::PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  PlayAndSave(DataController::ResetInstance(store));
  // Static, so it outlives this function: the shared controller is moved onto it before the local
  // store is destroyed.
  static platform::PreferenceStore parked;
  DataController::ResetInstance(parked);
}

// A fork alone would hand the child a copy of this process's memory, so the child replaces itself
// with a fresh run of the binary. The folder is then all the two halves share.
TEST(RoundTrip, LoadInANewProcess) {
  platform::testing::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Set after the fork, so only the child and the program it starts see the variable.
    setenv(kDirVariable, dir.Path().c_str(), 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    // /proc/self/exe is the running test binary itself, so no path has to be known; "data_tests"
    // is merely the name it is given as its first argument.
    execl("/proc/self/exe", "data_tests", "--gtest_filter=RoundTripChild.SaveBothRecords", nullptr);
    // Reached only when execl fails. _exit skips the exit handlers and buffered output inherited
    // from the parent, and 127 makes the status check below fail.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status, so this has to hold before WEXITSTATUS means
  // anything.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the writer process failed";

  platform::PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  DataController& data = DataController::ResetInstance(store);
  GameInfo expected = Played();
  expected.LastADTime = "-8584036192854775808";  // the writer's fake now, 2026-12-23T10:00:00+09:00
  // A skipped writer also exits with 0, so it is this comparison that proves the records were
  // really written.
  EXPECT_EQ(*data.CurrentGameInfo(), expected);
  EXPECT_EQ(*data.CurrentFixedInfo(), PlayedFixed());
  static platform::PreferenceStore parked;
  DataController::ResetInstance(parked);
}
