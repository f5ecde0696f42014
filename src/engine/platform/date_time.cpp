/*
 * Converts between calendar dates, ISO text, seconds since 1970 and ticks counted from the first
 * day of year 1. The chrono library does the calendar arithmetic in both directions; the rest is
 * integer ticks. Local times are made by adding the zone's offset to universal time, and the
 * offset stays with the result so that `LocalTimeToLong` can take it off again.
 */
#include "engine/platform/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/time.h"

namespace toepoke {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

/// The time zone's distance from universal time at that moment.
TimeSpan UtcOffsetAt(double unixSeconds) {
  // A bare cast cuts toward zero: half a second before 1970, -0.5, would become 0 instead of -1.
  const auto at = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm local{};
  localtime_r(&at, &local);
  // Seconds east of universal time, with daylight saving included when it was in force at that
  // moment.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime FromUnixSeconds(double unixSeconds) { return DateTime::From(1970, 1, 1).AddSeconds(unixSeconds); }

}  // namespace

std::string TimeSpan::Format(std::string_view pattern) const {
  constexpr std::string_view kLetters = "dhms";
  const int parts[] = {days(), hours(), minutes(), seconds()};
  std::string text;
  for (size_t at = 0; at < pattern.size();) {
    if (const size_t part = kLetters.find(pattern[at]); part != kLetters.npos) {
      const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
      // The length of the run is the least width, not the greatest: 9 hours give "9" for "h" and
      // "09" for "hh", while 12 days give "12" even for "d".
      text += fmt::format("{:0{}}", std::abs(parts[part]), end - at);
      at = end;
    } else {
      // A backslash at the very end has nothing to protect and is written as it is.
      if (pattern[at] == '\\' && at + 1 < pattern.size()) ++at;
      text += pattern[at++];
    }
  }
  return text;
}

DateTime DateTime::Now() { return TimeTools::GetCurrentLocalTime().dateTime; }

DateTime DateTime::UtcNow() { return FromUnixSeconds(Time::unixSeconds()); }

DateTime DateTime::From(int year, int month, int day, int hour, int minute, double second) {
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  return DateTime{days.count() * TimeSpan::kTicksPerDay}.AddSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  const int count = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u", &year, &month, &day,
                                &hour, &minute, &second, &millisecond);
  // The year is unsigned, so year 0 wraps round to a huge number and one comparison admits just 1
  // to 9999.
  const bool isInRange = year - 1 < 9999 && month <= 12 && day <= 31 && hour < 24 && minute < 60 &&
                         second < 60 && millisecond < 1000;
  // Three fields are a bare date and six or seven a full time; four or five mean a time cut short.
  // The last test refuses days that the month lacks, such as 30 February.
  if ((count != 3 && count < 6) || !isInRange || !(chrono::year(year) / month / day).ok())
    return std::nullopt;
  return From(year, month, day, hour, minute, second + millisecond / 1000.0);
}

std::string DateTime::ToIso() const {
  const chrono::year_month_day day(kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay));
  const TimeSpan time = *this - date();
  // A millisecond is 10,000 ticks and the rest is cut off: 2,399,999 ticks past the second print
  // as 239.
  return fmt::format("{:04}-{:02}-{:02}T{}.{:03}Z", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                     time.Format("hh:mm:ss"), time.ticks % TimeSpan::kTicksPerSecond / 10'000);
}

namespace TimeTools {

DateTimeOffset GetCurrentLocalTime() {
  // Read once, so that the offset belongs to the same moment as the time.
  const double now = Time::unixSeconds();
  const TimeSpan offset = UtcOffsetAt(now);
  return {FromUnixSeconds(now) + offset, offset};
}

DateTimeOffset LongToLocalTime(std::int64_t unixSeconds) {
  const auto seconds = static_cast<double>(unixSeconds);
  const TimeSpan offset = UtcOffsetAt(seconds);
  return {FromUnixSeconds(seconds) + offset, offset};
}

std::int64_t LocalTimeToLong(DateTimeOffset time) {
  const TimeSpan sinceEpoch = time.utc() - DateTime::From(1970, 1, 1);
  // Integer division cuts toward zero: -5,000,000 ticks, half a second before 1970, divide to 0,
  // and the negative remainder takes off one more to give -1.
  const std::int64_t ticks = sinceEpoch.ticks;
  // Rounded down for times before 1970 too.
  return ticks / TimeSpan::kTicksPerSecond - (ticks % TimeSpan::kTicksPerSecond < 0 ? 1 : 0);
}

}  // namespace TimeTools
}  // namespace toepoke
