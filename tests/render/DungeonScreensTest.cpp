/*
 * Reaches the dungeon through the menu as a player would and checks an encounter, the pause panel
 * and the reward panel. Each test begins with EnterDungeon, which fills `player` and `exit`, and
 * then brings about its situation: two of them set the player down beside an altar or on the exit
 * and step frames until the scene has reacted. Widget rectangles, texts and pixel counts are then
 * compared with what should be in view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dungeon/Altar.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "render/RunScreensFixture.h"
#include "run/MovePlayer.h"

namespace gelbound {
namespace {

constexpr Color kEnemyBar = Color::Rgb(235, 70, 70);

// The dungeon drawn headless at 1280 x 720, reached from a new profile's
// class screen: a room during an encounter and the exit's reward panel.
class DungeonScreensTest : public testing::RunScreensFixture {
 protected:
  // Has to return void because it uses ASSERT. The scene's name is confirmed before the lookups,
  // as the menu is the active scene until the dungeon has loaded.
  void EnterDungeon() {
    OpenMenu();
    Step();
    ASSERT_TRUE(Tap("ButtonClassScreen"));
    ASSERT_TRUE(Tap("ButtonDungeon"));
    Frames(2);
    ASSERT_EQ(engine.ActiveScene()->name(), "Dungeon");
    player = engine.ActiveScene()->FindObjectOfType<MovePlayer>();
    exit = engine.ActiveScene()->FindObjectOfType<EndDungeonControll>();
    Frames(70);
  }

  MovePlayer* player = nullptr;
  EndDungeonControll* exit = nullptr;
};

TEST_F(DungeonScreensTest, AnEncounterShowsTheHudTheDungeonLevelTheEnemiesAndTheShutDoor) {
  EnterDungeon();
  std::vector<Altar*> altars = engine.ActiveScene()->FindObjectsOfType<Altar>();
  // Picks the altar furthest left: of altars at x = 12, 30 and 21 it takes the one at 12. There
  // must be at least one, since the result is dereferenced at once.
  const Altar* first = *std::min_element(altars.begin(), altars.end(), [](const Altar* a, const Altar* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  player->transform().SetPosition(first->transform().position() + Vector3{-2.0f, 1.0f, 0.0f});
  player->Defense = 100.0;  // it must live to be looked at
  Aim({1.0f, 0.2f});
  Frames(60 * 5);
  // Confirms that the encounter is running and its door is shut before the picture is judged;
  // otherwise the checks below would be looking at a quiet room.
  ASSERT_TRUE(first->isActive);
  ASSERT_TRUE(first->doors[0]->activeInHierarchy());
  ASSERT_GE(EnemiesInView(), 2);
  EXPECT_GE(Check("Canvas", "dungeon-encounter"), 4) << "the bars' numbers, \"Dungeon: 1\" and the altar's line";
  EXPECT_EQ(engine.ActiveScene()->Find("Canvas/TopBar/WaveText")->GetComponent<Text>()->text, "Dungeon: 1");
  EXPECT_GT(screen_.Marks({600, 320, 80, 80}), 300) << "the player stands out in the middle";
  EXPECT_GT(screen_.Count({0, 0, 1280, 720}, kEnemyBar, 8), 20) << "the enemies show their health bars";
}

// The dungeon has no Restart: its pause panel closes up round its two buttons.
TEST_F(DungeonScreensTest, ThePausePanelLeavesNoGapWhereARestartWouldBe) {
  EnterDungeon();
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  const auto rect = [this](const std::string& path) {
    return engine.ActiveScene()->Find(path)->GetComponent<RectTransform>()->ScreenRect();
  };
  const Rect resume = rect("Canvas/PausePanel/Panel/Resume");
  const Rect leave = rect("Canvas/PausePanel/Panel/Leave");
  const Rect window = rect("Canvas/PausePanel/Panel");
  // The gap runs from the bottom of Resume to the top of Leave: with Resume at y = 300 and 60 high
  // and Leave at 380, it is 20.
  EXPECT_LT(leave.y - (resume.y + resume.height), 40.0f);
  EXPECT_LT(window.y + window.height - (leave.y + leave.height), 60.0f);
  EXPECT_GE(Check("Canvas/PausePanel", "dungeon-pause"), 3);
}

TEST_F(DungeonScreensTest, TheRewardPanelShowsItsTextACellPerRewardAndItsButton) {
  EnterDungeon();
  // Set before the player is moved, so that the experience is already in place when the exit gives
  // its rewards.
  player->Exp = 520;
  player->transform().SetPosition(exit->transform().position());
  Frames(3);
  ASSERT_TRUE(exit->Rewarded());
  const int cells = exit->Content->transform.childCount();
  // Also keeps the loop over the cells from passing on an empty panel.
  ASSERT_GE(cells, 5);
  // The title, the text and the button's caption; the cells lie in a grid.
  EXPECT_GE(Check("Canvas/EndPanelRewards", "dungeon-rewards"), 3);
  const auto centre = [this](const std::string& path) {
    return engine.ActiveScene()->Find(path)->GetComponent<RectTransform>()->ScreenRect().Centre().x;
  };
  EXPECT_FLOAT_EQ(centre("Canvas/EndPanelRewards/Panel/title"), 640.0f) << "\"Dungeon cleared\" in the middle";
  EXPECT_FLOAT_EQ(centre("Canvas/EndPanelRewards/Panel/text"), 640.0f);
  for (const Transform* cell : exit->Content->transform.children()) {
    EXPECT_FALSE(cell->Find("Image")->gameObject()->GetComponent<Image>()->sprite.empty());
    // A cell may lack a count. Where there is one it must start with 'x', as in "x3"; an empty
    // text fails the comparison too, since its element 0 is the null character.
    if (const Transform* count = cell->Find("count")) {
      EXPECT_EQ(count->gameObject()->GetComponent<Text>()->text[0], 'x');
    }
  }
}

}  // namespace
}  // namespace gelbound
