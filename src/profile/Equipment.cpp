#include "profile/Equipment.h"

#include "profile/NumberText.h"

namespace gelbound {

namespace {

constexpr std::string_view kEmptyText = "#w;";
// Shorter texts cannot hold an id, a level and a stat entry.
constexpr std::size_t kShortestPiece = 10;

}  // namespace

Equipment::Equipment(std::string_view value) {
  TextReadError error;
  std::optional<Equipment> read = TryRead(value, &error);
  if (!read) throw error;
  *this = std::move(*read);
}

std::optional<Equipment> Equipment::TryRead(std::string_view value, TextReadError* error) {
  if (value == kEmptyText || value.size() < kShortestPiece) return Empty();
  Equipment piece;
  std::size_t countEnd = 0;
  if (!ReadIdAndCount(value, piece.id, piece.count, countEnd, error)) return std::nullopt;
  // The stats run from after that "e" up to and including the text's last ";".
  const std::size_t statsFrom = countEnd + 1;
  const std::size_t lastSemicolon = value.rfind(';');
  const std::size_t statsEnd =
      lastSemicolon == std::string_view::npos || lastSemicolon < statsFrom ? value.size() : lastSemicolon + 1;
  piece.stats.assign(value.substr(statsFrom, statsEnd - statsFrom));
  return piece;
}

std::string Equipment::GetString() const {
  std::string out;
  AppendString(out);
  return out;
}

void Equipment::AppendString(std::string& out) const {
  if (id == -1 || count == 0) {
    out += kEmptyText;
    return;
  }
  out += '#';
  AppendStrId(out);
  out += 'c';
  NumberText::AppendInt(out, count);
  out += 'e';
  out += stats;
}

}  // namespace gelbound
