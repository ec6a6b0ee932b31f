#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "lobby/MenuFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/ItemsControll.h"
#include "render/Letterbox.h"
#include "render/Readability.h"
#include "render/TapTargets.h"
#include "render/TextCache.h"
#include "render/UiInput.h"
#include "render/UiRenderer.h"
#include "render/UiWalk.h"
#include "scenes/services/RunArchive.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// Kept runs of every kind and ending, their figures as long as they come,
// over two pages.
class KeptRunsOfEveryKind : public RunArchive {
 public:
  std::vector<KeptRun> List() override {
    const char* const scenes[] = {"Game", "Dungeon", "DebugScene", "Game", "Dungeon", "Game"};
    const char* const ends[] = {"died", "exit", "left", "restarted", "died", ""};
    std::vector<KeptRun> runs;
    for (int i = 0; i < 6; ++i) {
      KeptRun run;
      run.path = "run" + std::to_string(i);
      run.startedAt = 1798853719 - i * 3600;
      run.scene = scenes[i];
      run.figures = {{"wave", "27"},     {"dungeon", "14"}, {"exp", "123456"}, {"crystals", "1234"},
                     {"coins", "26000"}, {"kills", "1234"}, {"end", ends[i]}};
      run.choices = {{"Element", 4}, {"Complexity", 5}, {"Map", 1}, {"SelectedClass", 2}};
      run.seconds = 3599.0;
      run.ended = i != 3;
      run.samples = {{0.0, 250, 0}, {2.0, 200, 12}, {4.0, 120, 30}};
      run.damaged = i == 4;
      if (i == 5) run.otherVersion = "0.0.9";
      runs.push_back(run);
    }
    return runs;
  }
  void Watch(const std::string&) override {}
  void WatchRunEnding() override {}
};

// Every screen and window of the menu, opened as a player opens them.
class EveryMenuScreenTest : public testing::MenuFixture {
 protected:
  // Gives the first object of that name that is not a template. The names must match exactly, odd
  // spellings included; an unknown one is reported as a test failure and gives null.
  GameObject* Object(const std::string& name) const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->name == name && !object->IsTemplate()) return object.get();
    }
    ADD_FAILURE() << "no object " << name;
    return nullptr;
  }
  void Open(const std::vector<std::string>& names) {
    for (const std::string& name : names) Object(name)->SetActive(true);
  }
  void Stock() {
    auto* items = engine.ActiveScene()->FindObjectOfType<ItemsControll>(true);
    // Twelve pieces whose codes differ only in their number, from 10 to 21, so that the inventory
    // screen has filled cells to check.
    for (int i = 0; i < 12; ++i)
      items->AddEquipmentToInv(std::make_shared<Equipment>("#00" + std::to_string(10 + i) + "c1est00:15w"));
  }

  // No class wears a weapon: the dungeon button then refuses with its panel.
  void Unarm() {
    auto* items = engine.ActiveScene()->FindObjectOfType<ItemsControll>(true);
    // Empties slot 3 for each class and leaves the other worn pieces alone. It has to come before
    // the dungeon button is tapped.
    for (auto& worn : items->equipments) worn[3] = nullptr;
  }

  struct Screen {
    const char* name;
    std::function<void()> open;
    bool hasWayBack = true;  // Escape and B leave it
  };
  std::vector<Screen> Screens() {
    return {
        {"lobby", [] {}},
        {"classes", [this] { Tap("ButtonClassScreen"); }},
        {"no weapon", [this] { Unarm(), Tap("ButtonClassScreen"), Tap("ButtonDungeon"); }},
        {"inventory", [this] { Stock(), Tap("ButtonInventory"); }},
        {"upgrade", [this] { Tap("ButtonInventory"), Open({"PanelUpgrade"}); }},
        {"discard", [this] { Tap("ButtonInventory"), Open({"PanelDiscard"}); }},
        {"shop", [this] { Tap("ButtonShop"); }},
        {"shop notice", [this] { Tap("ButtonShop"), Open({"PanelNotEnoughCoins"}); }},
        {"market", [this] { Tap("OpenMarket"); }},
        {"settings", [this] { Tap("OpenSettings"); }},
        {"quit", [this] { Tap("Exit"); }},
        {"link", [this] { Tap("Link3"); }},
        {"message", [this] { MessagePanel::ShowIn(*engine.ActiveScene(), Tr("You own it already.")); }},
        {"compensation", [this] { Open({"PanelCompensation"}); }},
        {"registration",
         [this] {
           Open({"PanelLoading", "PunelRegistration"});
           keeper->registrationMessage->text = "A nickname needs at least 5 characters.";
         },
         false},
        {"on-screen keyboard",
         [this] {
           Open({"PanelLoading", "PunelRegistration"}), Tap("ButtonOnScreenKeyboard");
         }},
        {"offline",
         [this] {
           Open({"PanelLoading", "PunelAboutGooglePlaySave"});
         }},
        {"unreadable save",
         [this] {
           Open({"PanelLoading", "PanelSaveUnreadable"});
         }},
        {"choose save", [this] { Open({"PanelChooseSave"}); }, false},
        {"needs a profile", [this] { Open({"PanelNeedProfile"}); }},
        {"account", [this] { Tap("ButtonAccount"); }},
        {"saves", [this] { Tap("ButtonAccount"), Tap("ButtonSaves"); }},
        {"runs",
         [this] {
           engine.ProvideService<RunArchive>(&runs_);
           Tap("ButtonAccount"), Tap("ButtonRuns");
         }},
        {"no internet",
         [this] {
           Open({"PanelLoading", "PanelWithOutInternet"});
         },
         false},
    };
  }
  void OpenScreen(const Screen& screen) {
    OpenMenu();
    keeper->MainMenuLoad();
    screen.open();
    Frames(1);
  }

  testing::MeasuringTexts texts_;
  KeptRunsOfEveryKind runs_;
};

// In the desktop layout and in the phone's, each at every size it may be
// drawn at; in a browser that may clear the saves, so Settings say so.
TEST_F(EveryMenuScreenTest, EveryTextOfEveryScreenReadsOnPhoneAndDesktopInEveryLanguage) {
  device.savesKept = false;
  for (const std::string& language : GameLanguages()) {
    const testing::ScopedLanguage speaking(language);
    for (const bool phone : {false, true}) {
      device.screen = phone ? ScreenPoints{800, 360} : ScreenPoints{};
      for (const Screen& screen : Screens()) {
        OpenScreen(screen);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 360}, std::pair{2340, 1080}}) {
          const std::vector<std::string> faults =
              testing::ReadabilityFaults(*engine.ActiveScene(), width, height, *texts_, width == 800, language == "ru");
          std::string all;
          for (const std::string& fault : faults) all += "\n  " + fault;
          EXPECT_TRUE(faults.empty()) << language << ", " << screen.name << (phone ? " (phone layout)" : "") << " at "
                                      << width << "x" << height << ":" << all;
        }
      }
    }
  }
}

// On a phone held sideways, whether its browser's 844 x 390 points, a
// window of 800 x 360 or a phone's 2340 x 1080 pixels three to a point.
TEST_F(EveryMenuScreenTest, EveryControlOfEveryScreenTakesAFingertipOnAPhone) {
  struct Phone {
    int width;
    int height;
    float pixelsPerPoint;
  };
  const Phone phones[] = {{844, 390, 1.0f}, {800, 360, 1.0f}, {2340, 1080, 3.0f}};
  device.screen = {800, 360};
  for (const std::string& language : GameLanguages()) {
    const testing::ScopedLanguage speaking(language);
    for (const Screen& screen : Screens()) {
      OpenScreen(screen);
      for (const Phone& phone : phones) {
        const std::vector<std::string> faults =
            testing::TapSizeFaults(*engine.ActiveScene(), phone.width, phone.height, phone.pixelsPerPoint);
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << language << ", " << screen.name << " at " << phone.width << "x" << phone.height
                                    << ":" << all;
      }
    }
  }
}

// Every text of the menu, on a screen shown or one waiting to be, reads in
// Russian: a text missed by the catalogue shows up here even on a window
// the walk above does not open.
TEST_F(EveryMenuScreenTest, EveryTextOfTheMenuIsInTheRussianCatalogue) {
  const testing::ScopedLanguage russian("ru");
  OpenMenu();
  keeper->MainMenuLoad();
  Frames(1);
  for (const Text* text : engine.ActiveScene()->FindObjectsOfType<Text>(true)) {
    const std::string shown = Tr(text->text);
    EXPECT_EQ(testing::EnglishWordIn(shown), "") << text->gameObject()->Path() << " \"" << shown << "\"";
  }
}

// Its fingertip keys take most of a phone's screen, and the field still shows above them.
TEST_F(EveryMenuScreenTest, OnAPhoneTheOnScreenKeyboardLeavesTheNicknameFieldInSight) {
  device.screen = {844, 390};
  for (const Screen& screen : Screens()) {
    if (std::string(screen.name) == "on-screen keyboard") OpenScreen(screen);
  }
  const Rect field = Object("inputNickname")->GetComponent<RectTransform>()->ScreenRect();
  const Rect tray = Object("Tray")->GetComponent<RectTransform>()->ScreenRect();
  ASSERT_TRUE(Object("Tray")->activeInHierarchy());
  EXPECT_LE(field.y + field.height, tray.y);
}

// Tab, the arrows and the d-pad reach every button of the top panel, and
// no other; Escape and B leave every screen that has a way back; in both layouts.
TEST_F(EveryMenuScreenTest, TheKeyboardAndTheControllerReachEveryButtonOfEveryScreen) {
  const Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "the phone layout" : "the desktop layout");
    device.screen = phone ? ScreenPoints{800, 360} : ScreenPoints{};
    for (const Screen& screen : Screens()) {
      OpenScreen(screen);
      Scene& scene = *engine.ActiveScene();
      UiInput keys;
      std::set<std::string> tappable;
      for (Button* button : scene.FindObjectsOfType<Button>()) {
        if (keys.CanTap(scene, *button)) tappable.insert(button->gameObject()->Path());
      }
      ASSERT_FALSE(tappable.empty()) << screen.name;
      const auto highlighted = [&keys] { return keys.Highlighted() ? keys.Highlighted()->gameObject()->Path() : ""; };

      std::set<std::string> tabbed;
      std::map<std::string, Button*> byPath;
      // Round every shown button three times: greyed ones with a reason take the highlight too.
      for (std::size_t i = 0; i < 3 * scene.FindObjectsOfType<Button>().size(); ++i) {
        keys.NavigateNext(scene, true);
        tabbed.insert(highlighted());
        byPath[highlighted()] = keys.Highlighted();
      }
      for (const std::string& path : tappable)
        EXPECT_TRUE(tabbed.contains(path)) << screen.name << ": Tab misses " << path;

      // The arrows, from the first button, over every move from every button reached.
      keys.NavigateNext(scene, true);
      std::set<std::string> reached{highlighted()};
      std::vector<std::string> frontier{highlighted()};
      while (!frontier.empty()) {
        const std::string from = frontier.back();
        frontier.pop_back();
        for (const Vector2 direction : directions) {
          keys.HighlightButton(byPath[from]);
          keys.Navigate(scene, direction);
          if (reached.insert(highlighted()).second) frontier.push_back(highlighted());
        }
      }
      for (const std::string& path : tappable) {
        EXPECT_TRUE(reached.contains(path)) << screen.name << ": the arrows never reach " << path;
      }
      for (const std::string& path : reached) {
        ASSERT_TRUE(byPath[path]) << screen.name << ": Tab never reaches " << path;
        EXPECT_TRUE(tappable.contains(path) || byPath[path]->refusal.size())
            << screen.name << ": " << path << " is covered";
      }
      EXPECT_EQ(keys.Back(scene), screen.hasWayBack) << screen.name;
    }
  }
}

// What a second click on a way back would land on once its window is gone:
// never a button that leaves the game or destroys something.
TEST_F(EveryMenuScreenTest, NoWayBackLiesOverAButtonThatLeavesOrDestroys) {
  const char* const leaving[] = {"Exit", "Link", "Quit", "Discard", "LogOut", "Play", "Dungeon", "TestRoom"};
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "the phone layout" : "the desktop layout");
    device.screen = phone ? ScreenPoints{800, 360} : ScreenPoints{};
    for (const Screen& screen : Screens()) {
      if (!screen.hasWayBack) continue;
      OpenScreen(screen);
      Scene& scene = *engine.ActiveScene();
      UiInput pointer;
      Button* back = nullptr;
      for (Button* button : scene.FindObjectsOfType<Button>()) {
        if (button->cancel && pointer.CanTap(scene, *button)) back = button;
      }
      ASSERT_NE(back, nullptr) << screen.name;
      const Vector2 at = back->GetComponent<RectTransform>()->ScreenRect().Centre();
      const std::string backPath = back->gameObject()->Path();
      ASSERT_TRUE(back->Press());
      Frames(1);
      for (Button* button : scene.FindObjectsOfType<Button>()) {
        const auto* rect = button->GetComponent<RectTransform>();
        if (!rect || !rect->ScreenRect().Contains(at) || !pointer.CanTap(scene, *button)) continue;
        for (const char* word : leaving) {
          EXPECT_EQ(button->gameObject()->name.find(word), std::string::npos)
              << screen.name << ": " << backPath << " lies over " << button->gameObject()->Path();
        }
      }
    }
  }
}

}  // namespace
}  // namespace gelbound
