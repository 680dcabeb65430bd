// Only addresses from settings are opened, and each is logged.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"

namespace {

// Loads one acceptable and three unacceptable addresses into the process-wide Settings and records
// what would be opened. The recorder captures `this`, so TearDown has to remove it before the
// fixture dies, or later calls would write into a destroyed object.
struct UrlOpenerTest : ::testing::Test {
  std::vector<std::string> opened;
  void SetUp() override {
    platform::Settings::Instance().LoadFromJson({{"Blog", "https://blog.example.com/lab"},
                                                 {"Script", "javascript:alert(1)"},
                                                 {"Spaced", "https://a.example.com/x y"},
                                                 {"File", "file:///etc/passwd"}});
    platform::UrlOpener::SetBrowser([this](const std::string& u) {
      opened.push_back(u);
      return true;
    });
  }
  void TearDown() override {
    platform::UrlOpener::SetBrowser(nullptr);
    platform::UrlOpener::SetHeadless(false);
  }
};

TEST_F(UrlOpenerTest, OpensAndLogsTheAddressOfASetting) {
  eng::LogCapture log;
  EXPECT_TRUE(platform::UrlOpener::OpenSetting("Blog"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://blog.example.com/lab"}));
  EXPECT_TRUE(log.Contains("I Open URL: https://blog.example.com/lab"));
}

TEST_F(UrlOpenerTest, RefusesMissingAndNonWebAddresses) {
  // Covers an absent setting, two foreign schemes and a space behind a valid scheme. The capture
  // is made anew for each key, so the count of 1 belongs to that key alone.
  for (const char* key : {"Missing", "Script", "Spaced", "File"}) {
    eng::LogCapture log;
    EXPECT_FALSE(platform::UrlOpener::OpenSetting(key)) << key;
    EXPECT_EQ(log.Count("E No web address to open in the setting"), 1) << key;
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(UrlOpenerTest, HeadlessRunsLogInsteadOfOpening) {
  // The recorder must go first: OpenSetting prefers a replacement to the headless flag and would
  // not reach the headless branch.
  platform::UrlOpener::SetBrowser(nullptr);
  platform::UrlOpener::SetHeadless(true);
  eng::LogCapture log;
  EXPECT_TRUE(platform::UrlOpener::OpenSetting("Blog"));
  EXPECT_TRUE(log.Contains("not opened"));
}

}  // namespace
