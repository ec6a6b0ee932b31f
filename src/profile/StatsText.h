#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace gelbound {

// The stat bonuses of a piece of equipment: entries "st", a two-digit stat
// id, ":", the value and "w", then ";" ("st00:70wst01:10wst02:4w;").
//
// Every reader of these texts walks them the same way, by position, and only
// differs in what it does with each value (adds it to a bonus, shows it as
// stored, raises it), so the walk lives here once.
class StatsText {
 public:
  struct Entry {
    std::size_t position;     // where the id starts, in the walked text
    std::string_view idText;  // the characters up to ":"
    std::string_view value;   // the characters after ":" up to "w", as stored

    // The id read as a whole number; none when it is not one.
    std::optional<int> Id() const;
  };

  // The walk: skip to the first "t"; each entry's id runs up to the next
  // ":", its value from there up to the next "w"; the next entry's id starts
  // three characters after that "w" (past "w", "s", "t"). It stops at ";",
  // at the end of the text, and at an entry with no ":" or "w" after it,
  // which is not an entry. A text without "t" has no entries.
  template <class Visit>
  static void ForEachEntry(std::string_view text, Visit&& visit) {
    std::size_t at = FirstEntry(text);
    while (at < text.size() && text[at] != ';') {
      const std::size_t colon = text.find(':', at);
      if (colon == std::string_view::npos) return;
      const std::size_t w = text.find('w', colon + 1);
      if (w == std::string_view::npos) return;
      visit(Entry{at, text.substr(at, colon - at), text.substr(colon + 1, w - colon - 1)});
      at = w + 3;
    }
  }

 private:
  static std::size_t FirstEntry(std::string_view text);
};

}  // namespace gelbound
