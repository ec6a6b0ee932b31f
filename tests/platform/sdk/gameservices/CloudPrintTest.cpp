/*
 * Compares the printout of a cloud folder with the exact text expected. Services from the fixture
 * fill the folder first, and PrintCloud then reads it without changing it. Each record is one line
 * of fields split by tabs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdk/gameservices/CloudPrint.h"
#include "support/CloudFixture.h"

namespace gelbound {
namespace {

using namespace std::chrono_literals;

class CloudPrintTest : public testing::CloudFixture {
 protected:
  std::string Printed() {
    std::ostringstream out;
    PrintCloud(out, cloudDir);
    return out.str();
  }
};

TEST_F(CloudPrintTest, AnEmptyCloudPrintsThatThereIsNoSave) { EXPECT_EQ(Printed(), "savedgame\tPlayerData\tnone\n"); }

TEST_F(CloudPrintTest, PrintsTheAccountTheSaveTheAchievementsAndTheScores) {
  auto services = Make();
  services->SetCatalog({{{"ach_a", "A"}, {"ach_b", "B"}}, {{"board", "Board"}}});
  ASSERT_EQ(SignIn(*services), SignInStatus::Success);
  SavedGameMetadata m;
  ASSERT_EQ(Open(*services, "PlayerData", &m), RequestStatus::Success);
  // The text holds a tab, a backslash and a line break, which have to be printed as escapes so
  // that the save stays one field on one line. The played time of 3723042 ms is printed in
  // seconds, as 3723.042.
  ASSERT_EQ(Commit(*services, m, 3723042ms, "0%1%50%Ник\tname\\\n", "Saved game at 23/12/2026 12:00"),
            RequestStatus::Success);
  // Reported before ach_a but printed after it, so the printout does not follow the order of the
  // reports.
  services->ReportProgress("ach_b", 100, {});
  services->ReportProgress("ach_a", 12.5, {});
  services->ReportScore(4200, "board", {});
  Deliver(*services);

  EXPECT_EQ(Printed(),
            "account\tPlayer\n"
            "savedgame\tPlayerData\ttext\t0%1%50%Ник\\tname\\\\\\n\n"
            "savedgame\tPlayerData\tplayedTime\t3723.042\n"
            "savedgame\tPlayerData\tdescription\tSaved game at 23/12/2026 12:00\n"
            "achievement\tach_a\t12.5\n"
            "achievement\tach_b\t100\n"
            "leaderboard\tboard\t4200\n");
}

TEST_F(CloudPrintTest, AnUnresolvedConflictPrintsWhatTheNextOpenChoosesAndChangesNothing) {
  auto a = MakeSignedIn();
  auto b = MakeSignedIn();
  SavedGameMetadata ma;
  SavedGameMetadata mb;
  ASSERT_EQ(Open(*a, "PlayerData", &ma), RequestStatus::Success);
  ASSERT_EQ(Open(*b, "PlayerData", &mb), RequestStatus::Success);
  // Both devices opened before either commits, so the two saves conflict. Nine seconds beat two,
  // which makes "long" the one printed.
  ASSERT_EQ(Commit(*a, ma, 2s, "short", "a"), RequestStatus::Success);
  ASSERT_EQ(Commit(*b, mb, 9s, "long", "b"), RequestStatus::Success);

  const std::string expected =
      "account\tPlayer\n"
      "savedgame\tPlayerData\ttext\tlong\n"
      "savedgame\tPlayerData\tplayedTime\t9.000\n"
      "savedgame\tPlayerData\tdescription\tb\n"
      "savedgame\tPlayerData\tconflicting\t1\n";
  EXPECT_EQ(Printed(), expected);
  EXPECT_EQ(Printed(), expected) << "printing resolved nothing";
  // Opening settles the conflict, so the losing save is now counted as kept.
  ASSERT_EQ(OpenAndRead(*a), "long");
  EXPECT_NE(Printed().find("savedgame\tPlayerData\tkept\t1\n"), std::string::npos);
}

}  // namespace
}  // namespace gelbound
