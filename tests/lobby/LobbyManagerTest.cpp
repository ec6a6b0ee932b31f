/*
 * Drives the lobby of the game's own menu scene by direct calls and by taps, and reads the outcome
 * from the preferences, the shown markers, the message panel and the test device. Preferences that
 * the lobby restores are seeded before OpenMenu, because it takes them up as it starts. Starting a
 * run stores the joystick kind, and for the arena the difficulty too, before the scene changes.
 * RunScenes puts stubs in place of the run scenes, while LobbyWithoutRunsTest leaves them out so
 * that a start is refused.
 */
#include "lobby/LobbyManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include <string>

#include "MenuFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "render/UiInput.h"
#include "render/art/PictureBook.h"

namespace gelbound {
namespace {

class LobbyManagerTest : public testing::MenuFixture {
 protected:
  const std::string& Label() const { return lobby->ComplexityText->text; }
  // No test here expects -99 as a stored choice, so a key that was never written cannot pass for a
  // stored 0 or -1.
  int Stored(const PrefKey<int>& key) const { return key.Get(prefs, -99); }
};

TEST_F(LobbyManagerTest, DifficultyStaysWithinEasyAndHellAndShowsItsName) {
  OpenMenu();
  struct Case {
    int from;
    int arrow;  // 0 lowers, 1 raises, anything else only shows the name
    int to;
    const char* name;
  };
  const Case cases[] = {
      {1, 0, 1, "Easy"}, {1, 1, 2, "Medium"}, {2, 1, 3, "Hard"},  {3, 1, 4, "Ultra"},
      {4, 1, 5, "HELL"}, {5, 1, 5, "HELL"},   {5, 0, 4, "Ultra"}, {3, 7, 3, "Hard"},
  };
  for (const Case& c : cases) {
    // Set directly, so that each row starts from its own value and not from where the last one
    // ended. The arrows stop at 1 and 5: from 5, raising stays at 5 and the label still reads
    // "HELL".
    lobby->Complexity = c.from;
    lobby->SetComplexity(c.arrow);
    EXPECT_EQ(lobby->Complexity, c.to) << c.from << " arrow " << c.arrow;
    EXPECT_EQ(Label(), c.name) << c.from << " arrow " << c.arrow;
  }
  // The last row left "Hard" on the label, which is what must remain.
  lobby->SetComplexityText(9);
  EXPECT_EQ(Label(), "Hard") << "a value without a name leaves the label";
}

TEST_F(LobbyManagerTest, StoredDifficultyWithoutANameIsShownAsTheSceneHadItAndPassedOnUnchanged) {
  // These lie just outside the named levels 1 to 5 but inside the range the lobby accepts from
  // storage, so they are kept and not pulled to 1 or 5.
  for (const int stored : {0, 6}) {
    pref::Complexity.Set(prefs, stored);
    OpenMenu();
    EXPECT_EQ(lobby->Complexity, stored);
    EXPECT_EQ(Label(), "Easy") << "the scene's text stays";
    ASSERT_TRUE(Tap("Play"));
    EXPECT_EQ(Stored(pref::Complexity), stored);
    Frames(1);  // the run starts; the next round opens the menu again
  }
}

TEST_F(LobbyManagerTest, StoredDifficultyOutOfRangeIsShownAndPassedOnAsItsNearestEnd) {
  // A stored difficulty is held to 0 to 299, wider than the named levels: -5 becomes 0 and the
  // largest int becomes 299. Play then writes the limited value back in place of the stored one.
  const struct { int stored, played; } cases[] = {{-5, 0}, {-1000000, 0}, {std::numeric_limits<int>::max(), 299}};
  for (const auto& c : cases) {
    pref::Complexity.Set(prefs, c.stored);
    OpenMenu();
    EXPECT_EQ(lobby->Complexity, c.played) << c.stored;
    ASSERT_TRUE(Tap("Play"));
    EXPECT_EQ(Stored(pref::Complexity), c.played) << c.stored;
    Frames(1);
  }
}

TEST_F(LobbyManagerTest, StartRestoresTheChoicesAndResetsMapAndBuff) {
  pref::Complexity.Set(prefs, 4);
  pref::Element.Set(prefs, 3);
  pref::joystick.Set(prefs, 2);
  pref::Map.Set(prefs, 1);
  pref::Buf.Set(prefs, 1);
  OpenMenu();
  EXPECT_EQ(Label(), "Ultra");
  EXPECT_EQ(lobby->tek1, 3);
  for (int element = 0; element < 5; ++element) EXPECT_EQ(Shown(lobby->Elements[element]), element == 3) << element;
  EXPECT_EQ(lobby->DropDownUI->value(), 2);
  for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(Shown(lobby->TestJoysticks[kind]), kind == 2) << kind;
  // Both were seeded with 1, so 0 and -1 show that the start overwrites them, while difficulty,
  // element and joystick are carried over.
  EXPECT_EQ(Stored(pref::Map), 0);
  EXPECT_EQ(Stored(pref::Buf), -1);
  EXPECT_TRUE(Shown(lobby->Bufs[2])) << "no buff is marked";
}

TEST_F(LobbyManagerTest, AFirstStartChoosesEasyAndTheFirstElement) {
  OpenMenu();
  EXPECT_EQ(lobby->Complexity, 1);
  EXPECT_EQ(Label(), "Easy");
  EXPECT_EQ(Stored(pref::Element), 0);
  EXPECT_TRUE(Shown(lobby->Elements[0]));
  // The dropdown shows 0 without storing it; the key is written when a kind is chosen or a run
  // starts. Element differs: its first value is stored at once.
  EXPECT_FALSE(pref::joystick.Exists(prefs));
  EXPECT_EQ(lobby->DropDownUI->value(), 0);
}

TEST_F(LobbyManagerTest, AStoredElementTheLobbyDoesNotHaveFallsBackToTheFirst) {
  // The two values next to the valid range 0 to 4. The fallback is also written back, so the
  // preference and tek1 agree afterwards.
  for (const int stored : {-1, 5}) {
    pref::Element.Set(prefs, stored);
    OpenMenu();
    EXPECT_EQ(lobby->tek1, 0) << stored;
    EXPECT_EQ(Stored(pref::Element), 0) << stored;
  }
}

TEST_F(LobbyManagerTest, SelectingAnElementMovesItsMarker) {
  OpenMenu();
  // Two choices in a row, because the second must also hide the marker of the first.
  lobby->SelectElement(2);
  lobby->SelectElement(4);
  EXPECT_EQ(Stored(pref::Element), 4);
  for (int element = 0; element < 5; ++element) EXPECT_EQ(Shown(lobby->Elements[element]), element == 4) << element;
  lobby->SelectElement(5);
  EXPECT_EQ(Stored(pref::Element), 4) << "an element without a marker is refused";
  EXPECT_EQ(lobby->tek1, 4);
}

TEST_F(LobbyManagerTest, NoBuffShowsItsOwnMarkerAndStoresMinusOne) {
  // The last two flags are set so that Buf1 is unlocked and the tap below can succeed.
  pref::Unlock.Set(prefs, "000011");
  OpenMenu();
  ASSERT_TRUE(Tap("Buf1"));
  EXPECT_EQ(Stored(pref::Buf), 1);
  EXPECT_TRUE(Shown(lobby->Bufs[1]));
  EXPECT_FALSE(Shown(lobby->Bufs[2]));

  // Choosing no buff is stored as -1, but its marker is Bufs[2], after the markers of buffs 0 and
  // 1.
  lobby->SelectBuf(-1);
  EXPECT_EQ(Stored(pref::Buf), -1);
  EXPECT_EQ(lobby->tek2, -1);
  EXPECT_TRUE(Shown(lobby->Bufs[2]));
  EXPECT_FALSE(Shown(lobby->Bufs[1]));
  // The old and the new marker are the same object here, so hiding the old one has to come before
  // showing the new one, or no marker would be left.
  lobby->SelectBuf(-1);
  EXPECT_TRUE(Shown(lobby->Bufs[2])) << "choosing no buff twice keeps its marker";

  // 2 is the place of the no-buff marker but not a buff, 3 is past the markers, and -2 is below
  // the one negative value with a meaning.
  for (const int missing : {2, 3, -2}) {
    lobby->SelectBuf(missing);
    EXPECT_EQ(Stored(pref::Buf), -1) << missing;
  }
}

TEST_F(LobbyManagerTest, ALockedChoiceShowsItsLockAndPriceAndATapSaysWhereToGetIt) {
  // More than the price of 40, so the element is locked because it has not been bought, not
  // because the balance is short.
  pref::Crystals.Set(prefs, 100);
  OpenMenu();
  Frames(1);
  const auto lockShown = [this](const std::string& name) { return engine.ActiveScene()->Find(name) != nullptr; };
  EXPECT_TRUE(lockShown("Canvas/Lobby/Arena/Element1Lock"));
  EXPECT_FALSE(lockShown("Canvas/Lobby/Arena/Element0Lock")) << "Fire is always open";

  // A click on the locked Ice, as the mouse sends it.
  UiInput pointer;
  // Tap would not do here: it calls Press, which just returns false on a locked button. The
  // pointer's path is the one that leads to the message about the market.
  const Vector2 ice = ButtonNamed("Element1")->GetComponent<RectTransform>()->ScreenRect().Centre();
  pointer.Update(*engine.ActiveScene(), 1.0);
  pointer.PointerMove(*engine.ActiveScene(), UiInput::kMouse, ice);
  pointer.PointerDown(*engine.ActiveScene(), UiInput::kMouse, ice);
  pointer.PointerUp(*engine.ActiveScene(), UiInput::kMouse, ice);
  EXPECT_EQ(Message(), "Unlock it in the market for 40 crystals");
  EXPECT_EQ(Stored(pref::Element), 0) << "the tap chose nothing";
  // Closed here so that the empty message at the end speaks for the last tap on Element1 alone.
  ASSERT_TRUE(Tap("ButtonOk"));

  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("Buy0"));
  ASSERT_TRUE(Tap("Back"));
  Frames(1);
  EXPECT_FALSE(lockShown("Canvas/Lobby/Arena/Element1Lock")) << "bought: the lock goes at once";
  ASSERT_TRUE(Tap("Element1"));
  EXPECT_EQ(Stored(pref::Element), 1);
  EXPECT_EQ(Message(), "");
}

TEST_F(LobbyManagerTest, OnlyTheBoughtItemsUnlockTheirButtons) {
  struct Case {
    const char* unlock;
    const char* usable;  // one "1" per LockUI entry that may be tapped
  };
  // Only '1' opens an entry; other characters and missing places count as locked. "1x0y01"
  // therefore opens entries 0 and 5, and "01" opens entry 1 alone.
  const Case cases[] = {
      {"010000", "010000"}, {"000000", "000000"},
      {"111111", "111111"}, {"01", "010000"},  // a foreign short text keeps its flags
      {"1x0y01", "100001"},
  };
  for (const Case& c : cases) {
    pref::Unlock.Set(prefs, c.unlock);
    OpenMenu();
    std::string usable;
    // One character is added per entry, so the comparison also fails if LockUI does not hold
    // exactly six buttons.
    for (const Ref<Button>& button : lobby->LockUI) usable += button->interactable ? '1' : '0';
    EXPECT_EQ(usable, c.usable) << c.unlock;
  }
}

TEST_F(LobbyManagerTest, ABoughtElementCanBeChosenAtOnce) {
  pref::Crystals.Set(prefs, 1000);
  OpenMenu();
  EXPECT_FALSE(Tap("Element1")) << "locked before the purchase";
  ASSERT_TRUE(Tap("OpenMarket"));
  // Market item 0 is Element1, not Element0, because the first element is open from the start and
  // is not sold.
  ASSERT_TRUE(Tap("Buy0"));
  ASSERT_TRUE(Tap("Back"));
  ASSERT_TRUE(Tap("Element1"));
  EXPECT_EQ(Stored(pref::Element), 1);
}

// NoAds() is what a purchase of Remove ads runs (StorePurchasesTest buys it).
TEST_F(LobbyManagerTest, RemovingAdvertsHidesTheButtonFromTheNextPhysicsStepAndOnLaterStarts) {
  OpenMenu();
  Step();
  ASSERT_TRUE(Shown(lobby->AdsButton));
  lobby->NoAds();
  EXPECT_EQ(Stored(pref::NoAds), 1);
  EXPECT_EQ(Stored(pref::ach(0)), 1) << "the first purchase";
  Step();
  EXPECT_FALSE(Shown(lobby->AdsButton));
  // Gives the delayed hide time to come due while the button is already hidden; it must not bring
  // the button back.
  Frames(90);
  EXPECT_FALSE(Shown(lobby->AdsButton)) << "the delayed hide changes nothing";

  OpenMenu();
  EXPECT_FALSE(Shown(lobby->AdsButton)) << "hidden as the lobby starts";
  Step();
  EXPECT_FALSE(Shown(lobby->AdsButton));
}

TEST_F(LobbyManagerTest, RemovingAdvertsLeavesAnEarnedFirstPurchaseAlone) {
  // NoAds raises this value from 0 to 1, and must not pull a value already at 2 back down to 1.
  pref::ach(0).Set(prefs, 2);
  OpenMenu();
  lobby->NoAds();
  EXPECT_EQ(Stored(pref::ach(0)), 2);
}

TEST_F(LobbyManagerTest, TheJoystickChoiceIsStoredAndPreviewed) {
  OpenMenu();
  // SetValue notifies, so the dropdown's own binding does the storing and the preview.
  lobby->DropDownUI->SetValue(1);
  EXPECT_EQ(Stored(pref::joystick), 1);
  for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(Shown(lobby->TestJoysticks[kind]), kind == 1) << kind;
  // The argument is not a joystick kind: 0 hides every preview and leaves the stored choice at 1.
  lobby->ChangeJoystick(0);
  for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(Shown(lobby->TestJoysticks[kind])) << kind;
  EXPECT_EQ(Stored(pref::joystick), 1);
}

TEST_F(LobbyManagerTest, TheDeveloperMapShowsOnlyOnADevelopersMachine) {
  OpenMenu();
  EXPECT_FALSE(Shown(lobby->devMap));
  pref::develoopMap.Set(prefs, 1);
  OpenMenu();
  EXPECT_TRUE(Shown(lobby->devMap));
  ASSERT_TRUE(Tap("DevMap"));
  // The choice lasts for this visit only, since the lobby sets Map back to 0 whenever it starts.
  EXPECT_EQ(Stored(pref::Map), 2);
}

// The base fixture has already registered the game's own scenes when this constructor runs.
// Registering the names again swaps in stubs with one object each, so a start can be followed
// without building a real run.
class RunScenes : public LobbyManagerTest {
 protected:
  RunScenes() {
    for (const char* name : {"Game", "Dungeon", "DebugScene"}) {
      engine.RegisterScene(name, [](Scene& scene) { scene.CreateObject("Run"); });
    }
  }
};

TEST_F(RunScenes, EachRunStoresTheJoystickAndLoadsItsScene) {
  struct Case {
    void (*start)(LobbyManager&);
    const char* scene;
    int complexity;  // stored by the arena's start only
  };
  const Case cases[] = {
      {[](LobbyManager& l) { l.Play(); }, "Game", 3},
      {[](LobbyManager& l) { l.PlayDungeon(); }, "Dungeon", -99},
      {[](LobbyManager& l) { l.Admin(); }, "DebugScene", -99},
  };
  for (const Case& c : cases) {
    // Clears what the row before stored; otherwise the 3 written by Play would still be there
    // where the later rows expect -99.
    prefs.DeleteAll();
    OpenMenu();
    lobby->Complexity = 3;
    // Set without notifying, so nothing is stored yet and the 2 found below must have been written
    // by the start of the run.
    lobby->DropDownUI->SetValueWithoutNotify(2);
    c.start(*lobby);
    // The new scene takes over in the next frame, so the lobby's objects are checked before it and
    // not touched afterwards.
    EXPECT_TRUE(Shown(lobby->PanelLoading)) << c.scene;
    EXPECT_EQ(Stored(pref::joystick), 2) << c.scene;
    EXPECT_EQ(Stored(pref::Complexity), c.complexity) << c.scene;
    Frames(1);
    EXPECT_EQ(engine.ActiveScene()->name(), c.scene);
  }
}

class LobbyWithoutRunsTest : public testing::MenuFixture {
 protected:
  // A build of the menu alone, telling refusals as the game's build does.
  LobbyWithoutRunsTest() : MenuFixture(false) {
    // The hook puts the engine's reason on the message panel of the scene that stays active, where
    // Message can read it.
    engine.SetSceneLoadRefusedHook(
        [this](const std::string& reason) { MessagePanel::ShowIn(*engine.ActiveScene(), reason); });
  }
};

TEST_F(LobbyWithoutRunsTest, PlayingARunThatIsNotBuiltKeepsTheMenuUsable) {
  OpenMenu();
  lobby->PlayDungeon();
  Frames(1);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
  EXPECT_FALSE(Shown(lobby->PanelLoading));
  // The joystick is stored before the load is refused, so the key holds the dropdown's 0 and not
  // -99, although no run began.
  EXPECT_EQ(pref::joystick.Get(prefs, -99), 0);
  EXPECT_EQ(Message(), "\"Dungeon\" cannot be started: it is not part of this build of the game.")
      << "the refusal is told, whatever scene it was";
}

TEST_F(LobbyManagerTest, LinkButtonsOpenTheirAddresses) {
  // Set before the menu is built, so that the lobby can take this address over its default as it
  // starts.
  engine.GetSettings().Set("linkDiscord", "https://example.org/our-server");
  OpenMenu();
  for (int id = 0; id <= 7; ++id) lobby->ButtonOpenURL(id);
  ASSERT_EQ(device.opened.size(), 7u) << "id 7 opens nothing";
  EXPECT_EQ(device.opened[0], lobby->YouTube);
  EXPECT_EQ(device.opened[1], lobby->itchio);
  EXPECT_EQ(device.opened[2], lobby->Patreon);
  EXPECT_EQ(device.opened[3], lobby->Twitter);
  EXPECT_EQ(device.opened[4], lobby->VK);
  EXPECT_EQ(device.opened[5], lobby->instagram);
  EXPECT_EQ(device.opened[6], "https://example.org/our-server") << "a setting replaces the default";
  // A search from position 0 backwards can match only at the very start, so a result of 0 means
  // the address begins with https.
  for (const std::string& address : device.opened) EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
}

TEST_F(LobbyManagerTest, EachLinkIsAnIconButtonOfItsOwn) {
  OpenMenu();
  // A set drops duplicates, so its size reaches 7 only when no two links share a picture.
  std::set<std::string> pictures;
  for (int id = 0; id < 7; ++id) {
    const Button* link = ButtonNamed("Link" + std::to_string(id));
    ASSERT_NE(link, nullptr) << id;
    const Transform* icon = link->gameObject()->transform.Find("Image");
    ASSERT_NE(icon, nullptr) << id;
    pictures.insert(icon->gameObject()->GetComponent<Image>()->sprite);
  }
  EXPECT_EQ(pictures.size(), 7u) << "every place its own pictogram";
  for (const std::string& picture : pictures) EXPECT_TRUE(PictureBook::Shared().Has(picture)) << picture;
}

TEST_F(LobbyManagerTest, AgreeingToAdvertsIsRemembered) {
  OpenMenu();
  ASSERT_TRUE(Tap("AgreeAds"));
  EXPECT_EQ(Stored(pref::accessAds), 1);
  // ButtonNamed fails the test if the object is gone, so false here means the button still exists
  // but is hidden or unusable.
  EXPECT_FALSE(Tap("AgreeAds"));
  OpenMenu();
  EXPECT_FALSE(Tap("AgreeAds")) << "not asked again on later starts";
}

TEST_F(LobbyManagerTest, ExitAsksBeforeQuitting) {
  OpenMenu();
  ASSERT_TRUE(Tap("Exit"));
  EXPECT_FALSE(engine.QuitRequested());
  ASSERT_TRUE(Tap("ButtonQuitNo"));
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_FALSE(ButtonNamed("ButtonQuitYes")->IsActiveAndEnabled());
  // Asked a second time to show that answering no leaves the question ready for use.
  ASSERT_TRUE(Tap("Exit"));
  ASSERT_TRUE(Tap("ButtonQuitYes"));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LobbyManagerTest, WhereTheGameCannotEndItselfNoExitOrQuitQuestionIsOffered) {
  device.quits = false;
  OpenMenu();
  EXPECT_FALSE(Tap("Exit"));
  // Searched by hand because ButtonNamed reports a failure when it finds nothing, and here finding
  // nothing is the expected result. Exit, in contrast, still exists and merely cannot be pressed.
  for (const Button* button : engine.ActiveScene()->FindObjectsOfType<Button>(true)) {
    EXPECT_NE(button->gameObject()->name, "ButtonQuitYes") << "a quit question is built";
  }
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(LobbyManagerTest, ALinkSaysWhereItGoesBeforeTheBrowserOpensAndARefusalIsTold) {
  OpenMenu();
  ASSERT_TRUE(Tap("Link6"));
  EXPECT_TRUE(device.opened.empty());
  // The question's text is a sibling of its button, so it is reached through their common parent.
  const Text* where =
      ButtonNamed("ButtonOpenLink")->gameObject()->transform.parent()->Find("text")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(where->text, "This opens " + lobby->discord + " in your browser.");
  ASSERT_TRUE(Tap("ButtonOpenLink"));
  EXPECT_EQ(device.opened, std::vector<std::string>{lobby->discord});
  EXPECT_EQ(Message(), "");

  // With the device refusing, the same two taps must end in a message that repeats the address, so
  // the player can still see it.
  device.refuseLinks = true;
  ASSERT_TRUE(Tap("Link0"));
  ASSERT_TRUE(Tap("ButtonOpenLink"));
  EXPECT_EQ(Message(), "The link could not be opened: " + lobby->YouTube);
}

}  // namespace
}  // namespace gelbound
