#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace toepoke {

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(seconds * kTicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double totalMilliseconds() const { return static_cast<double>(ticks) / (kTicksPerSecond / 1000); }
  /// The parts, as a clock shows them: 90 s is 1 minute and 30 seconds.
  int days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  /// Replaces d, h, m and s by the parts, doubled for two digits: "hh:mm:ss". A backslash protects the next
  /// character. The sign is left out.
  std::string Format(std::string_view pattern) const;

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time of day in no particular time zone, in ticks since midnight of 1 January of year 1.
struct DateTime {
  std::int64_t ticks = 0;

  /// Local and universal time by the engine's clock.
  static DateTime Now();
  static DateTime UtcNow();

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  /// Reads "2024-01-31", "2024-01-31T13:45:10" or what `ToIso` writes.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// "2024-01-31T13:45:10.123Z"
  std::string ToIso() const;

  /// Midnight of the same day.
  DateTime date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

/// When a wait of `length` that is stored as ending at `end` is over: never later than `length` after `now`,
/// so that a clock that has been set back, or a damaged store, cannot make anyone wait longer than the whole
/// wait. A wait stored by its start ends at `start + length`.
inline DateTime CappedEndOfWait(DateTime end, TimeSpan length, DateTime now) {
  return std::min(end, now + std::max(length, TimeSpan{}));
}

/// A local date and time with its distance from universal time.
struct DateTimeOffset {
  DateTime dateTime;
  TimeSpan offset;

  DateTime utc() const { return dateTime - offset; }
  bool operator==(const DateTimeOffset&) const = default;
};

/// Local time by the device's time zone, and whole seconds since 1970 in UTC.
namespace TimeTools {
/// Now, by the engine's clock.
DateTimeOffset GetCurrentLocalTime();
/// With the offset that the time zone had at that moment.
DateTimeOffset LongToLocalTime(std::int64_t unixSeconds);
/// Whole seconds, rounded down.
std::int64_t LocalTimeToLong(DateTimeOffset time);
}  // namespace TimeTools

}  // namespace toepoke
