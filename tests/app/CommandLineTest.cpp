/*
 * Checks the command line at two levels. The first half calls the parsing functions directly and
 * compares the error text and the options they fill in; the second half runs the game through
 * RunGame and reads its exit status and output. Parsing reports trouble as a string that is empty
 * on success, while a run reports it as a status: 2 for a usage error, 1 for a failure met while
 * running. Runs that need a data folder get a fresh one, and only the preference test uses the
 * same folder twice, because it is about what the first run leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

using testing::FreshFolder;
using testing::RunGame;

// The first argument is the XDG data folder and the second the home folder. An empty string and a
// null pointer both fall back to .local/share under home, and the game's own folder name is
// appended either way.
TEST(CommandLineTest, DataFolderFollowsXdgAndTreatsAnEmptyValueAsUnset) {
  EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), "/x/data/gelbound");
  EXPECT_EQ(DefaultDataDir("", "/home/p"), "/home/p/.local/share/gelbound");
  EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/gelbound");
}

TEST(CommandLineTest, PrefAssignmentsAreTypedAndCheckedEarly) {
  std::string error;
  // The value holds a further colon and an equals sign on purpose. The key ends at the first "=",
  // the type at the first ":" after it, and the rest, "1%000000%5%x:y=z", must come through uncut.
  const auto a = ParsePrefAssignment("DATA=string:1%000000%5%x:y=z", &error);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->key, "DATA");
  EXPECT_EQ(a->stringValue, "1%000000%5%x:y=z") << "the value is everything after the first colon";
  // In order: no "=", an empty key, no colon after the type, a fraction for an int, an empty int,
  // a float that is not a number, and an unknown type.
  const char* bad[] = {"foo", "=int:1", "foo=int", "foo=int:1.5", "foo=int:", "foo=float:abc", "foo=bool:1"};
  for (const char* text : bad) EXPECT_FALSE(ParsePrefAssignment(text, &error)) << text;
}

// An empty folder would put the cloud in whatever directory the game ran from.
TEST(CommandLineTest, AnEmptyCloudFolderIsAUsageError) {
  EXPECT_NE(ParseCommandLine({"--cloud-dir", ""}).error, "");
  const ParsedCommandLine relative = ParseCommandLine({"--cloud-dir", "shared"});
  ASSERT_EQ(relative.error, "");
  // The folder is kept as a key and value among the settings, so the path to check is the pair's
  // second half. The size is asserted first because the next line indexes the list.
  ASSERT_EQ(relative.options.settings.size(), 1u);
  EXPECT_TRUE(std::filesystem::path(relative.options.settings[0].second).is_absolute())
      << "relative to where the command was given, not to the data folder";
}

// A second row with a name already taken could never be reached.
TEST(CommandLineTest, EveryOptionIsSpeltOneWayOfItsOwn) {
  std::set<std::string> spellings;
  for (const CommandLineOption& option : CommandLineOptions()) {
    EXPECT_TRUE(spellings.insert(option.name).second) << option.name;
    // An option without a short form has a null alias, which must not reach the set of strings.
    if (option.alias) {
      EXPECT_TRUE(spellings.insert(option.alias).second) << option.alias;
    }
  }
  EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
}

TEST(CommandLineTest, AnOptionTakesTheNextWordOnlyWhenItHasAnArgument) {
  for (const CommandLineOption& option : CommandLineOptions()) {
    // The loop walks the parser's own table, so an option added there is covered here without a
    // change.
    if (option.argument) {
      EXPECT_EQ(ParseCommandLine({option.name}).error, std::string(option.name) + " needs a value");
    } else {
      EXPECT_EQ(ParseCommandLine({option.name}).error, "") << option.name;
      // Had the option swallowed "--bogus" as its value, the error would be missing or different;
      // this exact message shows the word was read as an option of its own.
      EXPECT_EQ(ParseCommandLine({option.name, "--bogus"}).error, "unknown option \"--bogus\" (see --help)")
          << option.name << " took the word after it";
    }
  }
  const ParsedCommandLine dashed = ParseCommandLine({"--data-dir", "--headless"});
  EXPECT_EQ(dashed.options.dataDir, "--headless") << "a value is the next word, whatever it looks like";
  EXPECT_FALSE(dashed.options.headless);
}

// Settings apply in the order given, so the last of two for one key wins.
TEST(CommandLineTest, RepeatedOptionsAccumulateInTheirOrder) {
  const ParsedCommandLine parsed =
      ParseCommandLine({"--setting", "a=1", "--offline", "--fail", "read=2", "--setting", "a=2", "--set-pref",
                        "x=int:1", "--set-pref", "x=string:2", "--scene", "arena", "--scene", "dungeon"});
  ASSERT_EQ(parsed.error, "");
  // --offline and --fail land in the same list as --setting: "--offline" becomes offline=true and
  // "read=2" becomes fail.read=2. Both entries for "a" stay, at their own places, so the order
  // carries the meaning.
  const std::vector<std::pair<std::string, std::string>> settings{
      {"a", "1"}, {"offline", "true"}, {"fail.read", "2"}, {"a", "2"}};
  EXPECT_EQ(parsed.options.settings, settings);
  // Both assignments to "x" are kept though their types differ, the int first and the string
  // second.
  ASSERT_EQ(parsed.options.setPrefs.size(), 2u);
  EXPECT_EQ(parsed.options.setPrefs[0].intValue, 1);
  EXPECT_EQ(parsed.options.setPrefs[1].stringValue, "2");
  EXPECT_EQ(parsed.options.scene, "dungeon") << "an option that is not repeatable keeps its last value";
}

// The first problem is the one reported, named by the option it is about;
// "" marks a line the game takes.
TEST(CommandLineTest, UsageErrorsNameTheOptionAndTheWordsAtFault) {
  // Limits are tried on both sides: 18446744073709551615 is the largest unsigned 64-bit number and
  // passes, one more is refused; a window side of 64 or 16384 passes, 63 or 16385 does not. Every
  // row needs at least one word, since the failure message prints args[0].
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\" (see --help)"},
      {{"--headless=1"}, "unknown option \"--headless=1\" (see --help)"},
      {{"--HEADLESS"}, "unknown option \"--HEADLESS\" (see --help)"},
      {{"headless"}, "unknown option \"headless\" (see --help)"},
      {{""}, "unknown option \"\" (see --help)"},
      {{"--seconds", "soon", "--bogus"}, "--seconds expects a number of seconds, not \"soon\""},
      {{"--seconds", "0"}, ""},
      {{"--seconds", "-1"}, "--seconds expects a number of seconds, not \"-1\""},
      {{"--latency", "-0.5"}, "--latency expects a number of seconds, not \"-0.5\""},
      {{"--seed", "18446744073709551615"}, ""},
      {{"--seed", "18446744073709551616"}, "--seed expects a whole number, not \"18446744073709551616\""},
      {{"--seed", "-1"}, "--seed expects a whole number, not \"-1\""},
      {{"--window", "64x16384"}, ""},
      {{"--window", "63x64"}, "--window expects WIDTHxHEIGHT (64 to 16384 each), not \"63x64\""},
      {{"--window", "64x16385"}, "--window expects WIDTHxHEIGHT (64 to 16384 each), not \"64x16385\""},
      {{"--window", "800"}, "--window expects WIDTHxHEIGHT (64 to 16384 each), not \"800\""},
      {{"--fail", "open"}, "--fail expects signin=N, open=N, read=N, commit=N, adload=N or purchase=N, not \"open\""},
      {{"--fail", "draw=1"},
       "--fail expects signin=N, open=N, read=N, commit=N, adload=N or purchase=N, not \"draw=1\""},
      {{"--fail", "purchase=2"}, ""},
      {{"--store", "maybe"}, "--store expects ok, cancel, fail, pending or offline, not \"maybe\""},
      {{"--store", "pending"}, ""},
      {{"--store-dir", ""}, "--store-dir needs a folder"},
      {{"--ads", ""}, "--ads expects fill, nofill or offline, not \"\""},
      {{"--setting", "=b"}, "--setting expects KEY=VALUE, not \"=b\""},
      {{"--set-pref", "x"}, "--set-pref expects KEY=int:V, KEY=float:V or KEY=string:V, not \"x\""},
      {{"--set-pref", "x=int:y"}, "--set-pref x: \"y\" is not a whole number"},
      {{"--set-pref", "x=bool:1"}, "--set-pref x: unknown type \"bool\" (int, float or string)"},
      {{"--cloud-dir", ""}, "--cloud-dir needs a folder"},
      {{"--events", ""}, "--events needs a file"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

TEST(CommandLineTest, UsageErrorsExitWithStatusTwo) {
  const std::string data = FreshFolder("usage");
  // Besides words that fail to parse, the list has an unknown scene and output files whose folder
  // does not exist; these also count as usage errors.
  for (const std::string& args :
       std::vector<std::string>{"--bogus", "--seconds", "--seconds soon", "--set-pref x=int:y",
                                "--headless --scene Nowhere --data-dir " + data, "--events",
                                "--headless --events " + data + "/no/such/folder/events.jsonl --data-dir " + data,
                                "--headless --frame-log " + data + "/no/such/folder/frames.txt --data-dir " + data}) {
    const auto result = RunGame(args);
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_NE(result.err, "") << args;
  }
}

// A file that takes no writes, as a full disk does, fails the run with its
// reason, as --help promises of any file not written.
TEST(CommandLineTest, AnEventsFileThatTakesNoWritesFailsTheRun) {
  const std::string data = FreshFolder("events-full");
  // /dev/full opens normally and refuses the data written to it, so this gets past the opening
  // that ends with status 2 in the test above and fails with 1.
  const auto result =
      RunGame("--headless --scene Game --seed 1 --seconds 6 --data-dir " + data + " --events /dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("cannot write the events to /dev/full: No space left on device"), std::string::npos)
      << result.err;
}

TEST(CommandLineTest, SetPrefSurvivesARestartAndPrintsSorted) {
  const std::string data = FreshFolder("prefs");
  ASSERT_EQ(RunGame("--headless --data-dir " + data +
                    " --set-pref foo=int:5 --set-pref bar=float:1.5"
                    " --set-pref baz=string:a\\b --seconds 0.1")
                .status,
            0);
  // No --set-pref this time, so the three values can only come from what the first run stored in
  // the folder.
  const auto result = RunGame("--headless --data-dir " + data + " --seconds 0.1 --print-prefs");
  EXPECT_EQ(result.status, 0);
  // The menu stores keys of its own (the volumes) between them.
  const auto bar = result.out.find("\nbar\tfloat\t1.5\n");
  // The stored value is a\b with one backslash; the printed listing doubles it.
  const auto baz = result.out.find("\nbaz\tstring\ta\\\\b\n");
  const auto foo = result.out.find("\nfoo\tint\t5\n");
  // Checking foo alone is enough: npos is the largest value, so if baz or bar were missing, one of
  // the comparisons below would fail.
  ASSERT_NE(foo, std::string::npos) << result.out;
  EXPECT_LT(bar, baz) << result.out;
  EXPECT_LT(baz, foo) << result.out;
}

TEST(CommandLineTest, AHeadlessRunEndsWithItsSummary) {
  const auto result = RunGame("--headless --bot --seed 3 --seconds 1 --data-dir " + FreshFolder("summary"));
  EXPECT_EQ(result.status, 0);
  // One second is 60 frames, as a headless run steps by a sixtieth of a second.
  EXPECT_NE(result.out.find("summary: scene=menu seconds=1.00 frames=60"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace gelbound
