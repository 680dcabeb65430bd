#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Log.h"
#include "platform/tests/TempDir.h"

using platform::PreferenceStore;
using platform::testing::TempDir;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(PreferenceStore, KeepsValuesInMemoryUntilSavedThenReadsThemBack) {
  TempDir dir;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_FALSE(store.HasKey("GameInfo"));
    EXPECT_EQ(store.GetString("GameInfo", "none"), "none");
    store.SetString("GameInfo", "abc");
    store.SetString("FixedInfo", "rYdO+/=");
    store.SetString("Gone", "x");
    store.DeleteKey("Gone");
    EXPECT_TRUE(store.HasKey("GameInfo"));
    EXPECT_FALSE(fs::exists(dir.File("prefs.json"))) << "nothing reaches the disk before Save";
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"({"FixedInfo":"rYdO+/=","GameInfo":"abc"})");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"prefs.json"}) << "no temp file is left behind";

  PreferenceStore again;
  ASSERT_TRUE(again.Open(dir.Path()));
  EXPECT_EQ(again.GetString("GameInfo"), "abc");
  EXPECT_EQ(again.GetString("FixedInfo"), "rYdO+/=");
  EXPECT_FALSE(again.HasKey("Gone"));

  again.DeleteAll();
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), "{}");
}

TEST(PreferenceStore, OpenCreatesAMissingFolder) {
  TempDir dir;
  const std::string nested = dir.File("a/b/brainlab");
  PreferenceStore store;
  ASSERT_TRUE(store.Open(nested));
  store.SetString("k", "v");
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(fs::exists(nested + "/prefs.json"));
}

// A damaged file is never deleted: it is moved aside under a name of its own,
// one error line is written, and the store starts empty.
TEST(PreferenceStore, MovesDamagedFilesAsideWithoutOverwritingEarlierOnes) {
  TempDir dir;
  const char* damaged[] = {
      "{\"GameInfo\":\"abc\"",           // cut short
      "[\"GameInfo\",\"abc\"]",          // not an object
      "{\"GameInfo\":12}",               // a value that is not a text
      "\xff\xfe garbage",                // not text at all
  };
  std::vector<std::string> asideContents;
  for (const char* text : damaged) {
    TempDir::Write(dir.File("prefs.json"), text);
    eng::LogCapture log;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_TRUE(store.Entries().empty()) << text;
    EXPECT_EQ(log.Count("E "), 1) << text;
    EXPECT_FALSE(fs::exists(dir.File("prefs.json"))) << text;
    asideContents.push_back(text);
  }
  // Every damaged file is still there, each under its own name.
  std::vector<std::string> kept;
  for (const std::string& name : FilesIn(dir.Path())) {
    EXPECT_EQ(name.rfind("prefs.json.damaged-", 0), 0u) << name;
    kept.push_back(TempDir::Read(dir.File(name)));
  }
  std::sort(kept.begin(), kept.end());
  std::sort(asideContents.begin(), asideContents.end());
  EXPECT_EQ(kept, asideContents);

  // Saving afterwards writes a new file and leaves the damaged ones alone.
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  store.SetString("GameInfo", "new");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FilesIn(dir.Path()).size(), std::size(damaged) + 1);
}

// A write that fails keeps the old file whole, logs an error and is tried
// again at the next save.
TEST(PreferenceStore, FailedWriteKeepsTheOldFileAndIsRetried) {
  TempDir dir;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  store.SetString("GameInfo", "old");
  ASSERT_TRUE(store.Save());

  // Block the temp file's name so that it cannot be created.
  const std::string temp = dir.File("prefs.json.tmp-" + std::to_string(::getpid()));
  fs::create_directories(temp + "/blocker");
  store.SetString("GameInfo", "new");
  {
    eng::LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count("E "), 1);
  }
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"({"GameInfo":"old"})");
  EXPECT_TRUE(store.HasUnsavedChanges());

  fs::remove_all(temp);
  EXPECT_TRUE(store.Save()) << "the next save writes what the failed one could not";
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"({"GameInfo":"new"})");
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(PreferenceStore, SavingWithoutAFolderFailsWithAnError) {
  eng::LogCapture log;
  PreferenceStore store;
  store.SetString("k", "v");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count("E "), 1);
  EXPECT_EQ(store.GetString("k"), "v") << "the value is still held";
}

TEST(PreferenceStore, DefaultDataFolderFollowsTheUsersDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(PreferenceStore::DefaultDataFolder(), "/tmp/xdg-test/brainlab");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    EXPECT_EQ(PreferenceStore::DefaultDataFolder(), std::string(home) + "/.local/share/brainlab");
  }
  if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(PreferenceStore, ConfigureBindsTheProcessWideStore) {
  TempDir dir;
  ASSERT_TRUE(PreferenceStore::Configure(dir.File("data")));
  EXPECT_EQ(PreferenceStore::DataFolder(), dir.File("data"));
  EXPECT_EQ(PreferenceStore::Instance().Folder(), dir.File("data"));
  PreferenceStore::Instance().SetString("k", "v");
  ASSERT_TRUE(PreferenceStore::Instance().Save());
  EXPECT_TRUE(fs::exists(dir.File("data/prefs.json")));
}
