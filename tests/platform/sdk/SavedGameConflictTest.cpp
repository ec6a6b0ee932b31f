/*
 * Checks which save survives when two devices commit over the same version in one shared cloud
 * folder. Both commits succeed, and the choice shows when a device next opens the save: data beats
 * an empty save, then the longer played time wins, then the later commit. The loser's contents
 * stay under kept/, which the tests read straight from the disk. Tests that try both commit orders
 * delete the whole save folder before each pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/AtomicFile.h"
#include "support/CloudFixture.h"

namespace gelbound {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Two devices (two services on one cloud folder) that both opened the same
// version of "PlayerData" and then both wrote it.
class SavedGameConflictTest : public testing::CloudFixture {
 protected:
  void SetUp() override {
    deviceA = MakeSignedIn();
    deviceB = MakeSignedIn();
  }

  // Both open now; then `first` commits, then the other.
  void BothWrite(bool aFirst, PlayedTime playedA, const std::string& textA, PlayedTime playedB,
                 const std::string& textB) {
    // Both opens must come before either commit, or the second write would simply follow the first
    // and there would be no conflict. A failed ASSERT returns from this helper only, not from the
    // test that called it.
    SavedGameMetadata a;
    SavedGameMetadata b;
    ASSERT_EQ(Open(*deviceA, "PlayerData", &a), RequestStatus::Success);
    ASSERT_EQ(Open(*deviceB, "PlayerData", &b), RequestStatus::Success);
    ASSERT_EQ(a.version, b.version);
    if (aFirst) {
      ASSERT_EQ(Commit(*deviceA, a, playedA, textA), RequestStatus::Success);
      ASSERT_EQ(Commit(*deviceB, b, playedB, textB), RequestStatus::Success);
    } else {
      ASSERT_EQ(Commit(*deviceB, b, playedB, textB), RequestStatus::Success);
      ASSERT_EQ(Commit(*deviceA, a, playedA, textA), RequestStatus::Success);
    }
  }
  // Opens before it commits, so the new save follows the current one and causes no conflict of its
  // own.
  void WriteBase(const std::string& text, PlayedTime played) {
    SavedGameMetadata m;
    ASSERT_EQ(Open(*deviceA, "PlayerData", &m), RequestStatus::Success);
    ASSERT_EQ(Commit(*deviceA, m, played, text), RequestStatus::Success);
  }
  fs::path Folder() const { return fs::path(cloudDir) / "saves" / "PlayerData"; }
  // Returns the contents of the files, not their names. Subfolders such as kept/ are skipped, and
  // a folder that does not exist counts as empty. Each file has to be readable, since the result
  // of the read is used unchecked.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.is_regular_file()) names.push_back(*ReadWholeFile(e.path().string(), nullptr));
    }
    return names;
  }
  int KeptCount() const { return static_cast<int>(FilesIn(Folder() / "kept").size()); }
  bool KeptHolds(const std::string& text) const {
    for (const std::string& contents : FilesIn(Folder() / "kept")) {
      // A match anywhere in the file is enough, so whatever else is stored around the text does
      // not matter.
      if (contents.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<LocalGameServices> deviceA;
  std::unique_ptr<LocalGameServices> deviceB;
};

TEST_F(SavedGameConflictTest, TheLongerPlayedTimeWinsWhicheverDeviceWroteLastAndTheLoserIsKept) {
  for (const bool aFirst : {true, false}) {
    // Also removes kept/, whose file from the first pass would otherwise make the count two.
    fs::remove_all(Folder());
    WriteBase("played profile v1", 3600s);
    // Device A played on for hours; device B pushed a freshly made profile.
    BothWrite(aFirst, 5h, "played profile v2", 3s, "new profile");
    // Both devices open in turn, so the second must arrive at the same winner, and the second open
    // must not add another kept file.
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
    // There is no base save here: both devices start from a save that does not exist yet. Ten
    // hours with no data lose to one second with data, so emptiness has to be judged before played
    // time.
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
    // The tie has to be settled from what lies in the cloud, so that a device that wrote neither
    // save agrees with the two that did.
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
  // The metadata filled in here describes the winner, so the commit below builds on it and
  // replaces it without a new conflict.
  ASSERT_EQ(OpenAndRead(*deviceB, &m), "long");
  ASSERT_EQ(Commit(*deviceB, m, 25s, "long, continued on B"), RequestStatus::Success);
  EXPECT_EQ(OpenAndRead(*deviceA), "long, continued on B");
  EXPECT_EQ(KeptCount(), 1);
  EXPECT_EQ(FilesIn(Folder()).size(), 1u) << "only the current version is left beside kept/";
}

TEST_F(SavedGameConflictTest, WritesOneAfterAnotherLeaveOneVersionAndNothingKept) {
  SavedGameMetadata m;
  for (int i = 1; i <= 3; ++i) {
    // The devices take turns A, B, A, and each opens after the other's commit, so each write
    // builds on the newest version.
    LocalGameServices& device = i % 2 ? *deviceA : *deviceB;
    ASSERT_EQ(Open(device, "PlayerData", &m), RequestStatus::Success);
    ASSERT_EQ(Commit(device, m, std::chrono::seconds(i), "v" + std::to_string(i)), RequestStatus::Success);
  }
  EXPECT_EQ(OpenAndRead(*deviceA), "v3");
  EXPECT_EQ(FilesIn(Folder()).size(), 1u);
  EXPECT_EQ(KeptCount(), 0);
}

TEST_F(SavedGameConflictTest, AVersionLeftBehindByACrashAfterItsSuccessorWasWrittenIsNoConflict) {
  WriteBase("old", 100h);
  // A single commit has left one file in the folder, so the first entry is that save.
  const fs::path oldFile = fs::directory_iterator(Folder())->path();
  const std::string oldContents = *ReadWholeFile(oldFile.string(), nullptr);
  // The old save has 100 hours and this one a single second. If the two were taken for a conflict,
  // "old" would win on played time, so reading "new" shows that it is known as the successor.
  WriteBase("new", 1s);
  // The crash struck between writing "new" and removing "old".
  ASSERT_TRUE(WriteFileAtomically(oldFile.string(), oldContents, nullptr));
  EXPECT_EQ(OpenAndRead(*deviceB), "new");
  EXPECT_EQ(KeptCount(), 0);
}

TEST_F(SavedGameConflictTest, AnUnreadableVersionFileIsLeftAloneAndPassedOver) {
  WriteBase("good", 5s);
  // The high number in the name earns the file nothing, because its contents do not read as a
  // save.
  std::ofstream(Folder() / "00000000000000000099.save") << "not a saved game";
  EXPECT_EQ(OpenAndRead(*deviceA), "good");
  EXPECT_TRUE(fs::exists(Folder() / "00000000000000000099.save"));
}

}  // namespace
}  // namespace gelbound
