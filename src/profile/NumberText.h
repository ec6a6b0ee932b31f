#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gelbound {

// The number forms of every game text: the profile, the stats of a piece of
// equipment and the values handed between scenes. A text written on a phone
// set to a decimal comma must read back on one set to a decimal point, so the
// readers take either separator and the writers only ever put "," or ".".
class NumberText {
 public:
  // Optional white space, an optional sign, decimal digits, optional white
  // space; nothing else. Empty, non-digit or outside the 32-bit range: none.
  static std::optional<int> ReadInt(std::string_view text);

  // Optional white space and sign, digits with at most one "," or "." among
  // or around them (no digit grouping), an optional exponent ("E" or "e",
  // optional sign, digits), optional white space. A value too large for a
  // double is unreadable; one too small for it reads as zero.
  static std::optional<double> ReadFractional(std::string_view text);

  static std::string WriteInt(int value);
  static void AppendInt(std::string& out, int value);

  // The general format with at most 15 significant digits: no trailing
  // zeros (3.0 is "3"), exponent form ("1E+15", "1E-05") outside 1E-05 to
  // 1E+15. `decimalSeparator` is the device's; anything but "," writes ".",
  // since no reader would take another character back. Negative zero is
  // written "0". Every text written reads back: values that are not finite
  // are written "0", and the few just below the largest double, whose 15
  // digits would round above it, as the largest 15-digit value.
  static std::string WriteFractional(double value, char decimalSeparator);
  static void AppendFractional(std::string& out, double value, char decimalSeparator);
};

}  // namespace gelbound
