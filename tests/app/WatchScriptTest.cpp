/*
 * Runs the game as a separate process with scripted button presses, then judges it by the lines it
 * prints and the run files it leaves in its data folder. One long arena run is played for the
 * whole suite, and the tests either read its output or play on in copies of its folder. The shared
 * folder has to stay as that run left it, because tests count the runs in it whatever order they
 * run in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/ScriptedRun.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;
using testing::FreshFolder;
using testing::KeptRunFiles;
using testing::LineStarting;
using testing::RunGame;

// The shown widget `path` of --print-ui's lines, whole; "" when it is not shown.
std::string Shown(const std::string& out, const std::string& path) {
  // The tabs on both sides make the path match a whole column, so asking for a row does not find
  // the widgets below it.
  const auto at = out.find("\t" + path + "\t");
  if (at == std::string::npos) return "";
  // For a widget on the first line rfind gives npos, and adding 1 wraps that to 0, the start of
  // the text.
  const auto start = out.rfind('\n', at) + 1;
  return out.substr(start, out.find('\n', at) - start);
}

// Ends with a newline so that a test can append further steps, as the watching test does.
constexpr const char* kOpenRuns = "wait 0.5\npress ButtonAccount\nwait 0.2\npress ButtonRuns\nwait 0.3\n";

// An arena run played to the player's fall with the adverts removed, then
// the death panel's way to its replay.
class WatchScriptTest : public ::testing::Test {
 protected:
  // Called once before the first test. The results go into statics because a new fixture object is
  // made for each test; the exit status is kept here and asserted in a test.
  static void SetUpTestSuite() {
    data_ = new std::string(FreshFolder("watch-fell"));
    // Nothing steers the player during the 90 seconds, which must be long enough for the fall,
    // since the next press needs the death panel.
    const std::string script =
        testing::WriteScript(*data_, "fall.txt", "wait 1\npress Play\nwait 90\npress WatchReplay\nwait 0.5\n");
    fell_ = new testing::ProcessResult(
        RunGame(testing::StartWithProfile(*data_, 40, 1) + " --seed 1 --print-ui --script " + script));
  }
  static void TearDownTestSuite() {
    delete data_;
    delete fell_;
  }
  // A copy of the data folder after the fall, to play on without changing it.
  static std::string CopyOfData(const std::string& name) {
    const std::string copy = FreshFolder(name);
    fs::copy(*data_, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return copy;
  }
  static std::string* data_;
  static testing::ProcessResult* fell_;
};
std::string* WatchScriptTest::data_ = nullptr;
testing::ProcessResult* WatchScriptTest::fell_ = nullptr;

TEST_F(WatchScriptTest, TheDeathPanelsButtonWatchesTheRunJustEndedAndComesBackToTheRuns) {
  ASSERT_EQ(fell_->status, 0) << fell_->err;
  const auto runs = KeptRunFiles(*data_);
  ASSERT_EQ(runs.size(), 1u) << "the arena run, and nothing kept of the watch";
  EXPECT_NE(runs[0].filename().string().find("-Game.replay"), std::string::npos);
  const std::string watched = LineStarting(fell_->out, "watched: ");
  // rfind with position 0 can match just at the start, so this asks whether the line begins with
  // the run's path.
  EXPECT_EQ(watched.rfind("watched: " + runs[0].string() + ", ", 0), 0u) << fell_->out;
  EXPECT_EQ(watched.find("; "), std::string::npos) << "every checkpoint matched: " << watched;
  EXPECT_NE(Shown(fell_->out, "Canvas/PanelRuns/Window/Row0/text"), "") << fell_->out;
}

TEST_F(WatchScriptTest, TheRunsScreenListsEachRunWithItsFiguresAndChartNewestFirst) {
  const std::string data = CopyOfData("watch-list");
  // The year 2999 in the name puts this file ahead of the real run in a newest-first list, so the
  // damaged run is Row0 and the arena run Row1.
  std::ofstream(data + "/runs/29990101-000000-01-Game.replay") << "not a replay";
  const std::string script = testing::WriteScript(data, "runs.txt", kOpenRuns);
  const auto result = RunGame("--headless --data-dir " + data + " --print-ui --script " + script);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string damaged = Shown(result.out, "Canvas/PanelRuns/Window/Row0/text");
  EXPECT_NE(damaged.find("damaged"), std::string::npos) << damaged;
  EXPECT_EQ(Shown(result.out, "Canvas/PanelRuns/Window/Row0/ButtonWatch"), "") << "a damaged run cannot be watched";
  const std::string arena = Shown(result.out, "Canvas/PanelRuns/Window/Row1/text");
  for (const char* figure : {"Arena", "Fire", "Easy", "Stone", "Wave ", " exp", "crystals", "kills", "Fell"}) {
    EXPECT_NE(arena.find(figure), std::string::npos) << figure << " in " << arena;
  }
  EXPECT_NE(Shown(result.out, "Canvas/PanelRuns/Window/Row1/ButtonWatch"), "");
  EXPECT_NE(Shown(result.out, "Canvas/PanelRuns/Window/Row1/chart/plot/health0"), "");
  // Two files in the folder give two rows, so a third would be an entry with no run behind it.
  EXPECT_EQ(Shown(result.out, "Canvas/PanelRuns/Window/Row2"), "");
}

// Watching from the Runs screen leaves every preference, the profile among
// them, as the same visit to the screen without the watch does.
TEST_F(WatchScriptTest, WatchingFromTheRunsScreenChangesNoPreference) {
  // Two copies of the same folder, because visiting the screen may itself write preferences: the
  // baseline is a visit without the watch, not the state before it.
  const std::string looked = CopyOfData("watch-looked");
  const std::string watched = CopyOfData("watch-watched");
  const auto look = RunGame("--headless --print-prefs --data-dir " + looked + " --script " +
                            testing::WriteScript(looked, "look.txt", kOpenRuns));
  const auto watch =
      RunGame("--headless --print-prefs --print-ui --data-dir " + watched + " --script " +
              testing::WriteScript(watched, "watch.txt", std::string(kOpenRuns) + "press ButtonWatch\nwait 0.5\n"));
  ASSERT_EQ(watch.status, 0) << watch.err;
  EXPECT_NE(LineStarting(watch.out, "watched: "), "") << watch.out;
  EXPECT_NE(Shown(watch.out, "Canvas/PanelRuns/Window/Row0/ButtonWatch"), "") << "back on the Runs screen";
  // The watching run prints its widgets as well, so the two outputs cannot be compared whole. A
  // line counts as a preference when it holds exactly two tabs; a change to either print format
  // has to keep the two kinds apart by that count.
  const auto prefsOf = [](const std::string& out) {
    std::string prefs;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (std::count(line.begin(), line.end(), '\t') == 2) prefs += line + "\n";
    }
    return prefs;
  };
  EXPECT_EQ(prefsOf(watch.out), prefsOf(look.out));
  // The copied run is still the sole one: watching it recorded no new run.
  EXPECT_EQ(KeptRunFiles(watched).size(), 1u);
}

}  // namespace
}  // namespace gelbound
