/*
 * Reads and writes an id and a count as text with fixed character positions. The constructor and
 * TryRead share ReadIdAndCount and differ in whether a failed read throws or returns none. Writing
 * goes through AppendString, where AppendStrId pads the id so that the count starts where the
 * reader looks for it.
 */
#include "profile/Item.h"

#include <charconv>
#include <cstdlib>

#include "profile/NumberText.h"

namespace gelbound {

namespace {

constexpr std::string_view kEmptyText = "#w;";
constexpr std::size_t kIdFrom = 1;
constexpr std::size_t kIdLength = 4;
constexpr std::size_t kCountFrom = 6;

bool Fail(TextReadError* error, std::size_t position, const std::string& reason) {
  if (error) *error = TextReadError(position, reason);
  return false;
}

}  // namespace

Item::Item(std::string_view value) {
  TextReadError error;
  std::optional<Item> read = TryRead(value, &error);
  if (!read) throw error;
  *this = *read;
}

std::optional<Item> Item::TryRead(std::string_view value, TextReadError* error) {
  if (value == kEmptyText) return Item(-1, 0);
  Item item;
  std::size_t countEnd = 0;
  if (!ReadIdAndCount(value, item.id, item.count, countEnd, error)) return std::nullopt;
  return item;
}

// `id` and `count` are assigned only once both have parsed, so a failed read leaves them as they
// were; `countEnd` may already have changed. In "#0009c12e;" the count starts at 6 and the "e" is
// at 8.
bool Item::ReadIdAndCount(std::string_view value, int& id, int& count, std::size_t& countEnd, TextReadError* error) {
  if (value.size() < kIdFrom + kIdLength) return Fail(error, value.size(), "the text ends before the four-digit id");
  const std::string_view idText = value.substr(kIdFrom, kIdLength);
  const std::optional<int> readId = NumberText::ReadInt(idText);
  if (!readId) return Fail(error, kIdFrom, "the id \"" + std::string(idText) + "\" is not a whole number");
  // The "c" before the count is not looked at.
  countEnd = value.find('e', kCountFrom);
  // A five-character text also ends here, since a search from beyond the end finds nothing; the
  // substr below relies on that.
  if (countEnd == std::string_view::npos) return Fail(error, kCountFrom, "no \"e\" after the count");
  const std::string_view countText = value.substr(kCountFrom, countEnd - kCountFrom);
  const std::optional<int> readCount = NumberText::ReadInt(countText);
  if (!readCount) return Fail(error, kCountFrom, "the count \"" + std::string(countText) + "\" is not a whole number");
  id = *readId;
  count = *readCount;
  return true;
}

std::string Item::GetString() const {
  std::string out;
  AppendString(out);
  return out;
}

void Item::AppendString(std::string& out) const {
  out += '#';
  AppendStrId(out);
  out += 'c';
  NumberText::AppendInt(out, count);
  out += "e;";
}

std::string Item::GetStrId() const {
  std::string out;
  AppendStrId(out);
  return out;
}

void Item::AppendStrId(std::string& out) const {
  if (id < 0) out += '-';
  const long magnitude = std::labs(static_cast<long>(id));
  // The sign takes one of the four places: -1 has width 3, gets two zeros and comes out as "-001".
  const std::size_t width = id < 0 ? kIdLength - 1 : kIdLength;
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude);
  const std::size_t length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, '0');
  out.append(digits, end);
}

}  // namespace gelbound
