#include "profile/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/FloatText.h"

namespace gelbound {

namespace {

// The white space a number may carry around it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// The decimal exponent of a number's leading digit, for telling an overflow
// from an underflow: "0,05E-3" gives -5; a mantissa of zeros counts as an
// underflow.
long LeadingExponent(std::string_view mantissa, long exponent) {
  const std::size_t point = mantissa.find_first_of(",.");
  const std::size_t wholeDigits = point == std::string_view::npos ? mantissa.size() : point;
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return -1;
  const long position = static_cast<long>(first) < static_cast<long>(wholeDigits)
                            ? static_cast<long>(wholeDigits - first) - 1
                            : -static_cast<long>(first - wholeDigits);
  return position + exponent;
}

}  // namespace

std::optional<int> NumberText::ReadInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a "-" but no "+".
  if (text.size() > 1 && text.front() == '+' && IsDigit(text[1])) text.remove_prefix(1);
  const std::size_t digitsFrom = !text.empty() && text.front() == '-' ? 1 : 0;
  if (CountDigits(text, digitsFrom) != text.size() - digitsFrom || text.size() == digitsFrom) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> NumberText::ReadFractional(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t whole = CountDigits(text, 0);
  std::size_t at = whole;
  std::size_t fraction = 0;
  if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
    fraction = CountDigits(text, at + 1);
    at += 1 + fraction;
  }
  if (whole + fraction == 0) return std::nullopt;
  const std::string_view mantissa = text.substr(0, at);
  long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t expAt = at + 1;
    if (expAt < text.size() && (text[expAt] == '+' || text[expAt] == '-')) ++expAt;
    const std::size_t expDigits = CountDigits(text, expAt);
    if (expDigits == 0) return std::nullopt;
    // Only used to tell overflow from underflow, so a huge exponent may be capped.
    std::string_view digits = text.substr(expAt, expDigits);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    exponent = 1000000000L;
    if (digits.size() <= 9) std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (text[at + 1] == '-') exponent = -exponent;
    at = expAt + expDigits;
  }
  if (at != text.size()) return std::nullopt;

  // The reader wants a point and no sign; the grammar above is ours, so all
  // it may refuse is a value out of the double's range.
  std::string normal(text);
  if (whole != mantissa.size()) normal[whole] = '.';
  std::optional<double> value = FloatText::ReadDouble(normal);
  if (!value) {
    if (LeadingExponent(mantissa, exponent) > 0) return std::nullopt;
    value = 0.0;
  }
  return negative ? -*value : *value;
}

std::string NumberText::WriteInt(int value) {
  std::string out;
  AppendInt(out, value);
  return out;
}

void NumberText::AppendInt(std::string& out, int value) {
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

std::string NumberText::WriteFractional(double value, char decimalSeparator) {
  std::string out;
  AppendFractional(out, value, decimalSeparator);
  return out;
}

void NumberText::AppendFractional(std::string& out, double value, char decimalSeparator) {
  if (!std::isfinite(value) || value == 0.0) {
    out += '0';
    return;
  }
  // Whole values below 1E+15 are written as the general format writes them,
  // without its slower digit search: most stat values are whole.
  constexpr double kWholeLimit = 1e15;
  if (std::abs(value) < kWholeLimit && value == std::trunc(value)) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    out.append(digits, end);
    return;
  }
  // Near the largest double the 15 digits round above it, to a text no
  // reader takes; the largest 15-digit value below it is written instead.
  constexpr double kLargestWritten = 1.79769313486231e308;
  if (std::abs(value) > kLargestWritten) value = std::copysign(kLargestWritten, value);
  std::string general = FloatText::WriteGeneral(value, 15);
  for (char& c : general) {
    if (c == '.') c = decimalSeparator == ',' ? ',' : '.';
    if (c == 'e') c = 'E';
  }
  out += general;
}

}  // namespace gelbound
