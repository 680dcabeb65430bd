// A save killed or failing at every step of its way to disk (open, write,
// flush, rename, folder flush) leaves the old or the new state on disk, whole,
// with both records of the same moment: for a single save and for the start
// of a new playthrough (the playthrough count and the reset record together).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include "data/tests/DataTestFixture.h"
#include "engine/Log.h"

namespace {

using platform::PreferenceStore;
using Step = PreferenceStore::WriteStep;

enum class Injection { Kill, Fail };
std::atomic<int> stepCalls{0};
std::atomic<int> injectAt{0};
Injection injection = Injection::Kill;

bool InjectAtStep(Step) {
  if (++stepCalls != injectAt.load()) return true;
  if (injection == Injection::Kill) _exit(9);
  return false;
}

struct Records {
  GameInfo game;
  FixedInfo fixed;
  bool operator==(const Records&) const = default;
};

using Action = std::function<void(DataController&)>;

// The state the folder starts from: a playthrough under way.
void PlaySome(DataController& dc) {
  dc.SetLoops(3);
  dc.SetParts(500);
  dc.AddGameFlag(GameFlag::OpeningEvent1_End);
  dc.AddToUnlockedEnding(EndingType::ED03_ImBrain);
}

const Action kSingleSave = [](DataController& dc) {
  dc.SetParts(1234);
  dc.AddGameFlag(GameFlag::OpeningEvent2_End);
  dc.SaveGameInfo(true);
};

// A new playthrough, exactly as the game starts one.
const Action kReset = [](DataController& dc) {
  dc.SetLoops(dc.Loops() + 1);
  dc.ResetGameInfo();
  dc.SaveGameInfo(true);
  dc.SaveFixedInfo(true);
};

Records Held(DataController& dc) { return {*dc.CurrentGameInfo(), *dc.CurrentFixedInfo()}; }

Records OnDisk(const std::string& folder) {
  PreferenceStore store;
  EXPECT_TRUE(store.Open(folder));
  Records r = Held(DataController::ResetInstance(store));
  static PreferenceStore parked;
  DataController::ResetInstance(parked);
  return r;
}

class SaveKill : public data_testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    eng::Log::SetEchoToStderr(false);
    PlaySome(*data_);
    data_->SaveGameInfo(true);
    data_->SaveFixedInfo(true);
    ASSERT_TRUE(data_->FlushSaves());
    old_ = Held(*data_);
  }
  void TearDown() override {
    PreferenceStore::SetWriteStepHookForTesting(nullptr);
    eng::Log::SetEchoToStderr(true);
    DataFixture::TearDown();
  }
  static void Put(PreferenceStore& store, const Records& r) {
    store.SetString("GameInfo", SaveCipher::Shared().EncryptString(GameInfoToJson(r.game)));
    store.SetString("FixedInfo", SaveCipher::Shared().EncryptString(FixedInfoToJson(r.fixed)));
  }
  // Puts the old state back on disk.
  void WriteOld() {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir_.Path()));
    Put(store, old_);
    ASSERT_TRUE(store.Save());
  }
  // The state the action leaves in memory.
  Records After(const Action& action) {
    PreferenceStore memory;
    Put(memory, old_);
    DataController dc(memory);
    dc.LoadGameInfo();
    dc.LoadFixedInfo();
    action(dc);
    return Held(dc);
  }
  // Runs the action in a child process killed at the n-th write step; true
  // when the child got through without reaching it.
  bool RunKilledAt(const Action& action, int n) {
    const pid_t child = fork();
    if (child == 0) {
      const int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      stepCalls = 0;
      injectAt = n;
      injection = Injection::Kill;
      PreferenceStore::SetWriteStepHookForTesting(InjectAtStep);
      PreferenceStore store;
      store.Open(dir_.Path());
      DataController dc(store);
      dc.LoadGameInfo();
      dc.LoadFixedInfo();
      action(dc);
      _exit(dc.FlushSaves() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 9) return false;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed without a kill";
    return true;
  }

  void KillAtEveryStep(const Action& action) {
    const Records fresh = After(action);
    ASSERT_NE(fresh, old_);
    int n = 1;
    for (; n < 50; ++n) {
      const bool finished = RunKilledAt(action, n);
      const Records disk = OnDisk(dir_.Path());
      EXPECT_TRUE(disk == old_ || disk == fresh) << "killed at write step " << n << ": the disk holds a mixed state";
      if (finished) {
        EXPECT_EQ(disk, fresh);
        break;
      }
      EXPECT_EQ(disk, n <= 4 ? old_ : fresh) << "killed at step " << n;  // renamed from step 5 on
      WriteOld();  // each round starts from the old state on disk
      for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "a killed save's temp file outlives the next start: " << entry.path();
      }
    }
    // Open, write, flush, rename, folder flush, done: one replacement only.
    EXPECT_EQ(n, 7) << "the action's records reached the disk in more than one write";
  }

  void FailAtEveryStep(const Action& action) {
    const Records fresh = After(action);
    const Step steps[] = {Step::Open, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder};
    for (int n = 1; n <= static_cast<int>(std::size(steps)); ++n) {
      WriteOld();
      PreferenceStore store;
      ASSERT_TRUE(store.Open(dir_.Path()));
      DataController dc(store);
      dc.LoadGameInfo();
      dc.LoadFixedInfo();

      stepCalls = 0;
      injectAt = n;
      injection = Injection::Fail;
      PreferenceStore::SetWriteStepHookForTesting(InjectAtStep);
      eng::LogCapture log;
      action(dc);
      const bool ok = dc.FlushSaves();
      PreferenceStore::SetWriteStepHookForTesting(nullptr);
      const bool folderFlushOnly = steps[n - 1] == Step::SyncFolder;
      EXPECT_EQ(ok, folderFlushOnly) << "step " << n;
      EXPECT_EQ(log.Count(folderFlushOnly ? "W PreferenceStore" : "E PreferenceStore"), 1) << "step " << n;
      EXPECT_EQ(OnDisk(dir_.Path()), folderFlushOnly ? fresh : old_) << "failed at step " << n;
      EXPECT_EQ(store.HasUnsavedChanges(), !folderFlushOnly) << "step " << n;

      // The next save writes what the failed one could not.
      dc.SaveGameInfo(true);
      EXPECT_TRUE(dc.FlushSaves());
      EXPECT_EQ(OnDisk(dir_.Path()), fresh) << "after failing at step " << n;
    }
  }

  Records old_;
};

TEST_F(SaveKill, ASingleSaveKilledAtEveryStep) { KillAtEveryStep(kSingleSave); }
TEST_F(SaveKill, ANewPlaythroughKilledAtEveryStep) { KillAtEveryStep(kReset); }
TEST_F(SaveKill, ASingleSaveFailingAtEveryStep) { FailAtEveryStep(kSingleSave); }
TEST_F(SaveKill, ANewPlaythroughFailingAtEveryStep) { FailAtEveryStep(kReset); }

}  // namespace
