/*
 * Records arena runs with the real game, plays them back with --replay and checks the exit status,
 * the messages and the files left behind. The fixture records one bot run for its tests; they read
 * that kept file, and those that need a different replay change a copy in a folder of their own.
 * Keep writes such a copy through WriteReplay, so an edited replay gets a checksum that fits and
 * is judged by its content. The keeping tests record their own runs, because they look at which
 * files are left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "platform/core/AtomicFile.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;
using testing::FreshFolder;
using testing::KeptRunFiles;
using testing::LineStarting;
using testing::RunGame;

// A file that cannot be read becomes empty text, which ReadReplay refuses. The failure is recorded
// and an empty Replay returned, so the caller goes on without touching an empty optional.
Replay ReadKept(const fs::path& path) {
  std::string error;
  const auto replay = ReadReplay(ReadWholeFile(path.string(), &error).value_or(""), &error);
  EXPECT_TRUE(replay) << path << ": " << error;
  return replay.value_or(Replay{});
}

// The stream is a temporary and closes at the end of the statement, so the file is complete before
// a game is started on it.
void Keep(const Replay& replay, const std::string& path) { std::ofstream(path) << WriteReplay(replay); }

// One bot-played arena run, recorded once for the tests that replay it.
class ReplayRunTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture. The folder and result are then shared, so a
  // test must not add runs to data_ or change the kept file.
  static void SetUpTestSuite() {
    data_ = new std::string(FreshFolder("replay-run"));
    played_ = new testing::ProcessResult(RunGame(
        "--headless --scene Game --bot --seed 21 --seconds 9 --set-pref Complexity=int:2 --data-dir " + *data_));
  }
  static void TearDownTestSuite() {
    delete data_;
    delete played_;
  }
  // The last in the list is the newest run. With none kept the path is empty, and ReadKept reports
  // that instead of back() being called on an empty list.
  static fs::path Kept() {
    const auto runs = KeptRunFiles(*data_);
    return runs.empty() ? fs::path{} : runs.back();
  }
  static std::string* data_;
  static testing::ProcessResult* played_;
};
std::string* ReplayRunTest::data_ = nullptr;
testing::ProcessResult* ReplayRunTest::played_ = nullptr;

// The run played again ends in the same state, checkpoint by checkpoint, and
// watching it writes nothing: no preference, no run kept.
TEST_F(ReplayRunTest, APlayedRunReplaysToTheSameSummaryAndTouchesNoSave) {
  ASSERT_EQ(played_->status, 0) << played_->err;
  ASSERT_EQ(KeptRunFiles(*data_).size(), 1u);
  const Replay kept = ReadKept(Kept());
  EXPECT_TRUE(kept.ended);
  EXPECT_EQ(kept.scene, "Game");
  // They fall at 0, 2, 4, 6 and 8 seconds.
  EXPECT_EQ(kept.checkpoints.size(), 5u) << "one every two seconds of the nine";
  // Taken before the replay, with a run of no length, so the same command afterwards shows any
  // preference the replay wrote.
  const auto prefsBefore = RunGame("--headless --seconds 0 --print-prefs --data-dir " + *data_);

  const auto replayed = RunGame("--replay " + Kept().string() + " --data-dir " + *data_);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.out.find("5 of 5 checkpoints compared"), std::string::npos) << replayed.out;
  EXPECT_EQ(LineStarting(replayed.out, "summary: "), "summary: " + kept.summary);
  // The played run's line need only contain the kept summary, while the replay's line above must
  // equal it.
  EXPECT_NE(LineStarting(played_->out, "summary: ").find(kept.summary), std::string::npos) << played_->out;
  EXPECT_EQ(KeptRunFiles(*data_).size(), 1u);
  const auto prefsAfter = RunGame("--headless --seconds 0 --print-prefs --data-dir " + *data_);
  EXPECT_EQ(prefsAfter.out, prefsBefore.out);
}

TEST_F(ReplayRunTest, AReplayThatGoesOtherwiseNamesItsFirstDifferingCheckpoint) {
  Replay changed = ReadKept(Kept());
  ASSERT_GE(changed.checkpoints.size(), 4u);
  // One flipped bit is enough to differ. Two checkpoints are changed so that naming the later one
  // fails: index 2 is checkpoint 3 when counted from 1, at 4.00 s or frame 4 * 60 = 240.
  changed.checkpoints[2].stateHash ^= 1;
  changed.checkpoints[3].stateHash ^= 1;
  const std::string path = FreshFolder("replay-changed") + "/changed.replay";
  Keep(changed, path);
  const auto result = RunGame("--replay " + path);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("checkpoint 3 (frame 240, 4.00 s) differs"), std::string::npos) << result.err;
}

// A shared replay that names a folder of the player's plays in its own all the same.
TEST_F(ReplayRunTest, AReplayNeverWritesToAFolderItNames) {
  const std::string folder = FreshFolder("replay-folders");
  Replay planted = ReadKept(Kept());
  // Each key names its own path under the folder, so using one of them would leave a new entry
  // there.
  for (const char* key : {"dataDir", "cloudDir", "storeDir"}) planted.settings.emplace_back(key, folder + "/" + key);
  Keep(planted, folder + "/planted.replay");
  const auto result = RunGame("--replay " + folder + "/planted.replay");
  EXPECT_EQ(result.status, 0) << result.err;
  // The one entry allowed is planted.replay itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(ReplayRunTest, AReplayOfAnotherVersionOrDamagedIsRefusedWithTheReason) {
  const std::string folder = FreshFolder("replay-refused");
  Replay older = ReadKept(Kept());
  // Only the version is changed and the checksum fits again, so the version is the one thing left
  // to refuse.
  older.version = "0.0.9";
  Keep(older, folder + "/older.replay");
  std::string text = WriteReplay(ReadKept(Kept()));
  // Written before the byte below is changed, so this file is cut but otherwise as recorded.
  std::ofstream(folder + "/short.replay") << text.substr(0, text.size() - 40);
  // Flips one bit in the middle and keeps the length, which makes the text damaged and not short.
  text[text.size() / 2] ^= 0x20;
  std::ofstream(folder + "/changed.replay") << text;
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"older.replay", "recorded by Gelbound 0.0.9"},
      {"short.replay", "cut short"},
      {"changed.replay", "damaged"},
      {"missing.replay", "there is no such file"},
  };
  for (const auto& c : cases) {
    const auto result = RunGame("--replay " + folder + "/" + c.file);
    EXPECT_EQ(result.status, 1) << c.file;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << c.file << ": " << result.err;
  }
}

// Only the newest thirty are kept: the run just played and the 29 before it.
TEST(ReplayKeepingTest, TheThirtyNewestRunsAreKept) {
  const std::string data = FreshFolder("replay-thirty");
  fs::create_directories(data + "/runs");
  // 31 old files and the new run make 32; keeping 30 drops those numbered 00 and 01, so 02 is the
  // oldest left.
  for (int i = 0; i < 31; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/runs/20260101-0000%02d-01-Game.replay", i);
    std::ofstream(data + name) << "old";
  }
  const auto result = RunGame("--headless --scene Game --seconds 1 --seed 1 --data-dir " + data);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto runs = KeptRunFiles(data);
  ASSERT_EQ(runs.size(), 30u);
  EXPECT_EQ(runs.front().filename(), "20260101-000002-01-Game.replay");
  EXPECT_EQ(ReadKept(runs.back()).scene, "Game");
}

TEST(ReplayKeepingTest, RecordingCanBeTurnedOff) {
  const std::string data = FreshFolder("replay-off");
  const auto result = RunGame("--headless --scene Game --seconds 1 --setting replays=false --data-dir " + data);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(KeptRunFiles(data).empty());
}

// A game killed mid-run leaves the run as it was a few seconds before, and that replays.
TEST(ReplayKeepingTest, AKillMidRunLeavesAReplayOfWhatWasPlayed) {
  const std::string data = FreshFolder("replay-kill");
  // KILL cannot be caught, so nothing written on exit can help: the file must come from saves made
  // during play. The 100000 seconds keep the game from ending by itself before the two seconds are
  // over.
  testing::RunProgram({"timeout", "-s", "KILL", "2", GELBOUND_EXE, "--headless", "--scene", "Game", "--bot", "--seed",
                       "3", "--seconds", "100000", "--data-dir", data});
  // The bot may have died and played on, in runs of their own: the last was cut off.
  const auto runs = KeptRunFiles(data);
  ASSERT_FALSE(runs.empty());
  const Replay kept = ReadKept(runs.back());
  EXPECT_FALSE(kept.ended);
  // Three seconds at 60 frames a second are 180 frames, the least that a first save holds.
  EXPECT_GE(kept.frames.size(), 180u) << "written every three seconds of play";
  const auto replayed = RunGame("--replay " + runs.back().string());
  EXPECT_EQ(replayed.status, 0) << replayed.err;
}

}  // namespace
}  // namespace gelbound
