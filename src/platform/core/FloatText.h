#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gelbound {

// Decimal text of floating-point numbers, the same in every build and under
// every C locale: the forms of std::from_chars and std::to_chars, which not
// every standard library the game is built with has for floating point.
class FloatText {
 public:
  // The whole text as a finite number: an optional "-", digits with an
  // optional "." among or around them, an optional exponent ("e" or "E",
  // optional sign, digits). Correctly rounded. None for anything else, and
  // for values too large for the type or so small they round to zero.
  static std::optional<double> ReadDouble(std::string_view text);
  static std::optional<float> ReadFloat(std::string_view text);

  // printf's "%.*g" in the "C" locale: `significant` digits at most, no
  // trailing zeros, exponent form ("1e+15", "1e-05") outside 1e-05 up to
  // 10^significant.
  static std::string WriteGeneral(double value, int significant);

  // The fewest digits that read back as the same value, written in plain
  // or exponent form, whichever is shorter (plain on a tie): 0.1 is "0.1",
  // 1e20 is "1e+20", 0.0001 is "1e-04", 3.0 is "3".
  static std::string WriteShortest(double value);
  static std::string WriteShortest(float value);
};

}  // namespace gelbound
