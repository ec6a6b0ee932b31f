#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arena/ArenaEnding.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "render/Readability.h"
#include "render/RunScreensFixture.h"
#include "render/TapTargets.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

// The texts of both runs: in Russian every one is in the catalogue, the
// HUD's and the panels' (open or not yet) and what the run writes into them
// as it goes; in both languages each fits its box.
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

  Scene& OpenArena() {
    pref::ComplexityInRun.Set(prefs, 2);
    Scene& scene = Load(BuildGameScene, "Game");
    Frames(2);
    return scene;
  }

  void EnterDungeon() {
    OpenMenu();
    Step();
    ASSERT_TRUE(Tap("ButtonClassScreen"));
    ASSERT_TRUE(Tap("ButtonDungeon"));
    Frames(70);
    ASSERT_EQ(engine.ActiveScene()->name(), "Dungeon");
  }

  using Panel = std::pair<const char*, std::function<void()>>;
  // The run's HUD, its pause panel, its death panel and the run's own
  // `panels`, each entered afresh by `enter`, fit their boxes in every language.
  void CheckPanelsFit(const std::function<void()>& enter, const std::vector<Panel>& panels) {
    for (const std::string& language : GameLanguages()) {
      const testing::ScopedLanguage speaking(language);
      std::vector<Panel> screens = {
          {"the HUD", [] {}},
          {"the pause", [this] { ASSERT_TRUE(Tap("PauseButton")), Frames(1); }},
          {"the death",
           [this] {
             engine.ActiveScene()->FindObjectOfType<MovePlayer>()->Health = 0;
             Frames(2);
           }},
      };
      screens.insert(screens.end(), panels.begin(), panels.end());
      for (const auto& [what, open] : screens) {
        enter();
        open();
        CheckFits(language, what);
      }
    }
  }

  // The run's HUD and `panel` opened over it, checked as the menu's screens are.
  void CheckFits(const std::string& language, const std::string& what) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 360}, std::pair{2340, 1080}}) {
      const std::vector<std::string> faults =
          testing::ReadabilityFaults(*engine.ActiveScene(), width, height, *texts_, width == 800);
      EXPECT_TRUE(faults.empty()) << language << ", " << what << " at " << width << "x" << height << ":"
                                  << Listed(faults);
    }
    // And every control of them takes a fingertip on a phone.
    for (const auto& [width, height, pixelsPerPoint] :
         {std::tuple{844, 390, 1.0f}, std::tuple{800, 360, 1.0f}, std::tuple{2340, 1080, 3.0f}}) {
      const std::vector<std::string> faults =
          testing::TapSizeFaults(*engine.ActiveScene(), width, height, pixelsPerPoint);
      EXPECT_TRUE(faults.empty()) << language << ", " << what << " at " << width << "x" << height << ":"
                                  << Listed(faults);
    }
  }

  testing::MeasuringTexts texts_;
};

TEST_F(RunTextsTest, TheArenaSpeaksRussianFromTheFirstWaveToTheStatistics) {
  const testing::ScopedLanguage russian("ru");
  Scene& scene = OpenArena();
  MovePlayer* player = scene.FindObjectOfType<MovePlayer>();
  ArenaEnding* ending = scene.FindObjectOfType<ArenaEnding>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(ending, nullptr);
  ending->Fell(*player);
  EXPECT_TRUE(EnglishLeft().empty()) << Listed(EnglishLeft());
}

TEST_F(RunTextsTest, TheDungeonSpeaksRussianFromItsFirstRoomToItsRewards) {
  const testing::ScopedLanguage russian("ru");
  EnterDungeon();
  EXPECT_TRUE(EnglishLeft().empty()) << Listed(EnglishLeft());
}

TEST_F(RunTextsTest, TheArenasHudAndPanelsFitInEveryLanguage) {
  CheckPanelsFit([this] { OpenArena(); },
                 {{"the upgrades", [this] { ASSERT_TRUE(Tap("UpgradesButton")), Frames(1); }}});
}

TEST_F(RunTextsTest, TheDungeonsHudAndPanelsFitInEveryLanguage) {
  CheckPanelsFit(
      [this] { EnterDungeon(); },
      {{"the rewards", [this] {
          Scene& scene = *engine.ActiveScene();
          MovePlayer* player = scene.FindObjectOfType<MovePlayer>();
          player->Exp = 520;
          player->transform().SetPosition(scene.FindObjectOfType<EndDungeonControll>()->transform().position());
          Frames(3);
        }}});
}

}  // namespace
}  // namespace gelbound
