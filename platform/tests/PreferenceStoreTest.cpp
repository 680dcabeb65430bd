#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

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

// Stores that are there but odd: each case is what a player's folder may
// hold, what the store must make of it and whether it may save over it.
TEST(PreferenceStore, OddFilesAreLeftWholeOrKeptAside) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> make;
    std::map<std::string, std::string> loaded;
    bool savingAllowed;
    std::function<void(const TempDir&)> check;  // after a save (or the refused save)
  };
  const std::string twice = R"({"GameInfo":"first","FixedInfo":"f","GameInfo":"second"})";
  const Case cases[] = {
      {"a folder where the file should be", [](const TempDir& d) { fs::create_directories(d.File("prefs.json/x")); },
       {}, false, [](const TempDir& d) { EXPECT_TRUE(fs::is_directory(d.File("prefs.json"))); }},
      {"a link to a file that is not there",
       [](const TempDir& d) { fs::create_symlink(d.File("card/prefs.json"), d.File("prefs.json")); }, {}, false,
       [](const TempDir& d) { EXPECT_TRUE(fs::is_symlink(d.File("prefs.json"))) << "the link is left in place"; }},
      {"a member given twice", [&](const TempDir& d) { TempDir::Write(d.File("prefs.json"), twice); },
       {{"FixedInfo", "f"}, {"GameInfo", "second"}}, true,
       [&](const TempDir& d) {
         int copies = 0;
         for (const std::string& name : FilesIn(d.Path())) {
           if (name.rfind("prefs.json.damaged-", 0) != 0) continue;
           ++copies;
           EXPECT_EQ(TempDir::Read(d.File(name)), twice) << "the file is kept whole, first value and all";
         }
         EXPECT_EQ(copies, 1);
       }},
      {"temp files of saves that were killed",
       [](const TempDir& d) {
         TempDir::Write(d.File("prefs.json"), R"({"GameInfo":"old"})");
         TempDir::Write(d.File("prefs.json.tmp-999999999"), R"({"GameInfo":"ha)");
         TempDir::Write(d.File("prefs.json.tmp-1"), R"({"GameInfo":"init's"})");  // a live process's: kept
       },
       {{"GameInfo", "old"}}, true,
       [](const TempDir& d) {
         EXPECT_FALSE(fs::exists(d.File("prefs.json.tmp-999999999")));
         EXPECT_TRUE(fs::exists(d.File("prefs.json.tmp-1")));
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir);
    eng::LogCapture log;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.Path())) << c.what;
    std::map<std::string, std::string> loaded;
    for (const auto& [key, entry] : store.Entries()) loaded[key] = entry.text;
    EXPECT_EQ(loaded, c.loaded) << c.what;
    store.SetString("Settings", "new");
    EXPECT_EQ(store.Save(), c.savingAllowed) << c.what;
    EXPECT_EQ(store.SavingBlocked(), !c.savingAllowed) << c.what;
    if (!c.savingAllowed) {
      EXPECT_GE(log.Count("E "), 1) << c.what;
    }
    c.check(dir);
  }
}

// A file the player may not read (the permissions) is not moved aside as
// damaged: it stays where it is and nothing is saved over it.
TEST(PreferenceStore, AnUnreadableFileIsLeftInPlaceAndNothingIsSaved) {
  if (::geteuid() == 0) GTEST_SKIP() << "every file is readable as root";
  TempDir dir;
  TempDir::Write(dir.File("prefs.json"), R"({"GameInfo":"mine"})");
  fs::permissions(dir.File("prefs.json"), fs::perms::none);
  eng::LogCapture log;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  EXPECT_EQ(log.Count("E "), 1);
  store.SetString("GameInfo", "new");
  EXPECT_FALSE(store.Save());
  fs::permissions(dir.File("prefs.json"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"({"GameInfo":"mine"})");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"prefs.json"});
}

TEST(PreferenceStore, DamagedFilesKeptAsideAreBoundedInNumber) {
  TempDir dir;
  for (int i = 0; i < PreferenceStore::kMaxKeptAside + 4; ++i) {
    TempDir::Write(dir.File("prefs.json"), "damaged " + std::to_string(i));
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
  }
  std::vector<std::string> kept;
  for (const std::string& name : FilesIn(dir.Path())) kept.push_back(TempDir::Read(dir.File(name)));
  ASSERT_EQ(kept.size(), static_cast<size_t>(PreferenceStore::kMaxKeptAside));
  EXPECT_NE(std::find(kept.begin(), kept.end(), "damaged " + std::to_string(PreferenceStore::kMaxKeptAside + 3)),
            kept.end())
      << "the newest is kept";
  EXPECT_EQ(std::find(kept.begin(), kept.end(), "damaged 0"), kept.end()) << "the oldest went";
}

// The writer thread: saves handed over return at once, are written in order
// with the latest winning, values set sealed are sealed by the writer, and
// Flush returns once the disk holds the last one.
TEST(PreferenceStore, BackgroundSavesWriteTheLatestStateSealed) {
  TempDir dir;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetSealer([](std::string_view plain) { return "sealed(" + std::string(plain) + ")"; });
    for (int i = 0; i < 50; ++i) {
      store.SetSealed("GameInfo", "g" + std::to_string(i));
      store.SetSealed("FixedInfo", "f" + std::to_string(i));
      store.SaveInBackground();
    }
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"x({"FixedInfo":"sealed(f49)","GameInfo":"sealed(g49)"})x");
    EXPECT_EQ(store.GetString("GameInfo"), "sealed(g49)");
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetSealed("GameInfo", "last");
    store.SaveInBackground();
  }  // the store's end still writes what was handed over
  EXPECT_EQ(TempDir::Read(dir.File("prefs.json")), R"x({"FixedInfo":"sealed(f49)","GameInfo":"sealed(last)"})x");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"prefs.json"});
}
