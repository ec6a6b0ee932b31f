/*
 * Checks calendar arithmetic, ordering, validity and text conversion of local date-times. The
 * values are plain fields in the order year, month, day, hour, minute, second, and no test reads
 * the system clock or a time zone. Formatting also serves the failure messages, so it is called on
 * invalid dates too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/LocalTime.h"
#include "support/LocalDateTimePrinter.h"

namespace gelbound {
namespace {

// One sum: `from` moved by `seconds`, which may be negative, must give `to`.
struct Shift {
  LocalDateTime from;
  long long seconds;
  LocalDateTime to;
};

TEST(LocalTime, AddSecondsCarriesAcrossEveryCalendarBoundary) {
  // A reading of 23:59:60 counts as 00:00:00 of the next day, so an hour later it is 01:00:00.
  // From 1 March 2026, 365 days lead to 1 March 2027, as no 29 February lies between, and the
  // 366th day gives 2 March.
  const Shift cases[] = {
      {{2026, 12, 23, 12, 0, 0}, 3600, {2026, 12, 23, 13, 0, 0}},
      {{2026, 6, 14, 23, 30, 15}, 3600, {2026, 6, 15, 0, 30, 15}},  // midnight
      {{2026, 1, 31, 23, 0, 0}, 3600, {2026, 2, 1, 0, 0, 0}},       // 31-day month
      {{2026, 4, 30, 23, 59, 0}, 3600, {2026, 5, 1, 0, 59, 0}},     // 30-day month
      {{2026, 2, 28, 23, 10, 0}, 3600, {2026, 3, 1, 0, 10, 0}},     // common year
      {{2028, 2, 28, 23, 10, 0}, 3600, {2028, 2, 29, 0, 10, 0}},    // leap year
      {{2028, 2, 29, 23, 10, 0}, 3600, {2028, 3, 1, 0, 10, 0}},
      {{2100, 2, 28, 23, 10, 0}, 3600, {2100, 3, 1, 0, 10, 0}},   // century, not leap
      {{2000, 2, 28, 23, 10, 0}, 3600, {2000, 2, 29, 0, 10, 0}},  // 400th year, leap
      {{2026, 12, 31, 23, 45, 0}, 3600, {2027, 1, 1, 0, 45, 0}},  // year end
      {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
      {{2026, 12, 31, 23, 59, 60}, 3600, {2027, 1, 1, 1, 0, 0}},   // a leap second reading
      {{2027, 1, 1, 0, 10, 0}, -3600, {2026, 12, 31, 23, 10, 0}},  // backwards over the year
      {{2028, 3, 1, 0, 0, 0}, -1, {2028, 2, 29, 23, 59, 59}},
      {{2026, 3, 1, 12, 0, 0}, 366LL * 86400, {2027, 3, 2, 12, 0, 0}},
      {{2026, 5, 5, 5, 5, 5}, 0, {2026, 5, 5, 5, 5, 5}},
  };
  for (const Shift& c : cases) {
    EXPECT_EQ(AddSeconds(c.from, c.seconds), c.to) << FormatLocalDateTime(c.from) << " + " << c.seconds << "s gave "
                                                   << FormatLocalDateTime(AddSeconds(c.from, c.seconds));
  }
  EXPECT_EQ(AddHours({2026, 12, 31, 23, 30, 0}, 1), (LocalDateTime{2027, 1, 1, 0, 30, 0}));
}

TEST(LocalTime, OrdersByEveryFieldFromTheYearDown) {
  const LocalDateTime base{2026, 12, 23, 12, 30, 30};
  EXPECT_TRUE(base == base);
  EXPECT_FALSE(base < base);
  // Each value is later in one field while the fields below it are no greater than those of the
  // base, so a comparison that let a lower field decide first would fail.
  const LocalDateTime later[] = {{2027, 1, 1, 0, 0, 0},
                                 {2026, 12, 24, 0, 0, 0},
                                 {2026, 12, 23, 13, 0, 0},
                                 {2026, 12, 23, 12, 31, 0},
                                 {2026, 12, 23, 12, 30, 31}};
  for (const LocalDateTime& t : later) {
    EXPECT_LT(base, t) << FormatLocalDateTime(t);
    EXPECT_GT(t, base) << FormatLocalDateTime(t);
  }
}

TEST(LocalTime, ValidityFollowsTheCalendar) {
  // Second 60 is accepted to allow for a leap second, while minute 60 and hour 24 are refused.
  // 2100 has no 29 February because a century year is a leap year only when 400 divides it.
  const std::pair<LocalDateTime, bool> cases[] = {
      {{2026, 12, 23, 12, 0, 0}, true},
      {{2028, 2, 29, 0, 0, 0}, true},
      {{2026, 2, 29, 0, 0, 0}, false},
      {{2100, 2, 29, 0, 0, 0}, false},
      {{2026, 4, 31, 0, 0, 0}, false},
      {{2026, 0, 1, 0, 0, 0}, false},
      {{2026, 13, 1, 0, 0, 0}, false},
      {{2026, 1, 0, 0, 0, 0}, false},
      {{2026, 1, 1, 24, 0, 0}, false},
      {{2026, 1, 1, 23, 60, 0}, false},
      {{2026, 1, 1, 23, 59, 60}, true},
      {{2026, 1, 1, -1, 0, 0}, false},
      {{}, false},
  };
  for (const auto& [time, valid] : cases) EXPECT_EQ(IsValidLocalDateTime(time), valid) << FormatLocalDateTime(time);
}

TEST(LocalTime, FormatAndParseRoundTripAndParseRefusesOtherShapes) {
  const LocalDateTime t{2027, 1, 2, 3, 4, 5};
  EXPECT_EQ(FormatLocalDateTime(t), "2027-01-02 03:04:05");
  EXPECT_EQ(ParseLocalDateTime("2027-01-02 03:04:05"), t);
  // The shape is exact: two-digit fields, a space between date and time, nothing after the
  // seconds. A well-shaped text still fails when its date or hour does not exist, as with 30
  // February or 24:00:00.
  for (const char* bad : {"", "2027-01-02", "2027-01-02T03:04:05", "2027-1-02 03:04:05", "2027-01-02 03:04:05 ",
                          "2027-02-30 03:04:05", "2027-01-02 24:00:00", "2027-01-02 03:04:0x", "+027-01-02 03:04:05"}) {
    EXPECT_FALSE(ParseLocalDateTime(bad).has_value()) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace gelbound
