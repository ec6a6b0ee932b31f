/*
 * Most tests call the profile command inside this process and compare its status and both output
 * streams exactly. They cover composing a new profile, reading a stored one and writing it back,
 * and refusing bad input. Status 2 stands for arguments the command does not accept and 1 for a
 * profile it cannot read. The last test starts the whole game instead, because the backups it
 * lists have to come from real sessions.
 */
#include "app/ProfileCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// What a caller in a shell would see of one command: its exit status and the two streams, kept
// apart so that tests can require one of them to be empty.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Both streams are captured around the call and released right after it, since GoogleTest allows
// one capture of a stream at a time. The leading `::` is needed: inside this namespace plain
// `testing` finds the game's own support helpers.
Outcome RunCommand(const std::vector<std::string>& args) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = RunProfileCommand(args);
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  return {status, std::move(out), std::move(err)};
}

class ProfileCommand : public ::testing::Test {
 protected:
  // Writes the text byte for byte and returns the path to pass as an argument. Each call
  // overwrites the same file, so a test can have one stored profile at a time.
  std::string Stored(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    return path_.string();
  }
  // Tests that stored nothing are fine too: removing a file that does not exist is not an error.
  void TearDown() override { std::filesystem::remove(path_); }

 private:
  // The process id in the name keeps test processes running side by side from sharing a file.
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("gelbound-profile-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(ProfileCommand, NewPrintsTheComposedNewProfile) {
  const Outcome outcome = RunCommand({"new", "Tester"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // The full text is spelled out so that any change to the stored format or the starting values
  // shows.
  EXPECT_EQ(outcome.out,
            "0%000000%0%Tester/ped1deprc0cecr0creprem1lex0xexu0xuest:1_100?1_23?1_3?1_10?1_3?1_20?1_3?1_4?1_20?1_4?"
            "1_0?steeq#w;#w;#w;#0020c1est05:15w;mea1lex0xexu0xuest:1_120?1_20?1_5?1_20?1_2?1_20?1_4?1_5?1_15?1_4?"
            "1_0?steeq#w;#w;#w;#0016c1est05:15w;aes1lex0xexu0xuest:1_120?1_20?1_7?1_25?1_2?1_25?1_5?1_4?1_10?1_3?"
            "1_0?steeq#w;#w;#w;#0012c1est05:15w;seinvinveresrese%\n");
}

TEST_F(ProfileCommand, NewTakesItsHeadFromADataFoldersCurrentKeys) {
  const std::string data = testing::FreshFolder("profile-head");
  {
    // The inner block closes the store before the command opens the same database.
    auto opened = SqlitePreferenceStore::Open(data + "/prefs.sqlite");
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->SetInt("Crystals", 420);
    opened.store->SetString("Unlock", "101000");
  }
  const Outcome outcome = RunCommand({"new", "Tester", "--data-dir", data});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The first 18 characters hold the head and the start of the name: the unlocks and the 420
  // crystals come from the folder, and the first piece stays 0.
  EXPECT_EQ(outcome.out.substr(0, 18), "0%101000%420%Teste");
  auto reopened = SqlitePreferenceStore::Open(data + "/prefs.sqlite");
  EXPECT_FALSE(reopened.store->HasKey("DATA")) << "the folder is read, never written";
  EXPECT_EQ(RunCommand({"new", "Tester", "--data-dir", data + "/none"}).out.substr(0, 12), "0%000000%0%T")
      << "a folder with no preferences gives the defaults";
}

TEST_F(ProfileCommand, RoundTripWritesTheChosenSeparator) {
  const std::string new_profile = RunCommand({"new", "Tester"}).out;
  std::string stored = new_profile;
  // The first `?1_23?` is given a fractional value, 2,5, because whole numbers would look the same
  // with either separator.
  stored.replace(stored.find("?1_23?"), 6, "?1_2,5?");
  const std::string path = Stored(stored);

  const Outcome comma = RunCommand({"roundtrip", path, "--decimal-comma"});
  EXPECT_EQ(comma.status, 0) << comma.err;
  EXPECT_EQ(comma.out, stored);
  // The option comes before the subcommand here and after it above; both orders must work. The
  // input holds a comma while a point is asked for, so reading accepts a separator other than the
  // one written.
  const Outcome point = RunCommand({"--decimal-point", "roundtrip", path});
  EXPECT_EQ(point.status, 0) << point.err;
  std::string expected = stored;
  expected.replace(expected.find("?1_2,5?"), 7, "?1_2.5?");
  EXPECT_EQ(point.out, expected);
}

TEST_F(ProfileCommand, LoadFailureNamesFieldAndPosition) {
  // The position counts from 0: the head takes 11 characters, `Tester/` 7, `ped1de` and `prc0ce` 6
  // each and `cr` 2, which puts the `X` at 32. Nothing is printed to standard output when loading
  // fails.
  const std::string path = Stored("0%000000%0%Tester/ped1deprc0cecrXcrepre");
  const Outcome outcome = RunCommand({"roundtrip", path});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "profile: cannot read Progress[1] at character 32: \"X\" is not a whole number\n");
}

TEST_F(ProfileCommand, HeadFailureStopsBeforeTheBody) {
  // The text is 8 characters long. A separator would have stood at 8 and the crystals at 9, which
  // is the position reported.
  const Outcome outcome = RunCommand({"roundtrip", Stored("0%000000")});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "profile: cannot read Crystals at character 9: the text ends before this \"%\"-separated piece\n");
}

TEST_F(ProfileCommand, RefusesWhatItCannotRun) {
  // No subcommand, too few or too many arguments, an unknown subcommand, two contradicting options
  // and an unknown option are each refused with the usage text.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"new"},
           {"new", "a", "b"},
           {"roundtrip", "x", "y"},
           {"delete", "Tester"},
           {"new", "Tester", "--decimal-comma", "--decimal-point"},
           {"new", "Tester", "--verbose"},
       }) {
    const Outcome outcome = RunCommand(args);
    EXPECT_EQ(outcome.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("usage:"), std::string::npos);
  }
  // A slash follows the name in the profile text, and a name containing one is refused as a bad
  // argument. A missing file is a well-formed request that fails, hence 1 and not 2.
  EXPECT_EQ(RunCommand({"new", "Half/Life"}).status, 2);
  EXPECT_EQ(RunCommand({"roundtrip", "/nonexistent/profile.txt"}).status, 1);
}

TEST(ProfileBackups, ListTheCloudsVersionsAndTheDevicesProfiles) {
  using testing::FreshFolder;
  using testing::ProcessResult;
  using testing::RunGame;
  const std::string device = FreshFolder("backups");
  // The script registers a player, then pauses and resumes the game before it ends. The next run
  // uses the same folder, so the listing has more than one session to draw on.
  std::ofstream(device + "/register.txt")
      << "wait 0.5\ntype inputNickname Lister\npress DataControll.Registration()\nwait 0.5\npause\nresume\nwait 0.5\n";
  ASSERT_EQ(RunGame("--headless --seed 1 --data-dir " + device + " --script " + device + "/register.txt").status, 0);
  ASSERT_EQ(RunGame("--headless --seed 1 --seconds 0.5 --data-dir " + device).status, 0);  // a second session
  const ProcessResult listed = RunGame("profile backups --data-dir " + device);
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The current cloud version must be the first line of the listing; the kept and device entries
  // may follow in any order.
  EXPECT_EQ(listed.out.rfind("cloud, current\tLister | Coins: 0", 0), 0u) << listed.out;
  EXPECT_NE(listed.out.find("\ncloud, kept\tLister"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("\ndevice, session start\tLister"), std::string::npos) << listed.out;
  EXPECT_EQ(RunGame("profile backups extra").status, 2);
  std::filesystem::remove_all(device);
}

}  // namespace
}  // namespace gelbound
