#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace gelbound {

// Wall-clock arithmetic on the player's local time. The clock is read as a
// plain calendar (every day 24 hours long): "an hour from now" is the reading
// one hour later on the same wall clock, whatever daylight saving does.

// `time` moved by `seconds` (negative moves back), carried across minutes,
// days, month ends, leap days and years.
LocalDateTime AddSeconds(const LocalDateTime& time, long long seconds);
LocalDateTime AddHours(const LocalDateTime& time, int hours);

// A real calendar date (Gregorian, leap years included) and a time of day
// 00:00:00 to 23:59:60 (a leap second reads as second 60).
bool IsValidLocalDateTime(const LocalDateTime& time);

// Earlier readings order first: by year, month, day, hour, minute, second.
std::strong_ordering operator<=>(const LocalDateTime& a, const LocalDateTime& b);
bool operator==(const LocalDateTime& a, const LocalDateTime& b);

// "2026-12-23 13:05:09"; ParseLocalDateTime reads exactly that form back and
// refuses anything else, invalid dates included.
std::string FormatLocalDateTime(const LocalDateTime& time);
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

}  // namespace gelbound
