/*
 * Tests what becomes of one save when two devices write it through a shared cloud folder. Versions
 * are numbered files in the save's folder, and a commit made from an already replaced version is a
 * conflict. Data then beats an empty save, a longer played time beats a shorter one, and a tie
 * goes to the later commit. The loser goes to the kept/ subfolder, next to versions replaced in
 * the normal way. The remaining tests alter files on disk to stage crashes, damage and copying,
 * and check that unreadable saves are reported and not taken for missing ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/AtomicFile.h"
#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "support/CloudFixture.h"

namespace gelbound {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Two devices (two services on one cloud folder) that both opened the same
// version of "PlayerData" and then both wrote it.
class SavedGameConflictTest : public testing::CloudFixture {
 protected:
  // Both devices are signed in once and stay so, which lets a test delete the save folder between
  // rounds and carry on with them.
  void SetUp() override {
    deviceA = MakeSignedIn();
    deviceB = MakeSignedIn();
  }

  // Both open now; then `first` commits, then the other.
  void BothWrite(bool aFirst, PlayedTime playedA, const std::string& textA, PlayedTime playedB,
                 const std::string& textB) {
    SavedGameMetadata a;
    SavedGameMetadata b;
    ASSERT_EQ(Open(*deviceA, "PlayerData", &a), RequestStatus::Success);
    ASSERT_EQ(Open(*deviceB, "PlayerData", &b), RequestStatus::Success);
    // Equal versions are the precondition for a conflict. If the second device had opened after
    // the first commit, its write would be a normal successor.
    ASSERT_EQ(a.version, b.version);
    if (aFirst) {
      ASSERT_EQ(Commit(*deviceA, a, playedA, textA), RequestStatus::Success);
      // The later commit answers Success even when its version goes on to lose, so a test has to
      // open the save again to learn the winner.
      ASSERT_EQ(Commit(*deviceB, b, playedB, textB), RequestStatus::Success);
    } else {
      ASSERT_EQ(Commit(*deviceB, b, playedB, textB), RequestStatus::Success);
      ASSERT_EQ(Commit(*deviceA, a, playedA, textA), RequestStatus::Success);
    }
  }
  // Writes a version nobody contests, which a conflict can then start from.
  void WriteBase(const std::string& text, PlayedTime played) {
    SavedGameMetadata m;
    ASSERT_EQ(Open(*deviceA, "PlayerData", &m), RequestStatus::Success);
    ASSERT_EQ(Commit(*deviceA, m, played, text), RequestStatus::Success);
  }
  fs::path Folder() const { return fs::path(cloudDir) / "saves" / "PlayerData"; }
  // Returns file contents, not names, and passes over subfolders, so kept/ is not counted among
  // the current versions. A missing folder gives an empty list.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.is_regular_file()) names.push_back(*ReadWholeFile(e.path().string(), nullptr));
    }
    return names;
  }
  // Versions that lost a conflict.
  int KeptCount() const {
    int lost = 0;
    if (!fs::exists(Folder() / "kept")) return 0;
    // Versions replaced in the normal way are in kept/ too; the .lost ending is what marks a
    // conflict loser.
    for (const auto& e : fs::directory_iterator(Folder() / "kept")) lost += e.path().extension() == ".lost" ? 1 : 0;
    return lost;
  }
  bool KeptHolds(const std::string& text) const {
    for (const std::string& contents : FilesIn(Folder() / "kept")) {
      // Searches for a part of the contents because a version file also stores details such as the
      // played time around the saved text.
      if (contents.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<LocalGameServices> deviceA;
  std::unique_ptr<LocalGameServices> deviceB;
};

TEST_F(SavedGameConflictTest, TheLongerPlayedTimeWinsWhicheverDeviceWroteLastAndTheLoserIsKept) {
  for (const bool aFirst : {true, false}) {
    // Clears the save so that the second round, with the other order of commits, starts from
    // nothing again.
    fs::remove_all(Folder());
    WriteBase("played profile v1", 3600s);
    // Device A played on for hours; device B pushed a freshly made profile.
    BothWrite(aFirst, 5h, "played profile v2", 3s, "new profile");
    // Both devices have to reach the same result. With A first, B's 3 s version is the later write
    // and still loses to 5 h.
    for (LocalGameServices* device : {deviceA.get(), deviceB.get()}) {
      SavedGameMetadata m;
      EXPECT_EQ(OpenAndRead(*device, &m), "played profile v2") << (aFirst ? "A first" : "B first");
      EXPECT_EQ(m.totalTimePlayed, 5h);
    }
    EXPECT_EQ(KeptCount(), 1);
    EXPECT_TRUE(KeptHolds("new profile"));
  }
}

TEST_F(SavedGameConflictTest, AnEmptySaveNeverWinsOverOneWithData) {
  for (const bool aFirst : {true, false}) {
    fs::remove_all(Folder());
    // The empty save has 10 h against 1 s and would win on played time, so emptiness must be
    // checked first. There is no base version here: two first writes can conflict as well.
    BothWrite(aFirst, 10h, "", 1s, "real profile");
    EXPECT_EQ(OpenAndRead(*deviceA), "real profile") << (aFirst ? "A first" : "B first");
    EXPECT_EQ(KeptCount(), 1);
  }
}

TEST_F(SavedGameConflictTest, ATieGoesToTheLaterCommitOnEveryDeviceEveryTime) {
  for (const bool aFirst : {true, false}) {
    fs::remove_all(Folder());
    BothWrite(aFirst, 90s, "from A", 90s, "from B");
    const std::string later = aFirst ? "from B" : "from A";
    // Fresh services see the cloud as a third device would.
    auto deviceC = MakeSignedIn();
    // The new device looks first and the two writers after it. A count of one at the end shows
    // that repeated opens do not set the loser aside again.
    EXPECT_EQ(OpenAndRead(*deviceC), later);
    EXPECT_EQ(OpenAndRead(*deviceA), later);
    EXPECT_EQ(OpenAndRead(*deviceB), later);
    EXPECT_EQ(KeptCount(), 1);
  }
}

TEST_F(SavedGameConflictTest, TheWinnerCarriesOnAndTheNextCommitIsNoConflict) {
  WriteBase("base", 10s);
  BothWrite(true, 20s, "long", 15s, "short");
  SavedGameMetadata m;
  ASSERT_EQ(OpenAndRead(*deviceB, &m), "long");
  // The metadata comes from opening the winner, so this commit follows on from it. The kept count
  // therefore stays at one, for "short".
  ASSERT_EQ(Commit(*deviceB, m, 25s, "long, continued on B"), RequestStatus::Success);
  EXPECT_EQ(OpenAndRead(*deviceA), "long, continued on B");
  EXPECT_EQ(KeptCount(), 1);
  EXPECT_EQ(FilesIn(Folder()).size(), 1u) << "only the current version is left beside kept/";
}

TEST_F(SavedGameConflictTest, WritesOneAfterAnotherLeaveOneVersionAndNothingKept) {
  SavedGameMetadata m;
  for (int i = 1; i <= 3; ++i) {
    // Odd numbers go to device A and even ones to B, so the writers are A, B, A. Each opens the
    // latest version first, which is why nothing conflicts.
    LocalGameServices& device = i % 2 ? *deviceA : *deviceB;
    ASSERT_EQ(Open(device, "PlayerData", &m), RequestStatus::Success);
    ASSERT_EQ(Commit(device, m, std::chrono::seconds(i), "v" + std::to_string(i)), RequestStatus::Success);
  }
  EXPECT_EQ(OpenAndRead(*deviceA), "v3");
  EXPECT_EQ(FilesIn(Folder()).size(), 1u);
  // Replaced versions v1 and v2 are in kept/ all the same; they are just not marked as lost.
  EXPECT_EQ(KeptCount(), 0);
  std::vector<std::string> versions;
  for (const auto& v : CloudSavedGames(cloudDir).Versions("PlayerData"))
    versions.emplace_back(v.data.begin(), v.data.end());
  EXPECT_EQ(versions, (std::vector<std::string>{"v3", "v2", "v1"})) << "every version replaced is kept, newest first";
}

// Long use must not fill the disk: the newest versions and the recent
// conflict losers stay, older ones go.
TEST_F(SavedGameConflictTest, KeptVersionsAreBoundedAndRecentConflictLosersOutliveTheBound) {
  WriteBase("base", 1s);
  BothWrite(true, 20s, "winner", 2s, "recent loser");
  SavedGameMetadata m;
  ASSERT_EQ(OpenAndRead(*deviceA, &m), "winner");
  BothWrite(true, 30s, "winner 2", 3s, "old loser");
  // The second loser has to be in kept/ by now, because the loop below looks for it there.
  ASSERT_EQ(OpenAndRead(*deviceA, &m), "winner 2");
  for (const auto& e : fs::directory_iterator(Folder() / "kept")) {
    const std::string text = *ReadWholeFile(e.path().string(), nullptr);
    if (text.find("old loser") != std::string::npos) {
      // A file time 31 days back makes this loser old enough to go, while "recent loser" keeps its
      // present time.
      fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::hours(24 * 31));
    }
  }
  // Enough ordinary commits to push both losers beyond the newest kKeptVersions, so that only
  // their age decides whether they stay.
  for (int i = 0; i < 70; ++i) {
    ASSERT_EQ(Open(*deviceA, "PlayerData", &m), RequestStatus::Success);
    ASSERT_EQ(Commit(*deviceA, m, std::chrono::seconds(100 + i), "v" + std::to_string(i)), RequestStatus::Success);
  }
  const auto versions = CloudSavedGames(cloudDir).Versions("PlayerData");
  std::vector<std::string> texts;
  for (const auto& v : versions) texts.emplace_back(v.data.begin(), v.data.end());
  EXPECT_EQ(texts.front(), "v69");
  // One current version, kKeptVersions replaced ones and the one recent loser that is spared
  // although it lies outside the bound.
  EXPECT_EQ(texts.size(), 1u + CloudSavedGames::kKeptVersions + 1) << "the current, the newest kept, the recent loser";
  EXPECT_EQ(texts.back(), "recent loser");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "old loser"), 0);
}

TEST_F(SavedGameConflictTest, AVersionLeftBehindByACrashAfterItsSuccessorWasWrittenIsNoConflict) {
  WriteBase("old", 100h);
  // After a single write the folder holds just this one file, so the first entry is the right one.
  const fs::path oldFile = fs::directory_iterator(Folder())->path();
  const std::string oldContents = *ReadWholeFile(oldFile.string(), nullptr);
  // "new" has 1 s against 100 h and would lose a conflict. It must win because it was written as
  // the successor of "old".
  WriteBase("new", 1s);
  // The crash struck between writing "new" and removing "old".
  ASSERT_TRUE(WriteFileAtomically(oldFile.string(), oldContents, nullptr));
  EXPECT_EQ(OpenAndRead(*deviceB), "new");
  EXPECT_EQ(KeptCount(), 0);
}

// A damaged current version is no reason to read an older one or none: the
// open says the save cannot be read and the file stays as it is.
TEST_F(SavedGameConflictTest, ADamagedVersionFileIsReportedAndLeftAlone) {
  // The damages range from a missing byte to a file replaced by a folder, and each has to be
  // reported in the same way.
  const struct {
    const char* damage;
    void (*apply)(const fs::path& file);
  } cases[] = {
      {"one byte short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }},
      {"a byte changed",
       [](const fs::path& f) {
         std::string text = *ReadWholeFile(f.string(), nullptr);
         // "good" becomes "Good" with the length unchanged, so a size check alone would not notice
         // it.
         text[text.find("good")] = 'G';
         ASSERT_TRUE(WriteFileAtomically(f.string(), text, nullptr));
       }},
      {"garbage", [](const fs::path& f) { ASSERT_TRUE(WriteFileAtomically(f.string(), "not a saved game", nullptr)); }},
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"a folder instead",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // Removing the whole cloud restarts the numbering, so "old" is version 1 and "good" is version
    // 2, the file named below.
    fs::remove_all(cloudDir);
    WriteBase("old", 5s);
    WriteBase("good", 6s);
    const fs::path file = Folder() / "00000000000000000002.save";
    ASSERT_TRUE(fs::exists(file));
    c.apply(file);
    const bool wasFolder = fs::is_directory(file);
    // A folder has no contents to read, so an empty text takes their place in the comparison.
    const std::string before = wasFolder ? "" : *ReadWholeFile(file.string(), nullptr);
    // The intact "old" version must not be offered in its place, since the player would lose
    // progress without being told.
    EXPECT_EQ(OpenAndRead(*deviceA), "<corrupt data>");
    EXPECT_EQ(wasFolder ? "" : *ReadWholeFile(file.string(), nullptr), before);
    EXPECT_EQ(fs::is_directory(file), wasFolder);
  }
}

// A folder of the cloud that is there but cannot be listed holds saves that
// cannot be read: never "no save", which would offer a new profile over them.
TEST_F(SavedGameConflictTest, AFileWhereAFolderOfTheSavesShouldBeIsUnreadableNotEmpty) {
  // The obstacle moves up one level each round: the save's own folder, the folder of all saves,
  // then the cloud folder itself.
  for (const fs::path& inTheWay : {Folder(), Folder().parent_path(), fs::path(cloudDir)}) {
    SCOPED_TRACE(inTheWay.string());
    fs::remove_all(cloudDir);
    WriteBase("good", 5s);
    fs::remove_all(inTheWay);
    std::ofstream(inTheWay) << "not a folder";
    EXPECT_EQ(OpenAndRead(*deviceA), "<corrupt data>");
    // The lower layer must say the same through its flag, so that its callers can also tell
    // unreadable from absent.
    EXPECT_TRUE(CloudSavedGames(cloudDir).Inspect("PlayerData").unreadable);
  }
  fs::remove_all(cloudDir);
  EXPECT_EQ(OpenAndRead(*deviceA), "") << "no folder at all is no save";
}

// What a copy tool does to a text file is not damage.
TEST_F(SavedGameConflictTest, AVersionFileWithATrailingNewlineStillReads) {
  WriteBase("good", 5s);
  const fs::path file = Folder() / "00000000000000000001.save";
  // The file is not restored between rounds, so the second ending is added to the first and the
  // file then ends in "\n\r\n".
  for (const char* ending : {"\n", "\r\n"}) {
    ASSERT_TRUE(WriteFileAtomically(file.string(), *ReadWholeFile(file.string(), nullptr) + ending, nullptr));
    EXPECT_EQ(OpenAndRead(*deviceA), "good");
  }
}

}  // namespace
}  // namespace gelbound
