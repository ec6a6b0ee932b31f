/*
 * Runs the game headless as a separate process and judges each run by its exit status and by the
 * preferences and cloud saves it prints. Two data folders act as two devices and one cloud folder
 * is common to both. The tests call Start several times in a row, and one run hands its state to
 * the next only through those folders, so the order of the calls is the scenario itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunGame.h"

namespace gelbound {
namespace {

using testing::FreshFolder;
using testing::ProcessResult;
using testing::RunGame;

// Starts of the game on shared cloud folders, as one player's devices.
class StartupRunTest : public ::testing::Test {
 protected:
  ~StartupRunTest() override {
    // This also runs after a failed ASSERT, which only leaves the test body, so no folder is left
    // behind. Removing a folder that is already gone is not an error.
    for (const std::string& folder : {deviceA, deviceB, cloud}) std::filesystem::remove_all(folder);
  }

  // A run of `seconds` on one device; `script` when given.
  ProcessResult Start(const std::string& device, const std::string& script = "", const std::string& more = "") {
    std::string args = "--headless --seed 1 --data-dir " + device + " --cloud-dir " + cloud + " " + more;
    if (script.empty()) {
      args += " --seconds 1";
    } else {
      // The script is written into the device's own data folder, so that folder must exist before
      // Start is called.
      const std::string path = device + "/script.txt";
      // The stream is a temporary that closes at the end of this statement, so the whole script is
      // on disk before the game is started.
      std::ofstream(path) << script;
      args += " --script " + path;
    }
    return RunGame(args + " --print-prefs --print-cloud");
  }
  static std::string Registering(const std::string& nick, bool quit) {
    // The nickname runs to the end of its script line, which lets it hold a space. The second wait
    // puts half a second between the press and a quit.
    return "wait 0.5\ntype inputNickname " + nick + "\npress DataControll.Registration()\nwait 0.5\n" +
           (quit ? "quit\n" : "");
  }
  // Gives only the beginning of the expected line: the tests search for it as a substring, so
  // whatever follows the last character here is not compared.
  static std::string StoredProfileOf(const std::string& nick) {
    return "DATA\tstring\t0%000000%0%" + nick + "/ped1deprc";
  }
  static std::string CloudProfileOf(const std::string& nick) {
    return "savedgame\tPlayerData\ttext\t0%000000%0%" + nick + "/ped1deprc";
  }

  std::string deviceA = FreshFolder("device-a");
  std::string deviceB = FreshFolder("device-b");
  std::string cloud = FreshFolder("shared-cloud");
};

// The script types only if the registration window is shown: a run that
// cannot type fails.
TEST_F(StartupRunTest, RegistrationOnAFirstStartReachesAnotherDevice) {
  // The second nickname has a space and letters of two UTF-8 bytes each, so it must come through
  // the script, the preferences and the cloud save byte for byte.
  for (const std::string nick : {"Hero5", "Zo\xC3\xAB \xC3\x85sa"}) {
    SCOPED_TRACE(nick);
    for (const std::string& folder : {deviceA, deviceB, cloud}) {
      // Each nickname needs a first start of its own; with the folders kept, the second round
      // would meet the profile saved by the first.
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
    }
    const ProcessResult first = Start(deviceA, Registering(nick, false));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find(StoredProfileOf(nick)), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(CloudProfileOf(nick)), std::string::npos) << first.out;

    const ProcessResult quit = Start(deviceA, "wait 0.3\nquit\n");
    ASSERT_EQ(quit.status, 0) << quit.err;

    const ProcessResult other = Start(deviceB);
    ASSERT_EQ(other.status, 0) << other.err;
    // Nothing has run in device B's folder before this, so the nickname can only have come through
    // the shared cloud folder.
    EXPECT_NE(other.out.find(StoredProfileOf(nick)), std::string::npos) << other.out;
  }
}

TEST_F(StartupRunTest, QuitDeletesTheStoredProfileSoTheNextStartReadsTheCloud) {
  const ProcessResult first = Start(deviceA, Registering("Quitter", true));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out.find("DATA\t"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find(CloudProfileOf("Quitter")), std::string::npos) << first.out;

  const ProcessResult next = Start(deviceA);
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.out.find(StoredProfileOf("Quitter")), std::string::npos) << next.out;
}

TEST_F(StartupRunTest, QuitWhoseCloudWriteFailsKeepsTheStoredProfileForTheNextStart) {
  const ProcessResult first = Start(deviceA, Registering("Keeper", true), "--fail commit=100");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find(StoredProfileOf("Keeper")), std::string::npos) << first.out;
  // No cloud save was written, so the profile that the next run prints can only come from the
  // device's own folder.
  EXPECT_EQ(first.out.find("savedgame\tPlayerData\ttext"), std::string::npos) << first.out;

  const ProcessResult next = Start(deviceA);
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.out.find(StoredProfileOf("Keeper")), std::string::npos) << next.out;
}

}  // namespace
}  // namespace gelbound
