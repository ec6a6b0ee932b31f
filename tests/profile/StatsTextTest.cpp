#include "profile/StatsText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gelbound {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries Walk(std::string_view text) {
  Entries entries;
  StatsText::ForEachEntry(text, [&](const StatsText::Entry& entry) {
    entries.emplace_back(std::string(entry.idText), std::string(entry.value));
  });
  return entries;
}

TEST(StatsText, WalksEntriesByPosition) {
  const struct {
    const char* text;
    Entries entries;
  } cases[] = {
      {"st00:70wst01:10wst02:4w;", {{"00", "70"}, {"01", "10"}, {"02", "4"}}},
      {"st02:3,5w;", {{"02", "3,5"}}},
      {"st05:15w", {{"05", "15"}}},                         // no ";": the end of the text stops it
      {"qt05:15wqt06:2w;", {{"05", "15"}, {"06", "2"}}},    // after the first "t", tags are skipped
      {"st05:15wst06:", {{"05", "15"}}},                    // an entry without "w" is no entry
      {"st05:15wst06", {{"05", "15"}}},                     // nor one without ":"
      {"st05:15w;st06:2w;", {{"05", "15"}, {"t06", "2"}}},  // a ";" stops it only where an id starts
      {"st05:15wxy;", {{"05", "15"}}},
      {";", {}},
      {"", {}},
      {"no stats here;", {}},  // its "t" starts an entry without ":"
      {"abc;", {}},            // no "t" at all
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(c.text), c.entries) << c.text;
}

TEST(StatsText, EntryIdsReadAsWholeNumbers) {
  std::vector<std::optional<int>> ids;
  StatsText::ForEachEntry("st10:1wstab:2wst-1:3w;", [&](const StatsText::Entry& entry) { ids.push_back(entry.Id()); });
  EXPECT_EQ(ids, (std::vector<std::optional<int>>{10, std::nullopt, -1}));
}

TEST(StatsText, EntriesKnowWhereTheyStart) {
  std::vector<std::size_t> positions;
  StatsText::ForEachEntry("st00:70wst01:10w;",
                          [&](const StatsText::Entry& entry) { positions.push_back(entry.position); });
  EXPECT_EQ(positions, (std::vector<std::size_t>{2, 10}));
}

}  // namespace
}  // namespace gelbound
