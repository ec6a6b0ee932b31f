/*
 * Follows a text on its way to the player's language: a plural rule picks the form, a catalogue
 * gives the string, and numbers are put into its places. The first tests use the rule parser and
 * the catalogue readers directly, while later ones go through Tr and Counted, whose answers depend
 * on the current language that ScopedLanguage switches. The last ones check how a language is
 * chosen from environment variables or from a list. Several tests read the built Russian
 * catalogue, so the game data has to be built before they run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/MessageCatalogue.h"
#include "platform/core/PluralRule.h"
#include "platform/core/Translation.h"
#include "platform/device/GameDataDir.h"
#include "platform/device/Languages.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// For 21, n%10 is 1 and n%100 is 21, which gives form 0. For 22 the last digit lies in 2 to 4 and
// 22 is at least 20, which gives form 1. For 12 the last digit fits too, but 12 lies between 10
// and 19, so it falls through to form 2.
constexpr const char* kRussianRule =
    "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";

TEST(PluralRuleTest, RussianHasThreeFormsAndEnglishTwo) {
  const auto russian = PluralRule::Parse(kRussianRule, nullptr);
  ASSERT_TRUE(russian);
  // A rule built without parsing is the English one: form 0 for exactly 1 and form 1 for every
  // other count, 0 included.
  const PluralRule english;
  const struct {
    unsigned long n;
    unsigned long russianForm;
    unsigned long englishForm;
  } cases[] = {{0, 2, 1},  {1, 0, 0},  {2, 1, 1},  {4, 1, 1},  {5, 2, 1},   {11, 2, 1},
               {12, 2, 1}, {21, 0, 1}, {22, 1, 1}, {25, 2, 1}, {111, 2, 1}, {101, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(russian->Index(c.n), c.russianForm) << c.n;
    EXPECT_EQ(english.Index(c.n), c.englishForm) << c.n;
  }
}

TEST(PluralRuleTest, ARuleThatDoesNotParseIsRefusedWithWhereItWentWrong) {
  // Each string breaks the grammar in its own way: nothing at all, an operator without its right
  // side, an unclosed bracket, a condition without its second branch, a name other than n, and a
  // bracket left over after a complete expression.
  for (const char* bad : {"", "n %", "(n == 1", "n == 1 ? 0", "x", "n == 1 )"}) {
    std::string error;
    EXPECT_FALSE(PluralRule::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  std::string error;
  const auto fromHeader =
      PluralRule::FromHeader("Language: ru\nPlural-Forms: nplurals=3; plural=n%10==1 ? 0 : n<5 ? 1 : 2;\n", &error);
  ASSERT_TRUE(fromHeader) << error;
  // 3%10 is not 1 and 3 is below 5, so the second condition, nested in the else branch of the
  // first, gives form 1.
  EXPECT_EQ(fromHeader->Index(3), 1u);
  EXPECT_TRUE(PluralRule::FromHeader("Language: en\n", &error)) << "no Plural-Forms: English's rule";
}

TEST(PlacedTest, NumbersFillTheirPlacesInTheOrderATranslationPutsThem) {
  EXPECT_EQ(Placed("%1 / %2 foes", {"3", "6"}), "3 / 6 foes");
  // The numbers in the text pick the values, not their position: %2 takes the second value, 1,
  // though it is written first.
  EXPECT_EQ(Placed("%2 из %1", {"4", "1"}), "1 из 4");
  // The bare percent sign has no digit after it and is kept as well.
  EXPECT_EQ(Placed("100% and %3", {"a"}), "100% and %3") << "a place with no value stays as written";
}

std::string RussianCatalogue() { return (GameDataDir() / "locale" / "ru" / "LC_MESSAGES" / "gelbound.mo").string(); }

// The game's reader and the C library's gettext read the built catalogue alike.
TEST(MessageCatalogueTest, TheGamesReaderFindsWhatLibintlFinds) {
  std::string error;
  const auto reader = MessageCatalogue::FromFile(RussianCatalogue(), &error);
  ASSERT_TRUE(reader) << error;
  const auto intl = LoadTranslator("ru", &error);
  ASSERT_TRUE(intl) << error;
  for (const char* english : {"Back", "Settings", "Wave %1", "Maximum equipment\nlevel reached"}) {
    // Both null checks are needed before the comparison, because EXPECT_STREQ takes two null
    // pointers as equal and would pass if neither reader found the text.
    ASSERT_NE(reader->Find(english), nullptr) << english;
    ASSERT_NE(intl->Find(english), nullptr) << english;
    EXPECT_STREQ(reader->Find(english), intl->Find(english)) << english;
  }
  // One count for each Russian form, plus 21, which shares form 0 with 1 and shows that the rule
  // looks at the last digits.
  for (unsigned long n : {1ul, 2ul, 5ul, 21ul}) {
    EXPECT_STREQ(reader->FindPlural("%1 coin", n), intl->FindPlural("%1 coin", n)) << n;
  }
  EXPECT_EQ(reader->Find("A text no catalogue has"), nullptr);
  EXPECT_EQ(intl->Find("A text no catalogue has"), nullptr);
}

TEST(MessageCatalogueTest, BytesThatAreNotAWholeCatalogueAreRefused) {
  std::string error;
  EXPECT_FALSE(MessageCatalogue::FromMo("", &error));
  EXPECT_FALSE(MessageCatalogue::FromMo("not a catalogue at all, just words", &error));
  EXPECT_FALSE(error.empty());
  // A header that promises one entry whose strings lie past the end.
  std::string cut(28, '\0');
  // Writes the value as four bytes, lowest first, whatever the byte order of the machine. The
  // value 28 becomes the bytes 28, 0, 0, 0. The offset must leave room for four bytes in the 28 of
  // the buffer.
  const auto word = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) cut[at + i] = static_cast<char>(value >> (8 * i));
  };
  word(0, 0x950412de);
  // With a count of one, the eight-byte table entries for the original and its translation would
  // start at bytes 28 and 36. The buffer ends at 28, so a reader has to check the offsets against
  // the size before it follows them.
  word(8, 1);
  word(12, 28);
  word(16, 36);
  EXPECT_FALSE(MessageCatalogue::FromMo(cut, &error));
  EXPECT_NE(error.find("cut short"), std::string::npos) << error;
  EXPECT_FALSE(MessageCatalogue::FromFile("/nonexistent/gelbound.mo", &error));
}

TEST(TranslationTest, CountsTakeRussiansThreeFormsAndEnglishsTwo) {
  const std::map<unsigned long, std::pair<std::string, std::string>> expected = {{1, {"1 coin", "1 монета"}},
                                                                                 {2, {"2 coins", "2 монеты"}},
                                                                                 {5, {"5 coins", "5 монет"}},
                                                                                 {21, {"21 coins", "21 монета"}}};
  // This loop has to come before the switch below, which holds until the end of the test.
  for (const auto& [n, texts] : expected) EXPECT_EQ(Counted("%1 coin", "%1 coins", n), texts.first);
  const testing::ScopedLanguage russian("ru");
  for (const auto& [n, texts] : expected) EXPECT_EQ(Counted("%1 coin", "%1 coins", n), texts.second);
}

TEST(TranslationTest, ATextTheCatalogueLacksStaysEnglishAndTheEmptyTextStaysEmpty) {
  const testing::ScopedLanguage russian("ru");
  EXPECT_EQ(Tr("Back"), "Назад");
  EXPECT_EQ(Tr("A text no catalogue has"), "A text no catalogue has");
  // gettext answers the empty text with the catalogue's header.
  EXPECT_EQ(Tr(""), "");
}

// "Medium" difficulty and a "Medium" stick size read differently in Russian.
TEST(TranslationTest, AWordMarkedWithWhereItIsShownTakesThatPlacesTranslation) {
  // The place given with the word must not reach the player: where no translation applies, just
  // the word itself comes back.
  EXPECT_EQ(Tr(NC_("stick size", "Medium")), "Medium");
  EXPECT_EQ(EnglishOf(NC_("stick size", "Medium")), "Medium");
  const testing::ScopedLanguage russian("ru");
  EXPECT_EQ(Tr(NC_("stick size", "Medium")), "Средний");
  EXPECT_EQ(Tr("Medium"), "Средне");
}

TEST(LanguagesTest, TheDesktopsVariablesChooseTheLanguageAsGettextReadsThem) {
  // LC_MESSAGES and LC_ALL each beat LANG, and an empty variable counts as unset. LANGUAGE is a
  // list tried in order: "de:ru:en" passes over de, which has no catalogue, and gives ru. When
  // nothing in it fits, as with "fr:de", LANG decides after all.
  const struct {
    std::map<std::string, std::string> environment;
    const char* language;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ru_UA.UTF-8"}}, "ru"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:ru:en"}}, "ru"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "fr:de"}}, "ru"},
      {{{"LC_ALL", ""}, {"LANG", "ru_RU"}}, "ru"},
  };
  for (const auto& c : cases) {
    // Stands in for getenv, with null for a variable that is not set and an empty string for one
    // set to nothing. The pointer refers to text inside the case, so it stays valid during the
    // call.
    const auto get = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(LanguageOfEnvironment(get), c.language) << ::testing::PrintToString(c.environment);
  }
  // The first entry with a catalogue wins: de-DE has none, so ru-RU is taken before en is looked
  // at.
  EXPECT_EQ(LanguageOfList({"de-DE", "ru-RU", "en"}), "ru");
  EXPECT_EQ(LanguageOfList({"en-US", "ru"}), "en");
  EXPECT_EQ(LanguageOfList({"pt-BR"}), "en");
  EXPECT_EQ(LanguageOfList({}), "en");
}

// A language comes from its catalogue alone: the build finds it in po/, and
// the catalogue names it in itself.
TEST(LanguagesTest, EachCatalogueBuiltIsALanguageNamedByItsCatalogue) {
  // The list is compared whole and in order, so a newly built catalogue has to be added here.
  EXPECT_EQ(GameLanguages(), (std::vector<std::string>{"en", "ru"}));
  EXPECT_EQ(LanguageName("en"), "English");
  EXPECT_EQ(LanguageName("ru"), "Русский");
  EXPECT_EQ(LanguageName("xx"), "xx") << "a language without a catalogue goes by its code";
}

}  // namespace
}  // namespace gelbound
