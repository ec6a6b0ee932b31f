#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/ArenaEnding.h"
#include "arena/GameManager.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "render/RunScreensFixture.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// The texts of both runs in Russian: the HUD, the panels (open or not yet)
// and what the run writes into them as it goes.
class RunTextsTest : public testing::RunScreensFixture {
 protected:
  // Every text of the scene's objects, shown or waiting to be, as drawn, with a word left English.
  std::vector<std::string> EnglishLeft() const {
    std::vector<std::string> left;
    for (const auto& object : engine.ActiveScene()->Objects()) {
      const Text* text = object->GetComponent<Text>();
      if (!text) continue;
      const std::string shown = Tr(text->text);
      if (!testing::EnglishWordIn(shown).empty()) left.push_back(object->Path() + " \"" + shown + "\"");
    }
    return left;
  }

  testing::ScopedLanguage russian{"ru"};
};

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST_F(RunTextsTest, TheArenaSpeaksRussianFromTheFirstWaveToTheStatistics) {
  pref::ComplexityInRun.Set(prefs, 2);
  Scene& scene = Load(BuildGameScene, "Game");
  Frames(2);
  MovePlayer* player = scene.FindObjectOfType<MovePlayer>();
  ASSERT_NE(player, nullptr);
  ArenaEnding* ending = scene.FindObjectOfType<ArenaEnding>();
  ASSERT_NE(ending, nullptr);
  ending->Fell(*player);
  EXPECT_TRUE(EnglishLeft().empty()) << Listed(EnglishLeft());
}

TEST_F(RunTextsTest, TheDungeonSpeaksRussianFromItsFirstRoomToItsRewards) {
  OpenMenu();
  Step();
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  ASSERT_TRUE(Tap("ButtonDungeon"));
  Frames(70);
  ASSERT_EQ(engine.ActiveScene()->name(), "Dungeon");
  EXPECT_TRUE(EnglishLeft().empty()) << Listed(EnglishLeft());
}

}  // namespace
}  // namespace gelbound
