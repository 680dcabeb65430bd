#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using platform::Clock;
using platform::DateTime;

namespace {

// Sets TZ for the life of the object.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

// 2026-12-23T01:00:00Z, worked out by hand: 739607 days since 0001-01-01.
constexpr int64_t kDec23OneAmUtc = 639'335'844'000'000'000;

}  // namespace

TEST(Clock, ParsesIsoMomentsWithTheirOffsets) {
  struct Case {
    const char* text;
    int64_t utcTicks;
    int32_t offset;
  };
  const Case cases[] = {
      {"2026-12-23T10:00:00+09:00", kDec23OneAmUtc, 9 * 3600},
      {"2026-12-23T01:00:00Z", kDec23OneAmUtc, 0},
      {"2026-12-22T20:00:00-05:00", kDec23OneAmUtc, -5 * 3600},
      {"2026-12-23T06:30:00+0530", kDec23OneAmUtc, 5 * 3600 + 1800},
      {"2026-12-23T01:00:00.25Z", kDec23OneAmUtc + 2'500'000, 0},
      {"1970-01-01T00:00:00Z", platform::kUnixEpochTicks, 0},
      {"0001-01-01T00:00:00Z", 0, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = platform::ParseIso8601(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->utcTicks, c.utcTicks) << c.text;
    EXPECT_EQ(parsed->utcOffsetSeconds, c.offset) << c.text;
  }
  for (const char* bad : {"", "2026-12-23", "2026-12-23T10:00:00", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z",
                          "2026-12-23T24:00:00Z", "2026-12-23T10:00:00+09:00x", "tomorrow"}) {
    EXPECT_FALSE(platform::ParseIso8601(bad).has_value()) << bad;
  }
}

TEST(Clock, WritesLocalIsoText) {
  EXPECT_EQ((DateTime{kDec23OneAmUtc, 9 * 3600}).ToIsoString(), "2026-12-23T10:00:00+09:00");
  EXPECT_EQ((DateTime{kDec23OneAmUtc, -5 * 3600}).ToIsoString(), "2026-12-22T20:00:00-05:00");
  EXPECT_EQ((DateTime{0, 0}).ToIsoString(), "0001-01-01T00:00:00+00:00");
}

// The saved moment: UTC ticks with the local kind bit, so its text always
// begins with "-"; reading takes bits 0-61 back as UTC ticks.
TEST(Clock, BinaryMomentsCarryTheLocalKindAndUtcTicks) {
  EXPECT_EQ(platform::ToLocalBinary(kDec23OneAmUtc), -8584036192854775808LL);
  EXPECT_EQ(platform::UtcTicksFromBinary(-8584036192854775808LL), kDec23OneAmUtc);
  for (int64_t ticks : {int64_t{0}, int64_t{1}, kDec23OneAmUtc, platform::kMaxTicks}) {
    const int64_t binary = platform::ToLocalBinary(ticks);
    EXPECT_LT(binary, 0) << ticks;
    EXPECT_EQ(platform::UtcTicksFromBinary(binary), ticks) << ticks;
  }
  // A local moment just after 0001-01-01 in a zone east of UTC has negative
  // UTC ticks; it is stored with 2^62 added and reads back the same.
  const int64_t beforeYearOne = -9 * 3600 * platform::kTicksPerSecond;
  EXPECT_EQ(platform::UtcTicksFromBinary(platform::ToLocalBinary(beforeYearOne)), beforeYearOne);
}

TEST(Clock, FakeClockStartsAtItsMomentAndMovesOnlyWithAdvance) {
  Clock clock;
  ASSERT_TRUE(clock.SetFake("2026-12-23T10:00:00+09:00"));
  EXPECT_TRUE(clock.IsFake());
  EXPECT_EQ(clock.Now(), (DateTime{kDec23OneAmUtc, 9 * 3600}));
  EXPECT_EQ(clock.Now(), clock.Now());
  for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_NEAR(clock.Now().SecondsSince(DateTime{kDec23OneAmUtc, 0}), 1.0, 1e-6);
  clock.Advance(3600);
  EXPECT_EQ(clock.Now().ToIsoString(), "2026-12-23T11:00:01+09:00");
  EXPECT_EQ(clock.OffsetAt(0), 9 * 3600) << "the fake clock's zone is the one it was given";

  EXPECT_FALSE(clock.SetFake("not a moment"));
  EXPECT_TRUE(clock.IsFake()) << "a bad text changes nothing";

  clock.UseSystemClock();
  const DateTime before = clock.Now();
  clock.Advance(3600);
  EXPECT_LT(clock.Now().SecondsSince(before), 60) << "the system clock ignores Advance";
}

// Offsets come from the time-zone rules in force at each instant, so summer
// time shows, and elapsed time (on UTC ticks) is right across a zone change.
TEST(Clock, SystemClockUsesTheZoneRulesAtEachInstant) {
  Clock clock;
  const int64_t winter = platform::ParseIso8601("2026-01-15T12:00:00Z")->utcTicks;
  const int64_t summer = platform::ParseIso8601("2026-07-15T12:00:00Z")->utcTicks;
  {
    ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(clock.OffsetAt(winter), -5 * 3600);
    EXPECT_EQ(clock.OffsetAt(summer), -4 * 3600);
    EXPECT_EQ(clock.AtUtcTicks(summer).ToIsoString(), "2026-07-15T08:00:00-04:00");
  }
  DateTime stored;
  {
    ScopedTimeZone tz("JST-9");
    stored = clock.AtUtcTicks(winter);
    EXPECT_EQ(stored.ToIsoString(), "2026-01-15T21:00:00+09:00");
  }
  {
    ScopedTimeZone tz("UTC0");
    const DateTime later = clock.AtUtcTicks(winter + 3 * 60 * platform::kTicksPerSecond);
    EXPECT_EQ(later.ToIsoString(), "2026-01-15T12:03:00+00:00");
    EXPECT_DOUBLE_EQ(later.SecondsSince(stored), 180.0);
  }
}
