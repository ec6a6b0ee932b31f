#include "platform/core/FloatText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gelbound {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

bool IsDecimal(std::string_view text) {
  std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
  const std::size_t wholeEnd = SkipDigits(text, at);
  std::size_t digits = wholeEnd - at;
  at = wholeEnd;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, at + 1);
    digits += fractionEnd - at - 1;
    at = fractionEnd;
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponentEnd = SkipDigits(text, at);
    if (exponentEnd == at) return false;
    at = exponentEnd;
  }
  return at == text.size();
}

// strtod and printf follow the C locale's decimal point, which a library
// may have changed; the texts of the game always have ".".
std::string_view LocalePoint() { return std::localeconv()->decimal_point; }

std::string ToLocalePoint(std::string_view text) {
  std::string out(text);
  const std::string_view point = LocalePoint();
  if (point != ".") {
    if (const std::size_t dot = out.find('.'); dot != std::string::npos) out.replace(dot, 1, point);
  }
  return out;
}

std::string FromLocalePoint(std::string text) {
  const std::string_view point = LocalePoint();
  if (point != ".") {
    if (const std::size_t at = text.find(point); at != std::string::npos) text.replace(at, point.size(), ".");
  }
  return text;
}

template <class T>
std::optional<T> Read(std::string_view text, T (*convert)(const char*, char**)) {
  if (!IsDecimal(text)) return std::nullopt;
  const std::string local = ToLocalePoint(text);
  char* end = nullptr;
  errno = 0;
  const T value = convert(local.c_str(), &end);
  const bool underflowToZero = value == 0 && errno == ERANGE;
  if (end != local.c_str() + local.size() || std::isinf(value) || underflowToZero) return std::nullopt;
  return value;
}

std::string Printed(const char* format, int precision, double value) {
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// `digits` (no point) times ten to `exponent` (that of the first digit) in
// plain form: "1234" at 1 is "12.34", at -2 "0.01234". A whole number is
// written with its exact digits, as long as the zeros it would have.
std::string Plain(double value, const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent >= count - 1) return Printed("%.*f", 0, std::abs(value));
  if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

// "[-]d.ddde+XX" one unit up in its last digit, away from zero; empty when
// that carries into a new leading digit (such a value has fewer digits).
std::string OneUnitUp(std::string scientific) {
  std::size_t at = scientific.find('e');
  while (at-- > 0) {
    if (!IsDigit(scientific[at])) {
      if (scientific[at] == '-') break;
      continue;
    }
    if (scientific[at] != '9') {
      ++scientific[at];
      return scientific;
    }
    scientific[at] = '0';
  }
  return {};
}

template <class T>
std::string Shortest(T value, int maxDigits, T (*convert)(const char*, char**)) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string scientific;
  for (int precision = 0; precision < maxDigits; ++precision) {
    scientific = Printed("%.*e", precision, static_cast<double>(value));
    const T nearest = convert(scientific.c_str(), nullptr);
    if (nearest == value) break;
    // Just above a power of two the values are twice as far apart as just
    // below it, so the digits one unit up may read back when the nearest
    // digits, below the value, do not.
    if (std::abs(nearest) < std::abs(value)) {
      const std::string up = OneUnitUp(scientific);
      if (!up.empty() && convert(up.c_str(), nullptr) == value) {
        scientific = up;
        break;
      }
    }
  }
  scientific = FromLocalePoint(scientific);
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (IsDigit(scientific[i])) digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const std::string plain = (value < 0 ? "-" : "") + Plain(static_cast<double>(value), digits, exponent);
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace

std::optional<double> FloatText::ReadDouble(std::string_view text) { return Read<double>(text, std::strtod); }

std::optional<float> FloatText::ReadFloat(std::string_view text) { return Read<float>(text, std::strtof); }

std::string FloatText::WriteGeneral(double value, int significant) {
  return FromLocalePoint(Printed("%.*g", significant, value));
}

std::string FloatText::WriteShortest(double value) { return Shortest<double>(value, 17, std::strtod); }

std::string FloatText::WriteShortest(float value) { return Shortest<float>(value, 9, std::strtof); }

}  // namespace gelbound
