/*
 * Checks that a player's profile survives the trip between memory and text. The text is a head of
 * three pieces and a body, divided by percent signs: Compose writes both parts, Split cuts them
 * apart, and ReadBody takes the body alone, filling a progress and an inventory and returning an
 * error or nothing. Round trips start from a profile built in memory, while the reading tests
 * alter one spot of the fresh "Tester" body. Between them they fix which damaged fields are
 * tolerated, which stop the load, and what remains in the holders after a stop.
 */
#include "profile/ProfileText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gelbound {
namespace {

// The body that a new profile for "Tester" composes to.
const std::string kNewBody =
    "Tester/ped1deprc0cecr0creprem1lex0xexu0xuest:1_100?1_23?1_3?1_10?1_3?1_20?1_3?1_4?1_20?1_4?1_0?steeq"
    "#w;#w;#w;#0020c1est05:15w;mea1lex0xexu0xuest:1_120?1_20?1_5?1_20?1_2?1_20?1_4?1_5?1_15?1_4?1_0?steeq"
    "#w;#w;#w;#0016c1est05:15w;aes1lex0xexu0xuest:1_120?1_20?1_7?1_25?1_2?1_25?1_5?1_4?1_10?1_3?1_0?steeq"
    "#w;#w;#w;#0012c1est05:15w;seinvinveresrese%";

// Changes the first match and leaves later ones alone, so the pattern must be long enough to pick
// out the intended spot. A pattern that is missing records a failure with its text, and the
// replace call then throws out_of_range because npos lies past the end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Pairs the two objects that ReadBody fills and Compose reads. Read does not clear them first, so
// a test that needs a clean start declares a new Holders.
struct Holders {
  ProfileProgress progress;
  ProfileInventory inventory;

  std::optional<ProfileLoadError> Read(std::string_view body) {
    return ProfileText::ReadBody(body, progress, inventory);
  }
  std::string Compose(char separator, const ProfileHead& head = {}) const {
    return ProfileText::Compose(head, progress, inventory, separator);
  }
};

// The head takes pieces 0 to 2, so the body is piece 3. Splitting also removes the closing percent
// sign, so bodies obtained this way reach the reader without it.
std::string Body(const std::string& whole) { return ProfileText::Split(whole).at(3); }

// A profile that uses every part of the text.
Holders RichProfile() {
  Holders h;
  h.progress.Nickname = "Ёжик в тумане";
  h.progress.Dungeon = 17;
  h.progress.Progress = {123456, -7};
  for (int c = 0; c < kClassCount; ++c) {
    h.progress.ProgressClass[c] = {c + 2, 1300 * c, 42 + c};
    for (int s = 0; s < kStatCount; ++s) {
      h.progress.ClassStateLvl[c][s] = s + c;
      // The values are quarters, which binary fractions hold exactly, so the round trip can
      // compare with ==. Class 1, stat 3 gives 4.5 - 1 + 0.25 = 3.75, the value the separator test
      // looks for.
      h.progress.ClassStateParam[c][s] = 1.5 * s - c + 0.25;
    }
    // Each class mixes empty and filled slots, so an empty slot has to keep its place for the
    // pieces after it to load into the right slot. The last slot gets ids 20, 16 and 12 for
    // classes 0, 1 and 2.
    h.inventory.equipments[c] = {
        std::make_shared<Equipment>(Equipment::Empty()), std::make_shared<Equipment>(4 + c, 3, "st02:3,5wst00:70w;"),
        std::make_shared<Equipment>(Equipment::Empty()), std::make_shared<Equipment>(20 - 4 * c, 1, "st05:15w;")};
  }
  // A very large and a very small negative value make the number format prove itself beyond
  // everyday sizes.
  h.progress.ClassStateParam[2][10] = 1e20;
  h.progress.ClassStateParam[1][9] = -2.75e-7;
  h.inventory.items = {std::make_shared<Equipment>(1, 2, "st00:44w;"),
                       std::make_shared<Equipment>(9, 5, "st07:1,2wst10:3.9w;")};
  h.inventory.resours = {std::make_shared<Item>(9, 14), std::make_shared<Item>(3, 1)};
  return h;
}

void ExpectSamePieces(const std::vector<std::shared_ptr<Equipment>>& a,
                      const std::vector<std::shared_ptr<Equipment>>& b) {
  // The pieces are held by shared_ptr, whose own == compares addresses, so the loop compares the
  // objects pointed to. A failed ASSERT leaves this helper but not the calling test.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(*a[i], *b[i]) << i;
}

void ExpectSameHolders(const Holders& a, const Holders& b) {
  EXPECT_EQ(a.progress, b.progress);
  for (int c = 0; c < kClassCount; ++c) {
    for (int k = 0; k < kSlotCount; ++k) EXPECT_EQ(*a.inventory.equipments[c][k], *b.inventory.equipments[c][k]);
  }
  ExpectSamePieces(a.inventory.items, b.inventory.items);
  ASSERT_EQ(a.inventory.resours.size(), b.inventory.resours.size());
  for (std::size_t i = 0; i < a.inventory.resours.size(); ++i) {
    EXPECT_EQ(*a.inventory.resours[i], *b.inventory.resours[i]);
  }
}

TEST(ProfileText, NewProfileValuesReadUnderAnySettings) {
  Holders h;
  // An empty optional means the load succeeded, so ASSERT_FALSE is the check for success here and
  // in the other tests.
  ASSERT_FALSE(h.Read(ProfileText::NewProfileBody("Tester")));
  EXPECT_EQ(h.progress.ClassStateParam[0][2], 3.0);   // "3,0"
  EXPECT_EQ(h.progress.ClassStateParam[0][8], 20.0);  // "20,0"
  EXPECT_EQ(h.progress.ClassStateParam[1][0], 120.0);
  EXPECT_EQ(h.progress.Dungeon, 1);
  EXPECT_EQ(*h.inventory.equipments[2][kWeaponSlot], Equipment(12, 1, "st05:15w;"));
  // The default head writes as "0%000000%0%". No value of a new profile needs a decimal part once
  // loaded, so both separators must give the same text.
  EXPECT_EQ(h.Compose('.'), "0%000000%0%" + kNewBody);
  EXPECT_EQ(h.Compose(','), "0%000000%0%" + kNewBody);
}

TEST(ProfileText, RoundTripsUnderBothSeparators) {
  const Holders original = RichProfile();
  for (const char writer : {'.', ','}) {
    const std::string text = original.Compose(writer, {1, "010010", 950});
    EXPECT_NE(text.find(writer == ',' ? "_3,75?" : "_3.75?"), std::string::npos) << text;
    Holders loaded;
    // The reader is not told which separator the writer used; it must accept either one in the
    // same body.
    ASSERT_FALSE(loaded.Read(Body(text))) << text;
    ExpectSameHolders(loaded, original);
    EXPECT_EQ(loaded.Compose(writer, {1, "010010", 950}), text);
  }
}

TEST(ProfileText, OneAndAHalfReadsTheSameFromEitherDevice) {
  for (const char* value : {"1.5", "1,5"}) {
    Holders h;
    // The first "1_23?" is the second pair of class 0, so the replaced value lands in
    // ClassStateParam[0][1].
    ASSERT_FALSE(h.Read(Replace(ProfileText::NewProfileBody("Tester"), "1_23?", std::string("1_") + value + "?")));
    EXPECT_EQ(h.progress.ClassStateParam[0][1], 1.5) << value;
  }
}

TEST(ProfileText, FractionsKeepFifteenSignificantDigits) {
  Holders h = RichProfile();
  h.progress.ClassStateParam[0][6] = 1.0 / 3.0;
  Holders loaded;
  ASSERT_FALSE(loaded.Read(Body(h.Compose('.'))));
  // A value with more than fifteen digits comes back changed: one third returns as
  // 0.333333333333333, not as the double that was saved. Exact round trips therefore hold for
  // values that fit in fifteen digits.
  EXPECT_EQ(loaded.progress.ClassStateParam[0][6], 0.333333333333333);
}

TEST(ProfileText, EmptiedRecordsLeaveTheText) {
  Holders h = RichProfile();
  h.inventory.items.push_back(std::make_shared<Equipment>(Equipment::Empty()));  // discarded
  h.inventory.items.push_back(std::make_shared<Equipment>(6, 0, "st02:1w;"));    // id but no level
  h.inventory.resours.push_back(std::make_shared<Item>(11, 0));                  // used up
  const std::string text = h.Compose('.');
  // The discarded piece leaves no record at all, while the piece with an id but no level leaves
  // "#w;". That is why three pieces are loaded from the four that were held. The used-up resource
  // 11 is dropped too.
  EXPECT_NE(text.find("st10:3.9w;#w;inveres#0009c14e;#0003c1e;rese%"), std::string::npos) << text;

  Holders loaded;
  ASSERT_FALSE(loaded.Read(Body(text)));
  ASSERT_EQ(loaded.inventory.items.size(), 3u);  // the piece without a level comes back empty
  EXPECT_EQ(*loaded.inventory.items[2], Equipment::Empty());
  EXPECT_EQ(loaded.inventory.resours.size(), 2u);
}

TEST(ProfileText, ResourcesOfOneIdAddUp) {
  Holders h;
  ASSERT_FALSE(h.Read(Replace(kNewBody, "inveresrese", "inveres#0003c2e;#0010c1e;#0003c5e;rese")));
  ASSERT_EQ(h.inventory.resours.size(), 2u);
  // The counts 2 and 5 join in the stack made by the first record of id 3, which stays ahead of id
  // 10.
  EXPECT_EQ(*h.inventory.resours[0], Item(3, 7));
  EXPECT_EQ(*h.inventory.resours[1], Item(10, 1));
}

TEST(ProfileText, ResourceCountsStopAtTheEndOfTheRange) {
  Holders h;
  ASSERT_FALSE(h.Read(Replace(kNewBody, "inveresrese", "inveres#0003c2000000000e;#0003c2000000000e;rese")));
  // The sum would be 4000000000, more than an int holds, so it has to stop at the largest int
  // instead of wrapping to a negative count.
  EXPECT_EQ(h.inventory.resours[0]->count, 2147483647);
}

TEST(ProfileText, FinalPercentIsOptional) {
  Holders with, without;
  ASSERT_FALSE(with.Read(kNewBody));
  ASSERT_FALSE(without.Read(kNewBody.substr(0, kNewBody.size() - 1)));
  ExpectSameHolders(with, without);
}

TEST(ProfileText, LenientFieldsDoNotStopTheLoad) {
  Holders h;
  std::string body = Replace(kNewBody, "1_23?", "1_twenty?");                  // unreadable value: 0
  body = Replace(body, "1_4?1_0?steeq#w;#w;#w;#0016", "steeq#w;#w;#w;#0016");  // class 1 has nine pairs
  body = Replace(body, "#0020c1est05:15w;mea", "#0020c1e;mea");                // too short for a piece: empty slot
  ASSERT_FALSE(h.Read(body));
  EXPECT_EQ(h.progress.ClassStateParam[0][1], 0.0);
  EXPECT_EQ(h.progress.ClassStateLvl[1][8], 1);
  EXPECT_EQ(h.progress.ClassStateLvl[1][9], 0);  // as it was before the load
  EXPECT_EQ(*h.inventory.equipments[0][kWeaponSlot], Equipment::Empty());
  EXPECT_EQ(h.progress.ProgressClass[2][0], 1);  // and the load went on
}

TEST(ProfileText, StopsAtTheFirstUnreadableField) {
  const std::string firstClass = "m1lex0xexu0xuest:";
  // Each row damages one place and names the field where reading must stop, with class and slot or
  // stat indices counted from zero. The twelfth stat pair is an error at index 11, whereas a block
  // with too few pairs is tolerated. An empty "at" stands for a failure at the end of the text.
  const struct {
    const char* what;
    std::string body;
    const char* field;
    std::string at;  // the text the failing field starts with
  } cases[] = {
      {"no nickname end", "Tester", "Nickname", "Tester"},
      {"empty dungeon", Replace(kNewBody, "/ped1deprc", "/peddeprc"), "Dungeon", "deprc"},
      {"letter in dungeon", Replace(kNewBody, "/ped1deprc", "/pedXdeprc"), "Dungeon", "Xdeprc"},
      {"dungeon out of range", Replace(kNewBody, "/ped1deprc", "/ped2147483648deprc"), "Dungeon", "2147483648"},
      {"coins", Replace(kNewBody, "deprc0cecr", "deprc1.5cecr"), "Progress[0]", "1.5cecr"},
      {"text ends in the head of the body", "Tester/ped1deprc0cecr0", "Progress[1]", "0"},
      {"class experience", Replace(kNewBody, "mea1lex0xexu", "mea1lex?xexu"), "ProgressClass[1,1]", "?xexu"},
      {"stat level", Replace(kNewBody, "1_7?1_25?1_2?", "1_7?1_25?x_2?"), "ClassStateLvl[2,4]", "x_2?"},
      {"twelve stat pairs", Replace(kNewBody, "1_0?steeq#w;#w;#w;#0020", "1_0?1_0?steeq#w;#w;#w;#0020"),
       "ClassStateLvl[0,11]", "1_0?steeq#w;#w;#w;#0020"},
      {"text ends in a class block", kNewBody.substr(0, kNewBody.find("1_23?")), "ClassStateLvl[0,1]", ""},
      {"worn piece", Replace(kNewBody, "#0016c1e", "#0016cAe"), "equipments[1,3]", "Ae"},
      {"inventory piece", Replace(kNewBody, "seinvinveres", "seinv#0001c1est00:5w;#x001c1est00:5w;inveres"), "items[1]",
       "x001c1est00:5w;inveres"},
      {"text ends in the inventory", kNewBody.substr(0, kNewBody.find("inveres")), "items[0]", ""},
      {"resource", Replace(kNewBody, "inveresrese", "inveres#0009c1e;#0010c-e;rese"), "resours[1]", "-e;rese"},
      {"text ends in the resources", kNewBody.substr(0, kNewBody.find("rese%")), "resours[0]", ""},
  };
  for (const auto& c : cases) {
    Holders h;
    const std::optional<ProfileLoadError> error = h.Read(c.body);
    ASSERT_TRUE(error) << c.what;
    EXPECT_EQ(error->field, c.field) << c.what;
    // Searching from the back matters where the text repeats: in "Tester/ped1deprc0cecr0" the
    // failing "0" is at position 21, while a forward search would stop at the coins' "0" at 16.
    const std::size_t expected = c.at.empty() ? c.body.size() : c.body.rfind(c.at);
    EXPECT_EQ(error->position, expected) << c.what << ": " << error->Describe();
  }
}

TEST(ProfileText, KeepsWhatItReadBeforeTheFailure) {
  Holders h;
  // The second resource record is broken, so the load reports an error, yet the fields and the
  // record before it must stay in the holders.
  ASSERT_TRUE(h.Read(Replace(kNewBody, "inveresrese", "inveres#0009c3e;#00x0c1e;rese")));
  EXPECT_EQ(h.progress.Nickname, "Tester");
  EXPECT_EQ(h.progress.ClassStateParam[2][0], 120.0);
  ASSERT_EQ(h.inventory.resours.size(), 1u);
  EXPECT_EQ(*h.inventory.resours[0], Item(9, 3));
}

TEST(ProfileText, SplitKeepsEmptyPieces) {
  // Empty pieces count, including the one after a closing percent sign. Dropping them would shift
  // the body away from index 3 whenever a head field is empty.
  EXPECT_EQ(ProfileText::Split("1%%3%body%"), (std::vector<std::string>{"1", "", "3", "body", ""}));
  EXPECT_EQ(ProfileText::Split(""), (std::vector<std::string>{""}));
}

TEST(ProfileText, NicknamesTheLayoutCanCarry) {
  EXPECT_TRUE(ProfileText::IsStorableNickname("Tester"));
  EXPECT_TRUE(ProfileText::IsStorableNickname("Ёжик в тумане"));
  // A slash ends the nickname in the body and a percent sign divides the whole text, so either one
  // inside a nickname would move the fields behind it. Line breaks and tabs are refused as well.
  for (const char* nick : {"a/b", "100%", "two\nlines", "tab\there"}) {
    EXPECT_FALSE(ProfileText::IsStorableNickname(nick)) << nick;
  }
}

}  // namespace
}  // namespace gelbound
