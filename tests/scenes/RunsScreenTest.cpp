#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/MenuFixture.h"
#include "platform/ui/RectTransform.h"
#include "scenes/menu/RunChart.h"
#include "scenes/menu/RunsControll.h"
#include "scenes/services/RunArchive.h"

namespace gelbound {
namespace {

// Seven kept runs, the fifth damaged; remembers the watch asked for.
class SevenRuns : public RunArchive {
 public:
  std::vector<KeptRun> List() override {
    std::vector<KeptRun> runs;
    for (int i = 0; i < 7; ++i) {
      KeptRun run;
      run.path = "run" + std::to_string(i);
      run.scene = "Game";
      run.ended = true;
      run.seconds = 6.0;
      run.samples = {{0.0, 200, 0}, {2.0, 100, 10}, {4.0, 50, 5}};
      run.damaged = i == 4;
      runs.push_back(run);
    }
    return runs;
  }
  void Watch(const std::string& path) override { watched = path; }
  void WatchRunEnding() override {}
  std::string watched;
};

class RunsScreenTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    engine.ProvideService<RunArchive>(&archive);
    OpenMenu();
    runs = engine.ActiveScene()->FindObjectOfType<RunsControll>(true);
    runs->OpenRuns();
  }
  Vector2 Column(int row, const std::string& column) const {
    const GameObject* object =
        engine.ActiveScene()->Find("Canvas/PanelRuns/Window/Row" + std::to_string(row) + "/chart/plot/" + column);
    const RectTransform* rect = object->GetComponent<RectTransform>();
    return {rect->anchoredPosition.y, rect->sizeDelta.y};
  }
  SevenRuns archive;
  RunsControll* runs = nullptr;
};

// Each column shows the checkpoint in force in its slice of the run's time,
// health and enemies each against the run's highest.
TEST_F(RunsScreenTest, TheChartDrawsHealthAndEnemiesOverTheRunsTime) {
  const float plot = kRunChartHeight - 8.0f;
  const struct {
    const char* column;
    float health;   // of the plot's height
    float enemies;  // the mark's height above the bottom, of the plot's height less the mark
  } cases[] = {{"0", 1.0f, 0.0f},  {"12", 1.0f, 0.0f},  {"13", 0.5f, 1.0f},
               {"26", 0.5f, 1.0f}, {"27", 0.25f, 0.5f}, {"39", 0.25f, 0.5f}};
  for (const auto& c : cases) {
    const Vector2 health = Column(0, std::string("health") + c.column);
    EXPECT_FLOAT_EQ(health.y, plot * c.health) << c.column;
    EXPECT_FLOAT_EQ(health.x, plot - health.y) << c.column << " stands on the bottom";
    const Vector2 enemies = Column(0, std::string("enemies") + c.column);
    EXPECT_FLOAT_EQ(plot - 4.0f - enemies.x, (plot - 4.0f) * c.enemies) << c.column;
  }
}

TEST_F(RunsScreenTest, WatchAsksForTheRunOfItsRowOnThePageShownAndNotForADamagedOne) {
  runs->Watch(1);
  EXPECT_EQ(archive.watched, "run1");
  runs->NextPage();
  runs->Watch(0);
  EXPECT_EQ(archive.watched, "run1") << "the fifth is damaged";
  runs->Watch(1);
  EXPECT_EQ(archive.watched, "run5");
  runs->Watch(3);
  EXPECT_EQ(archive.watched, "run5") << "no fourth row on the last page";
}

}  // namespace
}  // namespace gelbound
