/*
 * Compares the FloatText writers and readers with std::to_chars and std::from_chars over a large
 * set of doubles and floats, and with fixed tables of texts. The Std helpers produce the reference
 * answers, and SampleDoubles supplies the values for both the writing and the reading test. Where
 * the reader is stricter than the library, the expected result is spelled out as nullopt instead.
 * The last test switches the process to a locale with a decimal comma and has to put the old one
 * back before it ends.
 */
#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace gelbound {
namespace {

// The writers must give exactly what this build's std::to_chars gives, so
// the game's texts are the same in the builds whose library lacks it.
template <class T>
std::string StdShortest(T value) {
  // The shortest form of a double needs at most 24 characters, so 64 leave room. to_chars writes
  // no terminator, hence the string is built from the start and the returned end.
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string StdGeneral(double value, int significant) {
  char buffer[64];
  return std::string(buffer,
                     std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant).ptr);
}

template <class T>
std::optional<T> StdRead(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: "1.2.3"
  // would otherwise read as 1.2. A value out of range, such as "1e309", also gives nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Values of every magnitude, the edges of the types, the powers of two
// (where the gap below a value is half the gap above it) and random bits.
std::vector<double> SampleDoubles() {
  std::vector<double> values = {0.1,
                                0.2,
                                0.3,
                                1.0 / 3,
                                2.0 / 3,
                                1.5,
                                100,
                                123456789012345.0,
                                1234567890123456.0,
                                1e15,
                                1e16,
                                1e21,
                                1e22,
                                1e23,
                                9.999999999999999e22,
                                1e-4,
                                1e-5,
                                1.5e-5,
                                0.001,
                                5e-324,
                                2.2250738585072014e-308,
                                std::numeric_limits<double>::max(),
                                1.7976931348623151e308,
                                0.30000000000000004,
                                299792.458,
                                65.5,
                                2.5e-7};
  // 2^-1074 is the smallest subnormal double and 2^1023 the largest power of two; ldexp gives each
  // one exactly.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  // A fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread over the exponents evenly, which a uniform distribution does not.
    // Patterns that mean infinity or NaN are dropped below.
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_real_distribution<double> stat(-1e6, 1e6);
  for (int i = 0; i < 5000; ++i) values.push_back(stat(random));
  for (int i = 0; i < 2000; ++i) values.push_back(std::round(stat(random) * 100) / 100);
  // The loop appends to the vector it reads, so the count is fixed first; testing against size()
  // would never end.
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

TEST(FloatText, WritesWhatTheStandardLibraryWrites) {
  for (const double value : SampleDoubles()) {
    ASSERT_EQ(FloatText::WriteShortest(value), StdShortest(value)) << value;
    ASSERT_EQ(FloatText::WriteGeneral(value, 15), StdGeneral(value, 15)) << value;
    ASSERT_EQ(FloatText::WriteGeneral(value, 6), StdGeneral(value, 6)) << value;
    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) {
      ASSERT_EQ(FloatText::WriteShortest(single), StdShortest(single)) << value;
    }
  }
  // The exponents run from the smallest subnormal float, 2^-149, to the largest power of two a
  // float holds.
  for (int e = -149; e <= 127; ++e) {
    const float power = std::ldexp(1.0f, e);
    ASSERT_EQ(FloatText::WriteShortest(power), StdShortest(power)) << power;
  }
}

TEST(FloatText, WritesTheFormsOfTheTable) {
  // The two columns differ by rule. Shortest takes the form with fewer characters, so 0.0001
  // becomes "1e-04", five against six. General keeps fixed notation while the exponent is at least
  // -4 and below the precision: 123456789012345 has exponent 14 and stays, 1e15 has 15 and
  // changes.
  const struct {
    double value;
    const char* shortest;
    const char* general15;
  } cases[] = {
      {0.0, "0", "0"},
      {-0.0, "-0", "-0"},
      {3.0, "3", "3"},
      {0.1, "0.1", "0.1"},
      {-2.5, "-2.5", "-2.5"},
      {1e20, "1e+20", "1e+20"},
      {1e15, "1e+15", "1e+15"},
      {123456789012345.0, "123456789012345", "123456789012345"},
      {0.0001, "1e-04", "0.0001"},
      {0.00001, "1e-05", "1e-05"},
      {1.0 / 3, "0.3333333333333333", "0.333333333333333"},
      {std::numeric_limits<double>::infinity(), "inf", "inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatText::WriteShortest(c.value), c.shortest) << c.value;
    EXPECT_EQ(FloatText::WriteGeneral(c.value, 15), c.general15) << c.value;
  }
  // The float overload must stop at the digits that tell floats apart; widened to double, 0.1f
  // would need 0.10000000149011612.
  EXPECT_EQ(FloatText::WriteShortest(0.1f), "0.1");
  EXPECT_EQ(FloatText::WriteShortest(16777216.0f), "16777216");
}

TEST(FloatText, ReadsWhatTheStandardLibraryReadsButOnlyFiniteDecimals) {
  const char* texts[] = {"0",
                         "-0",
                         "1",
                         "1.",
                         ".5",
                         "-.5",
                         "12.5e3",
                         "1E-5",
                         "1e+308",
                         "1e309",
                         "-1e309",
                         "1e-310",
                         "4.9e-324",
                         "2e-324",
                         "1e-400",
                         "0e-9999",
                         "0.1000000000000000055511151231257827",
                         "2.2250738585072011e-308",
                         "123456789012345678901234567890",
                         "3.4028235e38",
                         "3.5e38",
                         "1e-46",
                         "1e-45",
                         "7.006492e-46"};
  for (const char* text : texts) {
    // Comparing optionals covers both outcomes, the same value or no value. Some texts fit a
    // double but not a float, such as "3.5e38".
    EXPECT_EQ(FloatText::ReadDouble(text), StdRead<double>(text)) << text;
    EXPECT_EQ(FloatText::ReadFloat(text), StdRead<float>(text)) << text;
  }
  // These are compared with nullopt and not with StdRead, because from_chars itself accepts "inf"
  // and "nan".
  for (const char* bad : {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "1,5", "0x10", "inf", "nan", "1.2.3", "--1"}) {
    EXPECT_EQ(FloatText::ReadDouble(bad), std::nullopt) << bad;
    EXPECT_EQ(FloatText::ReadFloat(bad), std::nullopt) << bad;
  }
  for (const double value : SampleDoubles()) {
    ASSERT_EQ(FloatText::ReadDouble(StdShortest(value)), value);
    // Fifteen digits may not lead back to the same double, so the library's reading of that text
    // is expected, not the value. The largest double rounds up to 1.79769313486232e+308, which is
    // out of range and reads as nullopt.
    ASSERT_EQ(FloatText::ReadDouble(StdGeneral(value, 15)), StdRead<double>(StdGeneral(value, 15)));
  }
}

TEST(FloatText, KeepsThePointUnderADecimalCommaLocale) {
  // A null name only asks for the current locale. The answer is copied because a later setlocale
  // call may overwrite it.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool changed = false;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "C.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
      changed = true;
      break;
    }
  }
  if (!changed) {
    // The search may have left another locale in place and GTEST_SKIP returns from the test, so
    // the old one is restored first.
    std::setlocale(LC_NUMERIC, previous.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // EXPECT rather than ASSERT from here on: a failed ASSERT would return before the locale is
  // restored.
  EXPECT_EQ(FloatText::WriteShortest(2.5), "2.5");
  EXPECT_EQ(FloatText::WriteShortest(2.5f), "2.5");
  EXPECT_EQ(FloatText::WriteGeneral(1.25e-7, 15), "1.25e-07");
  EXPECT_EQ(FloatText::ReadDouble("2.5"), 2.5);
  EXPECT_EQ(FloatText::ReadDouble("2,5"), std::nullopt);
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace gelbound
