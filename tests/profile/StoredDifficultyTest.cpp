/*
 * Reads one stored number through two preference entries and expects it held between 0 and 299.
 * Each entry has its own default for an empty store, and a value outside the range leaves a
 * message in the log.
 */
#include "profile/StoredDifficulty.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

// Moves on by one character after a match, so overlapping matches would count too.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(StoredDifficulty, ValuesTheFormulasTakeExactlyPassOnAndOthersStopAtTheirEnds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int stored, read;
  } cases[] = {{1, 1},
               {5, 5},
               {0, 0},
               {6, 6},
               {299, 299},
               {300, 299},
               {kMost, 299},
               {-1, 0},
               {-5, 0},
               {-1000000, 0},
               {std::numeric_limits<int>::min(), 0}};
  for (const auto& c : cases) {
    MemoryPreferenceStore prefs;
    pref::Complexity.Set(prefs, c.stored);
    EXPECT_EQ(StoredDifficulty::Read(prefs, pref::Complexity), c.read) << c.stored;
    // Only Complexity was set, yet ComplexityInRun reads the same number: both entries share one
    // stored value and differ in their default.
    EXPECT_EQ(StoredDifficulty::Read(prefs, pref::ComplexityInRun), c.read) << c.stored;
  }
  MemoryPreferenceStore none;
  EXPECT_EQ(StoredDifficulty::Read(none, pref::Complexity), 1) << "the lobby's default";
  EXPECT_EQ(StoredDifficulty::Read(none, pref::ComplexityInRun), 0) << "a run's default";
}

TEST(StoredDifficulty, AValueOutOfRangeIsLoggedOnce) {
  MemoryPreferenceStore prefs;
  pref::Complexity.Set(prefs, -7);
  ::testing::internal::CaptureStderr();
  for (int read = 0; read < 3; ++read) StoredDifficulty::Read(prefs, pref::ComplexityInRun);
  // A value in range adds no message. Three reads of -7 and this one must leave a single line in
  // total, which the count of the bare word "difficulty" confirms.
  pref::Complexity.Set(prefs, 3);
  StoredDifficulty::Read(prefs, pref::ComplexityInRun);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(log, "difficulty -7 is out of range; it is played as 0"), 1) << log;
  EXPECT_EQ(Count(log, "difficulty"), 1) << log;
}

}  // namespace
}  // namespace gelbound
