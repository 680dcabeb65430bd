#pragma once
// The local wall clock with time-zone conversion.
//
// Moments are counted in 100-nanosecond ticks since 0001-01-01T00:00:00 UTC in
// the proleptic Gregorian calendar, the unit of the saved moment texts. A
// DateTime is such an instant together with the local UTC offset in force at
// it; elapsed time is always measured on the UTC ticks, so a change of time
// zone or of summer time never distorts it.
//
// The clock is either the system clock (offsets from the system's time zone
// rules) or a fake clock for scripted runs: it starts at a given moment, keeps
// that moment's UTC offset as the local offset, and moves only by Advance().
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// 100-ns ticks per second.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
/// Ticks of 1970-01-01T00:00:00 UTC.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
/// Ticks of the last 100 ns of the year 9999.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

struct DateTime {
  int64_t utcTicks = 0;          ///< 100-ns ticks since 0001-01-01 UTC
  int32_t utcOffsetSeconds = 0;  ///< local offset from UTC in force at this instant

  /// The local wall-clock reading in ticks (UTC ticks plus the offset).
  int64_t LocalTicks() const { return utcTicks + int64_t{utcOffsetSeconds} * kTicksPerSecond; }
  /// Seconds from `earlier` to this instant (negative when earlier is later).
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(utcTicks - earlier.utcTicks) / kTicksPerSecond;
  }
  /// "YYYY-MM-DDTHH:MM:SS+HH:MM" in local time.
  std::string ToIsoString() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// The saved binary moment of a local instant: UTC ticks with the local kind
/// bit (bit 63) set; a negative tick count has 2^62 added first.
int64_t ToLocalBinary(int64_t utcTicks);
/// The UTC ticks held in bits 0-61 of a binary moment.
int64_t UtcTicksFromBinary(int64_t binary);

/// Parses "YYYY-MM-DDTHH:MM:SS[.fff](Z|+HH:MM|-HH:MM)". Returns the instant
/// with the offset written in the text, or nothing for a malformed text.
std::optional<DateTime> ParseIso8601(const std::string& text);

class Clock {
 public:
  /// The process-wide clock (the system clock until SetFake is called).
  static Clock& Instance();

  /// Now, with the local offset in force now.
  DateTime Now() const;
  /// The instant of the given UTC ticks with the local offset in force then.
  DateTime AtUtcTicks(int64_t utcTicks) const;
  /// The local UTC offset in force at the instant, in seconds.
  int32_t OffsetAt(int64_t utcTicks) const;

  /// Makes this a fake clock starting at the moment of the text (see
  /// ParseIso8601). Returns false, and changes nothing, for a malformed text.
  bool SetFake(const std::string& iso8601);
  void SetFake(const DateTime& start);
  /// Back to the system clock.
  void UseSystemClock();
  bool IsFake() const { return fake_; }
  /// Moves a fake clock on by the seconds (the app calls it every frame with
  /// the game time); does nothing on the system clock.
  void Advance(double seconds);

 private:
  bool fake_ = false;
  int64_t fakeUtcTicks_ = 0;
  int32_t fakeOffset_ = 0;
  double pendingTicks_ = 0;  // fraction of a tick not yet applied
};

}  // namespace platform
