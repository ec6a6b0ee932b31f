/*
 * Reads an entry's id and finds where the walk starts; without a "t" it starts at the end.
 */
#include "profile/StatsText.h"

#include "profile/NumberText.h"

namespace gelbound {

std::optional<int> StatsText::Entry::Id() const { return NumberText::ReadInt(idText); }

std::size_t StatsText::FirstEntry(std::string_view text) {
  const std::size_t t = text.find('t');
  return t == std::string_view::npos ? text.size() : t + 1;
}

}  // namespace gelbound
