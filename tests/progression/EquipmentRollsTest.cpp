/*
 * Checks the random stat texts given to new equipment and the growth of a stat on upgrade. A table
 * of expected stats per piece id is compared with many seeded draws, each walked entry by entry
 * with the stats reader, so the order, range and number format of the entries are all covered.
 * Separate tests look at what random sampling shows poorly: the excluded upper bound, reals
 * without a decimal part, ids outside the table, and ties in rounding.
 */
#include "progression/EquipmentRolls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "profile/NumberText.h"
#include "profile/StatsText.h"
#include "progression/StatDraw.h"

namespace gelbound {
namespace {

// Tells which form and upper bound a value must have. Truncated is a real draw cut down to a whole
// number, so unlike Whole it can come out equal to its upper bound.
enum class Kind { Whole, Tenth, Truncated };

struct Expected {
  int statId;
  Kind kind;
  double low;  // Whole: I[low, high); Tenth and Truncated: R[low, high]
  double high;
};

// The stats a new piece of each id gets, in order.
std::vector<Expected> ExpectedEntries(int id) {
  using K = Kind;
  // Ids from 12 up repeat in groups of four: id 17 gives 12 + 5 % 4 = 13 and so shares the stats
  // of id 13.
  switch (id < 12 ? id : 12 + (id - 12) % 4) {
    case 0: return {{0, K::Whole, 30, 40}};
    case 1: return {{0, K::Whole, 40, 50}, {2, K::Tenth, 1, 4}};
    case 2: return {{0, K::Whole, 50, 70}, {1, K::Whole, 5, 10}, {2, K::Tenth, 2, 5}};
    case 3: return {{0, K::Whole, 70, 100}, {1, K::Whole, 7, 16}, {2, K::Tenth, 3, 7}, {3, K::Whole, 20, 40}};
    case 4: return {{2, K::Tenth, 1, 4}};
    case 5: return {{2, K::Tenth, 4, 7}, {9, K::Tenth, 0.3, 1}};
    case 6: return {{0, K::Whole, 30, 40}, {2, K::Tenth, 1, 4}, {9, K::Tenth, 0.5, 1.4}};
    case 7: return {{0, K::Whole, 70, 100}, {2, K::Tenth, 3, 7}, {4, K::Whole, 2, 5}, {9, K::Tenth, 0.9, 2}};
    case 8: return {{10, K::Tenth, 5, 20}};
    case 9: return {{10, K::Tenth, 10, 25}, {9, K::Tenth, 0.3, 1}};
    case 10: return {{7, K::Tenth, 2, 5}, {8, K::Tenth, 10, 40}, {10, K::Tenth, 5, 20}};
    case 11: return {{7, K::Tenth, 5, 14}, {5, K::Truncated, 3, 7}, {8, K::Tenth, 30, 60}, {9, K::Tenth, 0.4, 1}};
    case 12: return {{5, K::Whole, 20, 30}};
    case 13: return {{5, K::Whole, 30, 50}, {8, K::Tenth, 20, 30}};
    case 14: return {{5, K::Whole, 40, 70}, {6, K::Tenth, 3, 6}, {7, K::Tenth, 3, 5}};
    default: return {{5, K::Whole, 60, 90}, {6, K::Truncated, 4, 8}, {7, K::Tenth, 5, 7}, {8, K::Tenth, 30, 50}};
  }
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class EquipmentRollsTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so each one starts from the same seed and its draws
  // do not depend on which tests ran before.
  EquipmentRollsTest() { Random::InitState(99); }
};

TEST_F(EquipmentRollsTest, EveryIdGetsItsStatsInTheirRangesAndForms) {
  constexpr int kDraws = 400;
  for (const char separator : {'.', ','}) {
    for (int id = 0; id < 24; ++id) {
      const std::vector<Expected> expected = ExpectedEntries(id);
      ASSERT_EQ(expected.size(), static_cast<std::size_t>(id % 4 + 1)) << "one entry per rarity step";
      for (int draw = 0; draw < kDraws; ++draw) {
        const std::string text = EquipmentRolls::GenerateStat(id, separator);
        ASSERT_EQ(text.substr(0, 2), "st") << text;
        ASSERT_EQ(text.back(), ';') << text;
        std::size_t entry = 0;
        StatsText::ForEachEntry(text, [&](const StatsText::Entry& e) {
          // Stops a surplus entry from indexing past the table. The ASSERT leaves only this
          // callback, so the walk itself goes on; too few entries are caught by the count check
          // after it.
          ASSERT_LT(entry, expected.size()) << text;
          const Expected& want = expected[entry++];
          EXPECT_EQ(e.Id(), want.statId) << text;
          const std::string value(e.value);
          if (want.kind == Kind::Tenth) {
            EXPECT_EQ(value.find(separator == ',' ? '.' : ','), std::string::npos) << text;
            const std::size_t point = value.find(separator);
            // With one decimal the separator is the second character from the end: in "12,3" it is
            // at index 2 of 4 characters.
            EXPECT_TRUE(point == std::string::npos || point == value.size() - 2) << "one decimal at most: " << text;
            const double v = *NumberText::ReadFractional(value);
            EXPECT_GE(v, want.low) << text;
            EXPECT_LE(v, want.high) << text;
          } else {
            ASSERT_TRUE(IsDigits(value)) << text;
            const int v = *NumberText::ReadInt(value);
            EXPECT_GE(v, want.low) << text;
            // For a range of 3 to 7, a whole draw must stay below 7, while a truncated one may be
            // 7 and must stay below 8.
            EXPECT_LT(v, want.kind == Kind::Whole ? want.high : want.high + 1) << text;
          }
        });
        ASSERT_EQ(entry, expected.size()) << text;
      }
    }
  }
}

TEST_F(EquipmentRollsTest, WholeDrawsNeverReachTheirUpperBound) {
  bool sawLowest = false;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::string text = EquipmentRolls::GenerateStat(0, '.');
    // Skips the five characters "st00:"; stoi then stops at the "w" after the number.
    const int hp = std::stoi(text.substr(5));
    ASSERT_NE(hp, 40);
    sawLowest = sawLowest || hp == 30;
  }
  EXPECT_TRUE(sawLowest);
}

TEST_F(EquipmentRollsTest, RealDrawsThatRoundToWholeNumbersHaveNoDecimalPart) {
  bool sawWhole = false;
  for (int draw = 0; draw < 2000 && !sawWhole; ++draw) {
    const std::string text = EquipmentRolls::GenerateStat(8, ',');
    const std::string value = text.substr(5, text.find('w') - 5);
    sawWhole = value.find(',') == std::string::npos;
    if (sawWhole) {
      EXPECT_TRUE(IsDigits(value)) << text;
    }
  }
  EXPECT_TRUE(sawWhole);
}

TEST_F(EquipmentRollsTest, IdsOutsideTheTableGiveTheFixedText) {
  for (const int id : {-5, -1, 24, 1000}) EXPECT_EQ(EquipmentRolls::GenerateStat(id, '.'), "stID:PARAMw;;") << id;
}

TEST(StatDraw, TiesRoundToTheEvenTenth) {
  const struct {
    double value, rounded;
  } cases[] = {{0.25, 0.2}, {0.75, 0.8}, {2.25, 2.2}, {1.125, 1.1}, {3.96, 4.0}, {-0.25, -0.2}, {7.0, 7.0}};
  // The value 0.25 is 2.5 tenths and goes down to 2, while 0.75 is 7.5 tenths and goes up to 8.
  // These ties are exact in binary, so no representation error decides them.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StatDraw::RoundToTenth(c.value), c.rounded) << c.value;
}

TEST_F(EquipmentRollsTest, AnEquipmentLevelAddsTheStatsIncrement) {
  const struct {
    int statId;
    double param;
    bool whole;
    double low, high;  // of the increment: [low, high) for whole, [low, high] otherwise
  } cases[] = {{0, 70, true, 10, 15},  {1, 10, true, 2, 5},     {2, 3.5, false, 2, 4},   {3, 20, true, 25, 30},
               {4, 2, true, 2, 5},     {5, 40, true, 5, 10},    {6, 5, false, 0.1, 0.3}, {7, 4, false, 0.1, 0.5},
               {8, 40, false, 15, 20}, {9, 1, false, 0.1, 0.3}, {10, 20, false, 1, 3}};
  for (const auto& c : cases) {
    for (int draw = 0; draw < 300; ++draw) {
      const std::string text = EquipmentRolls::UpgradeStat(c.statId, c.param, ',');
      // UpgradeStat returns the new total, so the old value is subtracted to get the increment.
      // That subtraction brings tiny errors, hence the tolerances below for fractional stats.
      const double grown = *NumberText::ReadFractional(text) - c.param;
      if (c.whole) {
        ASSERT_TRUE(IsDigits(text)) << c.statId << ": " << text;
        ASSERT_GE(grown, c.low) << text;
        ASSERT_LT(grown, c.high) << text;
      } else {
        ASSERT_GE(grown, c.low - 1e-9) << text;
        ASSERT_LE(grown, c.high + 1e-9) << text;
        ASSERT_NEAR(grown * 10, std::round(grown * 10), 1e-6) << "a sum of tenths: " << text;
        ASSERT_LE(text.size(), 5u) << "the 15-digit form hides the sum's error: " << text;
      }
    }
  }
  // An unknown stat yields "0", not the value passed in.
  EXPECT_EQ(EquipmentRolls::UpgradeStat(11, 50, '.'), "0");
  EXPECT_EQ(EquipmentRolls::UpgradeStat(-1, 50, '.'), "0");
}

}  // namespace
}  // namespace gelbound
