/*
 * Checks the short texts in which items and equipment are saved, in both directions. An item is
 * "#", a four-character id, "c", a count and "e;", and equipment puts its stats after the "e".
 * TryRead reports a failure through an error with a position, while the constructors throw the
 * same error type.
 */
#include <gtest/gtest.h>

#include "profile/Equipment.h"
#include "profile/Item.h"

namespace gelbound {
namespace {

// The minus sign takes one of the four places, so -1 becomes "-001".
TEST(Item, WritesTheIdInFourCharacters) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {0, "#0000c1e;"},    {7, "#0007c1e;"},    {42, "#0042c1e;"}, {999, "#0999c1e;"},
      {1000, "#1000c1e;"}, {9999, "#9999c1e;"}, {-1, "#-001c1e;"}, {-999, "#-999c1e;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Item(c.id, 1).GetString(), c.text);
    EXPECT_EQ(Item(c.text), Item(c.id, 1)) << c.text;
  }
}

// In "x0009?7e" the id is taken from places 1 to 4 and the count from place 6 up to the "e",
// whatever the characters in between are.
TEST(Item, ReadsByPosition) {
  const struct {
    const char* text;
    Item item;
  } cases[] = {
      {"#0009c1e;", {9, 1}},   {"#0003c125e;", {3, 125}}, {"#0012c0e;", {12, 0}},
      {"#w;", {-1, 0}},        {"#0009c1e;;", {9, 1}},  // the upgrade's hand-over carries one ";" more
      {"x0009?7e", {9, 7}},                             // tags are skipped, not compared
      {"# 9  c 2 e;", {9, 2}},                          // white space around a number is allowed
  };
  for (const auto& c : cases) EXPECT_EQ(Item(c.text), c.item) << c.text;
}

// The position is where the unreadable number starts, 1 for the id and 6 for the count. A text
// that ends too early gives its length instead, as 3 for "#00".
TEST(Item, RefusesTextsWhoseNumbersDoNotRead) {
  const struct {
    const char* text;
    std::size_t position;
  } cases[] = {
      {"", 0},
      {"#00", 3},
      {"#00x9c1e;", 1},
      {"#0009c1;", 6},  // no "e" after the count
      {"#0009ce;", 6},  // empty count
      {"#0009c1x2e;", 6},
      {"#0009c99999999999e;", 6},  // out of range
  };
  for (const auto& c : cases) {
    TextReadError error;
    EXPECT_FALSE(Item::TryRead(c.text, &error)) << c.text;
    EXPECT_EQ(error.Position(), c.position) << c.text;
    EXPECT_THROW(Item{std::string_view(c.text)}, TextReadError) << c.text;
  }
}

// The closing ";" belongs to the stats, so writing must not add another.
TEST(Equipment, ReadsAndWritesItsText) {
  const Equipment weapon("#0020c1est05:15w;");
  EXPECT_EQ(weapon, Equipment(20, 1, "st05:15w;"));
  EXPECT_EQ(weapon.GetString(), "#0020c1est05:15w;");

  const Equipment upgraded("#0007c12est00:70wst01:10wst02:3,5w;");
  EXPECT_EQ(upgraded, Equipment(7, 12, "st00:70wst01:10wst02:3,5w;"));
  EXPECT_EQ(upgraded.GetString(), "#0007c12est00:70wst01:10wst02:3,5w;");
}

// Unlike Item, which refuses an empty text, equipment reads these as an empty piece without an
// error.
TEST(Equipment, ShortTextsAreEmptyPieces) {
  for (const char* text : {"#w;", "#0020c1e;", "", "garbage"}) {
    EXPECT_EQ(Equipment(text), Equipment::Empty()) << text;
  }
}

// Either a level of 0 or an id of -1 is enough, and the stats are then lost from the text.
TEST(Equipment, PiecesWithoutIdOrLevelWriteAsEmpty) {
  EXPECT_EQ(Equipment().GetString(), "#w;");
  EXPECT_EQ(Equipment(20, 0, "st05:15w;").GetString(), "#w;");
  EXPECT_EQ(Equipment(-1, 3, "st05:15w;").GetString(), "#w;");
  EXPECT_EQ(Equipment::Empty().GetString(), "#w;");
}

TEST(Equipment, StatsRunToTheLastSemicolon) {
  EXPECT_EQ(Equipment("#0020c1est05:15w;tail").stats, "st05:15w;");
  EXPECT_EQ(Equipment("#0020c1est05:15w").stats, "st05:15w");
}

TEST(Equipment, RefusesAnUnreadableLevel) {
  TextReadError error;
  EXPECT_FALSE(Equipment::TryRead("#0020cXest05:15w;", &error));
  EXPECT_EQ(error.Position(), 6u);
  EXPECT_THROW(Equipment{std::string_view("#00a0c1est05:15w;")}, TextReadError);
}

}  // namespace
}  // namespace gelbound
