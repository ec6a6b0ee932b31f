/*
 * Checks the conversion between numbers and the text saved in profiles. The readers want the whole
 * text to be one number and otherwise return no value. Fractions are read with a point or a comma,
 * whatever the device uses, while the writer is told which separator to put.
 */
#include "profile/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gelbound {
namespace {

TEST(NumberText, IntegerReadTakesSignAndWhiteSpaceOnly) {
  // White space may surround the number but not split it. Values outside int are refused rather
  // than clamped: 2147483647 reads, 2147483648 does not.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {" \t12\r\n", 12},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ReadInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, FractionalReadTakesEitherSeparatorAndAnExponent) {
  // Only one separator is allowed, so "1,000.5" is refused, while a lone "1,000" would read as 1.
  // The two ends of the range differ: 1E-400 becomes zero, but 1E999 is refused.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"3", 3.0},
      {"3,0", 3.0},
      {"20,0", 20.0},
      {"3.0", 3.0},
      {"1.5", 1.5},
      {"1,5", 1.5},
      {" -2,5 ", -2.5},
      {"+0.25", 0.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"1E+15", 1e15},
      {"1e-05", 1e-5},
      {"1,5E3", 1500.0},
      {"4.94065645841247E-324", 4.94065645841247e-324},
      {"1E-400", 0.0},  // too small for a double: zero
      {"", std::nullopt},
      {",", std::nullopt},
      {"-", std::nullopt},
      {"1.000,5", std::nullopt},  // digit grouping
      {"1,000.5", std::nullopt},
      {"1 000", std::nullopt},
      {"1..5", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"1e+", std::nullopt},
      {"abc", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1E999", std::nullopt},  // too large for a double
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ReadFractional(c.text), c.value) << '"' << c.text << '"';
}

// Fifteen significant digits are kept, and an exponent appears from 1E+15 upwards and below
// 0.0001. 123456789012345678 is rounded to 1,23456789012346E+17. Infinity and NaN are written as
// "0", since the reader takes neither, and negative zero loses its sign.
TEST(NumberText, FractionalWriterUsesTheGeneralFormat) {
  const struct {
    double value;
    char separator;
    const char* text;
  } cases[] = {
      {3.0, '.', "3"},
      {3.0, ',', "3"},
      {1.5, '.', "1.5"},
      {1.5, ',', "1,5"},
      {-2.5, ',', "-2,5"},
      {0.1 + 0.2, '.', "0.3"},  // 15 digits hide the error of the sum
      {3.5 + 2.6, ',', "6,1"},
      {1.0 / 3.0, '.', "0.333333333333333"},
      {123456789012345.0, '.', "123456789012345"},
      {1e15, '.', "1E+15"},
      {123456789012345678.0, ',', "1,23456789012346E+17"},
      {0.0001, '.', "0.0001"},
      {0.00001, '.', "1E-05"},
      {-0.0, '.', "0"},
      {1.5, '\'', "1.5"},  // a separator no reader takes back
      {std::numeric_limits<double>::infinity(), '.', "0"},
      {std::nan(""), '.', "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::WriteFractional(c.value, c.separator), c.text) << c.value;
}

TEST(NumberText, WrittenFractionsReadBackUnderEitherSeparator) {
  const double values[] = {1.5, -0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-7, 6.02214076e23, 5e-324, 1.7976931348623157e308};
  for (const double value : values) {
    for (const char separator : {'.', ','}) {
      const std::string text = NumberText::WriteFractional(value, separator);
      const std::optional<double> read = NumberText::ReadFractional(text);
      // Must stop the test here, because the lines below dereference the result.
      ASSERT_TRUE(read) << text;
      // 15 significant digits: the text itself is stable from the first write on.
      EXPECT_EQ(NumberText::WriteFractional(*read, separator), text);
      // Rounding to 15 digits can move the value slightly, so the tolerance scales with its size.
      // For 5e-324 the product underflows to zero and the value has to come back exactly.
      EXPECT_NEAR(*read, value, std::abs(value) * 1e-14) << text;
    }
  }
}

TEST(NumberText, IntegerWriterIsPlainDecimal) {
  EXPECT_EQ(NumberText::WriteInt(0), "0");
  EXPECT_EQ(NumberText::WriteInt(-1250), "-1250");
  // The magnitude of the smallest int does not fit in an int, so negating it before writing would
  // overflow.
  EXPECT_EQ(NumberText::WriteInt(std::numeric_limits<int>::min()), "-2147483648");
}

}  // namespace
}  // namespace gelbound
