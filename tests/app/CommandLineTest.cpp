/*
 * Checks the command line on two levels: the parsing functions called directly, and whole runs of
 * the game judged by exit status, output and error text. Stored preferences take two runs on one
 * data folder, since only a second process can show that the values were saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

using testing::FreshFolder;
using testing::RunGame;

TEST(CommandLineTest, DataFolderFollowsXdgAndTreatsAnEmptyValueAsUnset) {
  EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), "/x/data/gelbound");
  // Taken literally, the empty value would give "/gelbound", at the root of the file system.
  EXPECT_EQ(DefaultDataDir("", "/home/p"), "/home/p/.local/share/gelbound");
  EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/gelbound");
}

TEST(CommandLineTest, PrefAssignmentsAreTypedAndCheckedEarly) {
  std::string error;
  // The value has an equals sign and a colon of its own, so the key must end at the first "=" and
  // the type at the first ":".
  const auto a = ParsePrefAssignment("DATA=string:1%000000%5%x:y=z", &error);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->key, "DATA");
  EXPECT_EQ(a->stringValue, "1%000000%5%x:y=z") << "the value is everything after the first colon";
  // In order: no "=", no key, no colon, a fraction for an int, an empty int, letters for a float,
  // and a type that is not known.
  const char* bad[] = {"foo", "=int:1", "foo=int", "foo=int:1.5", "foo=int:", "foo=float:abc", "foo=bool:1"};
  for (const char* text : bad) EXPECT_FALSE(ParsePrefAssignment(text, &error)) << text;
}

// An empty folder would put the cloud in whatever directory the game ran from.
TEST(CommandLineTest, AnEmptyCloudFolderIsAUsageError) {
  EXPECT_NE(ParseCommandLine({"--cloud-dir", ""}).error, "");
  const ParsedCommandLine relative = ParseCommandLine({"--cloud-dir", "shared"});
  ASSERT_EQ(relative.error, "");
  ASSERT_EQ(relative.options.settings.size(), 1u);
  EXPECT_TRUE(std::filesystem::path(relative.options.settings[0].second).is_absolute())
      << "relative to where the command was given, not to the data folder";
}

TEST(CommandLineTest, UsageErrorsExitWithStatusTwo) {
  const std::string data = FreshFolder("usage");
  // A scene that does not exist and an events file that cannot be created count as usage errors
  // too, not as failed runs.
  for (const std::string& args :
       std::vector<std::string>{"--bogus", "--seconds", "--seconds soon", "--set-pref x=int:y",
                                "--headless --scene Nowhere --data-dir " + data, "--events",
                                "--headless --events " + data + "/no/such/folder/events.jsonl --data-dir " + data}) {
    const auto result = RunGame(args);
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_NE(result.err, "") << args;
  }
}

TEST(CommandLineTest, SetPrefSurvivesARestartAndPrintsSorted) {
  const std::string data = FreshFolder("prefs");
  ASSERT_EQ(RunGame("--headless --data-dir " + data +
                    " --set-pref foo=int:5 --set-pref bar=float:1.5"
                    " --set-pref baz=string:a\\b --seconds 0.1")
                .status,
            0);
  // No assignments this time, so what is printed can only come from the store.
  const auto result = RunGame("--headless --data-dir " + data + " --seconds 0.1 --print-prefs");
  EXPECT_EQ(result.status, 0);
  // The menu stores keys of its own (the volumes) between them.
  const auto bar = result.out.find("\nbar\tfloat\t1.5\n");
  // One backslash was given and two are printed, because the output escapes it.
  const auto baz = result.out.find("\nbaz\tstring\ta\\\\b\n");
  const auto foo = result.out.find("\nfoo\tint\t5\n");
  // Only foo needs this check: npos is the largest position, so a missing bar or baz fails one of
  // the comparisons below.
  ASSERT_NE(foo, std::string::npos) << result.out;
  EXPECT_LT(bar, baz) << result.out;
  EXPECT_LT(baz, foo) << result.out;
}

TEST(CommandLineTest, AHeadlessRunEndsWithItsSummary) {
  const auto result = RunGame("--headless --bot --seed 3 --seconds 1 --data-dir " + FreshFolder("summary"));
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("summary: scene=menu seconds=1.00 frames=60"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace gelbound
