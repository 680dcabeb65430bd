/*
 * Checks how Settings merges an override file into the defaults, answers typed reads and reports
 * trouble. The tests load JSON, then count captured log lines by level prefix, "E " or "W ". The
 * place where the LogCapture is created matters: made before Load it also sees what loading logs,
 * made after it sees just the reads.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/tests/TempDir.h"

using platform::Settings;
using platform::testing::TempDir;

TEST(Settings, OverrideFileReplacesDefaultsMemberByMember) {
  TempDir dir;
  TempDir::Write(dir.File("defaults.json"),
                 R"({"SavePassword":"secret-default","Url":"https://a.example.com/","Count":3,"On":true,)"
                 R"("Ratio":0.5,"Devices":["SIMULATOR","abc"]})");
  TempDir::Write(dir.File("override.json"), R"({"Url":"https://b.example.com/","Extra":"x"})");
  Settings settings;
  eng::LogCapture log;
  settings.Load(dir.File("defaults.json"), dir.File("override.json"));
  EXPECT_EQ(settings.GetString("Url", ""), "https://b.example.com/");
  EXPECT_EQ(settings.GetString("SavePassword", ""), "secret-default");
  EXPECT_EQ(settings.GetString("Extra", ""), "x");
  EXPECT_EQ(settings.GetInt("Count", 0), 3);
  EXPECT_TRUE(settings.GetBool("On", false));
  EXPECT_FLOAT_EQ(settings.GetFloat("Ratio", 0), 0.5f);
  EXPECT_EQ(settings.GetStringList("Devices", {}), (std::vector<std::string>{"SIMULATOR", "abc"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, MissingOrMistypedKeysWarnByNameAndNeverLogValues) {
  TempDir dir;
  TempDir::Write(dir.File("defaults.json"), R"({"SavePassword":12345,"Name":"secret-value"})");
  Settings settings;
  // The capture starts after this call, so anything logged about the absent override stays out of
  // the warning counts below.
  settings.Load(dir.File("defaults.json"), dir.File("absent.json"));
  eng::LogCapture log;
  EXPECT_EQ(settings.GetString("SavePassword", "fallback"), "fallback");
  EXPECT_EQ(settings.GetInt("Name", 7), 7);
  EXPECT_EQ(settings.GetString("Nothing", "fb"), "fb");
  EXPECT_EQ(settings.GetStringList("Name", {"x"}), std::vector<std::string>{"x"});
  EXPECT_EQ(log.Count("W Settings: SavePassword"), 1);
  EXPECT_EQ(log.Count("W Settings: Nothing"), 1);
  // One warning for each failed read: SavePassword is a number, Name is a text read once as an int
  // and once as a list, and Nothing does not exist.
  EXPECT_EQ(log.Count("W "), 4);
  EXPECT_FALSE(log.Contains("secret-value"));
  EXPECT_FALSE(log.Contains("12345"));
}

TEST(Settings, DamagedFilesAreErrorsAndLeaveTheRestUsable) {
  TempDir dir;
  TempDir::Write(dir.File("defaults.json"), R"({"Url":"https://a.example.com/"})");
  // The value has no quotes and the object is not closed, so the override fails to parse and the
  // default Url must survive.
  TempDir::Write(dir.File("override.json"), R"({"Url": oops)");
  Settings settings;
  eng::LogCapture log;
  settings.Load(dir.File("defaults.json"), dir.File("override.json"));
  EXPECT_EQ(log.Count("E "), 1);
  EXPECT_EQ(settings.GetString("Url", ""), "https://a.example.com/");

  log.Clear();
  // A second Load on the same object starts afresh: Url is gone afterwards although the new
  // defaults file is missing. The empty override path adds no error of its own, so the count stays
  // at 1.
  settings.Load(dir.File("missing.json"), "");
  EXPECT_EQ(log.Count("E "), 1);
  EXPECT_FALSE(settings.HasKey("Url"));
}

// The shipped defaults carry every key the game reads.
TEST(Settings, ShippedDefaultsHaveEveryKey) {
  Settings settings;
  eng::LogCapture log;
  settings.Load(BRAINLAB_ASSET_DIR "/settings.json", "");
  for (const char* key : {"SavePassword", "SaveSalt", "ContactTwitterUrl", "ContactBlogUrl", "OtherGameUrl_1",
                          "OtherGameUrl_2", "PrivacyPolicyUrl", "RewardedAdUnitId"}) {
    // With an empty fallback, a missing key and a key holding an empty text fail alike.
    EXPECT_FALSE(settings.GetString(key, "").empty()) << key;
  }
  // These sizes are tied to the shipped file, so a change of length there needs the same change
  // here.
  EXPECT_EQ(settings.GetStringList("TestDevices", {}).size(), 3u);
  EXPECT_EQ(settings.GetString("SavePassword", "").size(), 45u);
  EXPECT_EQ(settings.GetString("SaveSalt", "").size(), 34u);
  EXPECT_TRUE(log.Lines().empty());
}
