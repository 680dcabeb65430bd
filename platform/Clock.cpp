/*
 * Converts between UTC ticks, calendar dates, ISO 8601 text and the saved binary form, and tells
 * the time from the system or from a fake clock. ParseIso8601 takes the written offset away to
 * reach UTC ticks, and ToIsoString puts it back through LocalTicks. SetFake starts the fake time,
 * Advance moves it and Now reads it; without a fake, Now and OffsetAt ask the system.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

// Days since 0001-01-01 of a proleptic Gregorian date (month 1-12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last. 2024-02-29 becomes year 2023, month index 11, doy 337 + 28 = 365.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // era*146097 + doe counts from 0000-03-01; 0001-01-01 is 306 days later.
  return era * 146097 + doe - 306;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(int64_t days, int64_t& y, int& m, int& d) {
  const int64_t z = days + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. For doe 1460, a leap day, 1459 /
  // 365 gives year 3, where a plain division would already give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// Rounds down where C++ division rounds towards zero, so an instant before the epoch lands in the
// earlier day or second: -1 over 10 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Needs exactly `count` digits. On failure pos and out are left part-way, so callers must give up
// at once.
bool ReadDigits(const std::string& s, size_t& pos, int count, int& out) {
  out = 0;
  for (int i = 0; i < count; ++i, ++pos) {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') return false;
    out = out * 10 + (s[pos] - '0');
  }
  return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string DateTime::ToIsoString() const {
  const int64_t local = LocalTicks();
  const int64_t days = FloorDiv(local, kTicksPerDay);
  const int64_t secondsOfDay = (local - days * kTicksPerDay) / kTicksPerSecond;
  int64_t y = 0;
  int m = 0;
  int d = 0;
  CivilFromDays(days, y, m, d);
  // The sign is printed separately, so the minutes are taken from the absolute value: -5400 s
  // gives 90 and prints as -01:30.
  const int offsetMinutes = std::abs(utcOffsetSeconds) / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                static_cast<long long>(y), m, d, static_cast<int>(secondsOfDay / 3600),
                static_cast<int>(secondsOfDay / 60 % 60), static_cast<int>(secondsOfDay % 60),
                utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return buf;
}

int64_t ToLocalBinary(int64_t utcTicks) {
  int64_t ticks = utcTicks;
  if (ticks < 0) ticks += kTicksCeiling;
  return static_cast<int64_t>((static_cast<uint64_t>(ticks) & static_cast<uint64_t>(kTicksMask)) |
                              kLocalKindBit);
}

// Undoes ToLocalBinary. kMaxTicks is below 2^62, so a larger value can only be a wrapped negative:
// -1 is stored as 2^62 - 1 and comes back as -1.
int64_t UtcTicksFromBinary(int64_t binary) {
  int64_t ticks = binary & kTicksMask;
  // A moment just before year 1 in UTC was stored with 2^62 added.
  if (ticks > kMaxTicks) ticks -= kTicksCeiling;
  return ticks;
}

std::optional<DateTime> ParseIso8601(const std::string& text) {
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s)) {
    return std::nullopt;
  }
  int64_t fractionTicks = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // The first digit is worth a tenth of a second, so ".5" adds 5000000 ticks. After seven digits
    // scale reaches 0 and further digits are read but add nothing.
    int64_t scale = kTicksPerSecond / 10;
    const size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      fractionTicks += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
    }
    if (pos == start) return std::nullopt;
  }
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month range is tested before kMonthDays is indexed. The table gives February 29 days, and
  // the leap test then rejects the 29th in common years.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kMonthDays[mo - 1] || (mo == 2 && d == 29 && !leap) ||
      h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  int offsetSeconds = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int oh = 0, om = 0;
    if (!ReadDigits(text, pos, 2, oh)) return std::nullopt;
    // The colon is optional, so +0900 reads the same as +09:00.
    if (pos < text.size() && text[pos] == ':') ++pos;
    if (!ReadDigits(text, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
    offsetSeconds = sign * (oh * 3600 + om * 60);
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  const int64_t localTicks = DaysFromCivil(y, mo, d) * kTicksPerDay +
                             (int64_t{h} * 3600 + mi * 60 + s) * kTicksPerSecond + fractionTicks;
  // 09:00 written with +09:00 is 00:00 UTC, hence the subtraction.
  return DateTime{localTicks - int64_t{offsetSeconds} * kTicksPerSecond, offsetSeconds};
}

Clock& Clock::Instance() {
  static Clock clock;
  return clock;
}

int32_t Clock::OffsetAt(int64_t utcTicks) const {
  // A fake clock has one fixed offset, whatever the instant asked about.
  if (fake_) return fakeOffset_;
  const std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return 0;
  return static_cast<int32_t>(tm.tm_gmtoff);
}

DateTime Clock::AtUtcTicks(int64_t utcTicks) const { return DateTime{utcTicks, OffsetAt(utcTicks)}; }

DateTime Clock::Now() const {
  if (fake_) return DateTime{fakeUtcTicks_, fakeOffset_};
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks =
      kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return AtUtcTicks(ticks);
}

bool Clock::SetFake(const std::string& iso8601) {
  const std::optional<DateTime> start = ParseIso8601(iso8601);
  if (!start) return false;
  SetFake(*start);
  return true;
}

void Clock::SetFake(const DateTime& start) {
  fake_ = true;
  fakeUtcTicks_ = start.utcTicks;
  fakeOffset_ = start.utcOffsetSeconds;
  pendingTicks_ = 0;
}

void Clock::UseSystemClock() { fake_ = false; }

void Clock::Advance(double seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative steps.
  if (!fake_ || !(seconds > 0)) return;
  // The fraction of a tick is carried to the next call. A step of 1/60 s is 166666.67 ticks:
  // 166666 are applied and 0.67 is kept, so short frames do not make the clock lag.
  pendingTicks_ += seconds * kTicksPerSecond;
  const double whole = std::floor(pendingTicks_);
  fakeUtcTicks_ += static_cast<int64_t>(whole);
  pendingTicks_ -= whole;
}

}  // namespace platform
