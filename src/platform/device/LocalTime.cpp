/*
 * Moves, checks, orders, prints and reads wall-clock readings. To shift one, it is turned into a
 * count of seconds, the shift is added and the sum is turned back into fields, so carries over
 * months and leap years come from chrono's calendar and no time zone takes part. Reading text
 * checks its shape first, then its digits, then the date, and gives up at the first failure.
 */
#include "platform/device/LocalTime.h"

#include <chrono>
#include <cstdio>
#include <tuple>

namespace gelbound {

namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

// sys_seconds serves here only as a plain count of seconds; the reading is local, not UTC. Second
// 60 carries over: 23:59:60 counts the same as 00:00:00 of the next day.
sys_seconds ToSeconds(const LocalDateTime& t) {
  const std::chrono::year_month_day date{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                         std::chrono::day{static_cast<unsigned>(t.day)}};
  return sys_seconds{sys_days{date}} + std::chrono::hours{t.hour} + std::chrono::minutes{t.minute} +
         std::chrono::seconds{t.second};
}

LocalDateTime FromSeconds(sys_seconds point) {
  // Rounds down rather than towards zero, so the rest is a time of day from 0 up to 24 hours even
  // before 1970: 1969-12-31 23:00:00 is -3600 s, which gives day -1 and 82800 s, or 23 hours.
  const sys_days dayStart = std::chrono::floor<std::chrono::days>(point);
  const std::chrono::year_month_day date{dayStart};
  const std::chrono::hh_mm_ss clock{point - dayStart};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

// The tuple holds references into `t`, so it must not outlive it.
auto Fields(const LocalDateTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t digits) {
  if (pos + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

LocalDateTime AddSeconds(const LocalDateTime& time, long long seconds) {
  return FromSeconds(ToSeconds(time) + std::chrono::seconds{seconds});
}

// The long long factor widens the product before it is taken, so a large hour count does not
// overflow int.
LocalDateTime AddHours(const LocalDateTime& time, int hours) { return AddSeconds(time, hours * 3600LL); }

bool IsValidLocalDateTime(const LocalDateTime& t) {
  // Checked before the casts below: a negative number would turn into a huge unsigned one, and
  // chrono's month and day types hold only small values.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return false;
  const std::chrono::year_month_day date{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                         std::chrono::day{static_cast<unsigned>(t.day)}};
  // ok() knows the length of each month, so 2025-02-29 is refused and 2024-02-29 passes. Second 60
  // passes in any minute.
  return date.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second <= 60;
}

std::strong_ordering operator<=>(const LocalDateTime& a, const LocalDateTime& b) {
  // Field by field, the largest first (not every standard library orders tuples with <=>).
  const int first[] = {a.year, a.month, a.day, a.hour, a.minute, a.second};
  const int second[] = {b.year, b.month, b.day, b.hour, b.minute, b.second};
  for (std::size_t i = 0; i < std::size(first); ++i) {
    if (first[i] != second[i]) return first[i] <=> second[i];
  }
  return std::strong_ordering::equal;
}

bool operator==(const LocalDateTime& a, const LocalDateTime& b) { return Fields(a) == Fields(b); }

std::string FormatLocalDateTime(const LocalDateTime& t) {
  // snprintf cuts the text to the buffer instead of running past it. The widths are minimums: year
  // 10000 gives 20 characters, which ParseLocalDateTime refuses.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  // A '0' stands for any digit; the other characters must appear in the text as they are.
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  // The offsets follow kShape: in "2026-12-23 13:05:09" the month starts at 5 and the hour at 11.
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const LocalDateTime t{*year, *month, *day, *hour, *minute, *second};
  if (!IsValidLocalDateTime(t)) return std::nullopt;
  return t;
}

}  // namespace gelbound
