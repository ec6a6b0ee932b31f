/*
 * Runs the menu's start-up, registration, saving, sign-in and sign-out from end to end and checks
 * where the player's profile ends up. A profile lives in two stores, the "DATA" preference on the
 * device and the "PlayerData" saved game in a cloud folder, and most checks compare the two with
 * what the menu shows. A test sets its options, preferences and seeded cloud save first, then
 * calls Boot and runs frames so that the services can answer. A new session on the same device is
 * played by signing out and loading the menu scene again on the same engine. Failures are injected
 * by count, which lets a test place them below or beyond the limit of three tries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/UiQuery.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Time.h"
#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "profile/LocalBackups.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileText.h"
#include "profile/SavesControll.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "render/Readability.h"
#include "render/UiInput.h"
#include "scenes/GameScenes.h"
#include "services/gameservices/GPGSIds.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// A profile as another device left it in the cloud: some coins and one
// piece in the inventory, so a doubled load would show.
std::string PlayedProfile(const std::string& nick, int coins) {
  // A new body holds "deprc0cecr" and "invinveres", ten characters each, which are swapped for the
  // coins and the piece. With "Local" and 12 the result starts "0%000000%7%Local/ped1deprc12cecr".
  // If the body's format changes, find gives npos and replace throws instead of seeding a wrong
  // profile.
  std::string body = ProfileText::NewProfileBody(nick);
  body.replace(body.find("deprc0cecr"), 10, "deprc" + std::to_string(coins) + "cecr");
  body.replace(body.find("invinveres"), 10, "inv#0020c1est05:15w;inveres");
  return "0%000000%7%" + body;
}

// The menu scene as the game builds it, on a headless engine with local
// game services over a fresh cloud folder.
class MenuStartupTest : public testing::EngineFixture {
 protected:
  MenuStartupTest() : cloudDir(testing::FreshFolder("startup")) { options.cloudDir = cloudDir; }
  ~MenuStartupTest() override { std::filesystem::remove_all(cloudDir); }

  // Starts the services before the menu is loaded, because the menu asks them for a sign-in in its
  // first frames. The scenes have to be registered before one can be loaded by name. The options
  // are handed over here, so a test sets them earlier.
  void Boot() {
    services = std::make_unique<LocalGameServices>(options);
    services->SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
    services->AttachTo(engine);
    RegisterGameOperations(engine.Operations());
    RegisterGameScenes(engine);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
  }
  // Long enough for a start-up without latency to sign in, read and load. With latency it may fall
  // short: at 0.1 seconds the first test runs 26 frames before the registration is open.
  void Settle() { Frames(20); }
  // As the program does after the quit event: run on while answers are due.
  void RunOnAfterQuit() {
    // The limit of 300 frames ends the loop when an answer never comes, so a stuck request shows
    // up as a failed check and not as a hang.
    for (int frame = 0; frame < 300 && services->HasPendingRequests(); ++frame) Frames(1);
  }

  Scene& Menu() { return *engine.ActiveScene(); }
  // Looked up anew on each call, since loading the menu again replaces the objects. A reference
  // taken before a reload must not be used after it.
  DataControll& Keeper() { return *Menu().FindObjectOfType<DataControll>(true); }
  UIdataControll& Ui() { return *Menu().FindObjectOfType<UIdataControll>(true); }
  ItemsControll& Items() { return *Menu().FindObjectOfType<ItemsControll>(true); }
  // Shown on the screen: itself and every parent.
  bool Shown(const std::string& name) { return Menu().Find(name) != nullptr; }
  // Switched on itself, whether its screen is shown or not (the menu's buttons).
  bool On(const std::string& name) {
    for (const auto& object : Menu().Objects()) {
      if (object->name == name) return object->activeSelf();
    }
    // A misspelt name fails the test even inside EXPECT_FALSE, where the false returned below
    // would otherwise pass.
    ADD_FAILURE() << "no object " << name;
    return false;
  }
  std::string Status() { return Keeper().loadingText->text; }
  std::string RegistrationMessage() { return Keeper().registrationMessage->text; }
  // False when no pressable button matches or when the button itself refuses, so a test that
  // asserts on it also proves that the player could reach the button.
  bool Press(const std::string& labelOrName) {
    Button* button = FindPressableButton(Menu(), labelOrName);
    return button && button->Press();
  }
  // A button of the account window, opened from the lobby's Account button.
  bool PressInAccount(const std::string& name) {
    // The lobby's button is pressed just when the window is closed, so several account actions can
    // follow one another.
    if (!Shown("PanelAccount") && !Press("ButtonAccount")) return false;
    return Press(name);
  }
  // True means that the confirm button was pressed, not that the name was accepted: a refused name
  // returns true as well. Check HoldsProfile or the message for the outcome.
  bool Register(const std::string& nick) {
    InputField* field = FindInputField(Menu(), "inputNickname");
    if (!field) return false;
    field->SetText(nick);
    return Press("ButtonConfirmRegistration");
  }

  // Writes to the cloud folder directly, as another device would. The commit names the current
  // version as its base, or 0 for an empty cloud, so it follows that version and does not conflict
  // with it. The played time of 60000 milliseconds is what the choice window later shows as
  // "Played: 1 min".
  void SeedCloud(const std::string& text, const std::string& description = "seed") {
    std::uint64_t id = 0;
    const CloudSavedGames::Inspection before = CloudSavedGames(cloudDir).Inspect("PlayerData");
    ASSERT_EQ(CloudSavedGames(cloudDir).Commit("PlayerData", before.current ? before.current->id : 0, PlayedTime(60000),
                                               description, SavedGameBytes(text.begin(), text.end()), &id),
              RequestStatus::Success);
  }
  // Reads the folder through a store of its own, so the answer is what was really written and not
  // what the running services believe.
  std::optional<CloudSavedGames::Version> CloudVersion() {
    return CloudSavedGames(cloudDir).Inspect("PlayerData").current;
  }
  // Every file the cloud keeps of "PlayerData", current or not.
  int VersionFiles() {
    int files = 0;
    // With the error code a missing folder gives an empty walk and a count of 0, where the other
    // constructor would throw.
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cloudDir + "/saves/PlayerData", ec)) {
      files += e.is_regular_file() ? 1 : 0;
    }
    return files;
  }
  std::string Cloud() {
    const auto version = CloudVersion();
    return version ? std::string(version->data.begin(), version->data.end()) : "<none>";
  }

  std::string cloudDir;
  LocalGameServices::Options options;
  // Belongs to the derived fixture, so it is destroyed before the engine in the base class that it
  // is attached to.
  std::unique_ptr<LocalGameServices> services;
};

TEST_F(MenuStartupTest, FirstStartSignsInResetsTheAchievementsAndOpensTheRegistrationForAnEmptyCloud) {
  pref::ach(4).Set(prefs, 1);  // earned on this device before its first sign-in
  // The latency spreads the start-up over frames, so that each status can be seen: sign-in first,
  // then the open, then the read. Without it the steps would follow too closely to check one by
  // one.
  options.latencySeconds = 0.1;
  Boot();
  EXPECT_TRUE(Shown("PanelLoading"));
  EXPECT_EQ(Status(), "Loading...");
  Frames(1);
  // The fallback of -1 tells a stored 0 from an entry that was never written.
  EXPECT_EQ(pref::cd.Get(prefs, -1), 0);
  EXPECT_EQ(Status(), "Connecting to Server...\nTry: 1");
  Frames(8);
  ASSERT_TRUE(services->IsSignedIn());
  EXPECT_EQ(Status(), "Request for data to the server...\nTry: 1");
  EXPECT_EQ(pref::ggl.Get(prefs), 1);
  for (int id = 0; id < pref::kAchievementCount; ++id) {
    // Existence is checked apart from the value, so a 0 that merely stands for a missing entry
    // would not pass.
    EXPECT_TRUE(pref::ach(id).Exists(prefs));
    EXPECT_EQ(pref::ach(id).Get(prefs), 0) << id;
  }
  EXPECT_TRUE(Shown("GooglePlayeServicesPanelAccess"));
  EXPECT_TRUE(On("ButtonAchievements"));
  EXPECT_FALSE(On("ButtonLoginGoogle"));
  Frames(7);
  EXPECT_EQ(Status(), "Loading data...\nTry: 1");
  Frames(10);
  EXPECT_EQ(Status(), "No data found because the player is not registered in the system!");
  EXPECT_TRUE(Shown("PunelRegistration"));
  EXPECT_FALSE(Shown("PanelMainMenu"));
  // An empty cloud alone creates no profile; that waits for the registration.
  EXPECT_FALSE(Keeper().HoldsProfile());
  EXPECT_FALSE(Shown("GooglePlayeServicesPanelAccess")) << "one window at a time: the welcome first";

  ASSERT_TRUE(Register("Tester"));
  Frames(1);
  EXPECT_TRUE(Shown("GooglePlayeServicesPanelAccess")) << "the notice comes once the player is registered";
  ASSERT_TRUE(Press("ButtonCloseAccess"));
  EXPECT_FALSE(Shown("GooglePlayeServicesPanelAccess"));
}

TEST_F(MenuStartupTest, ABlankNameIsRefusedTheReasonGoesOnEditAndReturnConfirms) {
  Boot();
  Settle();
  ASSERT_TRUE(Shown("PunelRegistration"));
  // Both are long enough as typed, five and ten characters, but come to 0 and 3 once the white
  // space around them is gone. The minimum of 5 therefore has to be applied after trimming.
  for (const char* blank : {"     ", " \t  Abc   "}) {
    ASSERT_TRUE(Register(blank));
    EXPECT_EQ(RegistrationMessage(), "A nickname needs at least 5 characters.") << "spaces are no part of a name";
    EXPECT_TRUE(Shown("registrationMessage"));
    EXPECT_FALSE(Keeper().HoldsProfile());
  }
  InputField* field = FindInputField(Menu(), "inputNickname");
  field->Append("x");
  EXPECT_FALSE(Shown("registrationMessage")) << "the reason goes once the player edits the name";

  field->SetText("  Tester  ");
  // The field gets the focus first, as it would have when a player presses Return in it.
  field->focused = true;
  field->Submit();
  EXPECT_TRUE(Keeper().HoldsProfile()) << "Return confirms";
  // The profile takes the trimmed name: ten characters typed, six kept.
  EXPECT_EQ(Ui().Nickname, "Tester");
}

TEST_F(MenuStartupTest, CloudSavesAndLoadsTellTheirOutcome) {
  // Three failures use up the three tries of the save that follows the registration, so that one
  // fails for good. The save asked for by hand afterwards finds no failure left and goes through.
  options.failCommits = 3;
  Boot();
  Settle();
  ASSERT_TRUE(Register("Tester"));
  Settle();
  // The text counts while its panel is on the screen. An old message left in a closed panel reads
  // as empty.
  const auto message = [this] {
    const auto* messages = Menu().FindObjectOfType<MessagePanel>(true);
    return messages->panel->activeInHierarchy() ? messages->text->text : std::string();
  };
  EXPECT_EQ(message(), "The cloud save failed. Your progress stays on this device.");
  // The first message has to be closed here, or the check for silence after the next save would
  // find it still open.
  ASSERT_TRUE(Press("ButtonOk"));
  ASSERT_TRUE(PressInAccount("ButtonSaveToCloud"));
  Settle();
  EXPECT_EQ(message(), "") << "a save that went through needs no word";
  ASSERT_TRUE(PressInAccount("ButtonLoadFromCloud"));
  Settle();
  EXPECT_EQ(message(), "The cloud save is the same as the progress on this device.");
}

TEST_F(MenuStartupTest, APlayerWithOnlyAControllerTypesANicknameOnTheScreensKeyboard) {
  Boot();
  Settle();
  ASSERT_TRUE(Shown("PunelRegistration"));
  UiInput pad;
  // The d-pad walks the buttons as Tab does; A presses the highlighted one.
  const auto pressByPad = [&](const std::string& path) {
    // The limit of 200 steps ends the walk if the button cannot be reached, for instance because
    // another window holds the focus.
    for (int step = 0; step < 200; ++step) {
      pad.Update(Menu(), engine.SimulatedSeconds());
      // Compared by full path, because the upper and the lower case keyboards are separate groups
      // and can hold keys of the same name.
      if (pad.Highlighted() && pad.Highlighted()->gameObject()->Path() == path) {
        pad.ActivateHighlighted();
        Frames(1);
        return true;
      }
      pad.NavigateNext(Menu(), true);
    }
    ADD_FAILURE() << "the pad never reaches " << path;
    return false;
  };
  ASSERT_TRUE(pressByPad("Canvas/PunelRegistration/Window/ButtonOnScreenKeyboard"));
  for (const char* key : {"KeyT", "KeyE", "KeyS", "KeyT", "KeyE", "KeyR"}) {
    ASSERT_TRUE(pressByPad(std::string("Canvas/PanelKeyboard/Upper/") + key));
  }
  // Switching the case changes to the other group of keys. An "x" typed there and deleted again
  // leaves "TESTER", which shows that both groups edit the same field.
  ASSERT_TRUE(pressByPad("Canvas/PanelKeyboard/Upper/KeyCase"));
  ASSERT_TRUE(pressByPad("Canvas/PanelKeyboard/Lower/Keyx"));
  ASSERT_TRUE(pressByPad("Canvas/PanelKeyboard/Lower/KeyDelete"));
  EXPECT_EQ(FindInputField(Menu(), "inputNickname")->text(), "TESTER");
  ASSERT_TRUE(pressByPad("Canvas/PanelKeyboard/Lower/KeyOk"));
  EXPECT_TRUE(Keeper().HoldsProfile());
  EXPECT_EQ(Ui().Nickname, "TESTER");
  EXPECT_FALSE(Shown("PanelKeyboard"));
  // The access notice follows the registration, and the pad has to be able to close it too, or the
  // player would be stuck.
  ASSERT_TRUE(pressByPad("Canvas/GooglePlayeServicesPanelAccess/Window/ButtonCloseAccess"));
}

TEST_F(MenuStartupTest, TheAccessPanelAndTheAchievementResetComeOnlyWithTheFirstSignIn) {
  // Marks the device as one that has signed in before; the first sign-in writes this same 1.
  pref::ggl.Set(prefs, 1);
  pref::ach(4).Set(prefs, 1);
  Boot();
  Settle();
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_FALSE(Shown("GooglePlayeServicesPanelAccess"));
  EXPECT_NE(pref::ach(4).Get(prefs), 0) << "earned before: reported, not reset";
  // A reset would have written a 0 for each achievement, so the missing entry shows that none ran.
  EXPECT_FALSE(pref::ach(5).Exists(prefs));
}

// Nicknames are counted in characters; "/" and "%" would break the text.
TEST_F(MenuStartupTest, RegistrationRefusesWhatCannotBeANicknameAndTakesTheRest) {
  Boot();
  Settle();
  ASSERT_TRUE(Shown("PunelRegistration"));
  // One refused name and the message it must bring.
  struct Case {
    const char* nick;
    const char* message;
  };
  const Case refused[] = {
      {"", "A nickname needs at least 5 characters."},
      {"Abcd", "A nickname needs at least 5 characters."},
      {"\xC3\x85\xC3\x85\xC3\x85\xC3\x85", "A nickname needs at least 5 characters."},  // four characters, eight bytes
      {"Ab/cde", "A nickname cannot contain \"/\" or \"%\"."},
      {"100%sure", "A nickname cannot contain \"/\" or \"%\"."},
  };
  for (const Case& c : refused) {
    ASSERT_TRUE(Register(c.nick)) << c.nick;
    Settle();
    EXPECT_EQ(RegistrationMessage(), c.message) << c.nick;
    EXPECT_TRUE(Shown("PunelRegistration")) << c.nick;
    EXPECT_FALSE(Keeper().HoldsProfile()) << c.nick;
    // A refused name leaves no trace on the device, and the next check says the same of the cloud.
    EXPECT_FALSE(pref::DATA.Exists(prefs)) << c.nick;
    EXPECT_EQ(Cloud(), "<none>") << c.nick;
  }

  // Exactly five characters, the shortest name that is taken.
  ASSERT_TRUE(Register("Abcde"));
  EXPECT_EQ(RegistrationMessage(), "");
  EXPECT_TRUE(Shown("PanelMainMenu"));
  EXPECT_FALSE(Shown("PunelRegistration"));
  // Both stay disabled while no profile is held, so being enabled is a sign that the registration
  // produced one.
  EXPECT_TRUE(Ui().IsEnabled() && Items().IsEnabled());
  EXPECT_EQ(Ui().Nickname, "Abcde");
  Settle();
  const std::string stored = pref::DATA.Get(prefs);
  // Searching backwards from position 0 can match only at the start, which makes this a test of
  // the prefix. The pieces are the fixed head, 0 crystals, and a body with the nickname and 0
  // coins.
  EXPECT_EQ(stored.rfind("0%000000%0%Abcde/ped1deprc0cecr0crepre", 0), 0u) << stored;
  EXPECT_EQ(Cloud(), stored);
  EXPECT_EQ(Status(), "Save data...\nTry: 1");
  EXPECT_FALSE(Shown("PanelLoading"));
}

TEST_F(MenuStartupTest, ThreeFailedSignInsGoOfflineWithOnlyTheSignInButton) {
  // As many failures as there are tries. The sign-in pressed later in the test is then the first
  // to succeed.
  options.failSignIns = 3;
  options.latencySeconds = 0.05;
  Boot();
  std::vector<std::string> statuses;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // Stores a status when it differs from the last one, so the list holds the changes and not
    // thirty copies. A fourth try, or one that was skipped, would show.
    if (statuses.empty() || statuses.back() != Status()) statuses.push_back(Status());
  }
  EXPECT_EQ(statuses, (std::vector<std::string>{"Connecting to Server...\nTry: 1", "Connecting to Server...\nTry: 2",
                                                "Connecting to Server...\nTry: 3"}));
  EXPECT_FALSE(services->IsSignedIn());
  for (const char* hidden : {"ButtonAchievements", "ButtonLeaderboards", "ButtonLogOutGoogle", "ButtonSaveToCloud",
                             "ButtonLoadFromCloud", "PanelLoading", "PunelRegistration"}) {
    // On and not Shown, because buttons inside the closed account window are off the screen
    // whatever their own switch says.
    EXPECT_FALSE(On(hidden)) << hidden;
  }
  for (const char* shown : {"ButtonLoginGoogle", "PunelAboutGooglePlaySave", "PanelMainMenu"}) {
    EXPECT_TRUE(On(shown)) << shown;
  }
  EXPECT_FALSE(Ui().IsEnabled()) << "no profile was loaded";

  // The sign-in button, now that the services answer, reads the cloud.
  ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
  Settle();
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_TRUE(On("ButtonAchievements"));
  EXPECT_FALSE(On("ButtonLoginGoogle"));
  EXPECT_FALSE(Shown("PunelAboutGooglePlaySave"));
  // Going offline was no dead end: the same start-up continues from the sign-in to the empty
  // cloud.
  EXPECT_TRUE(Shown("PunelRegistration")) << "the cloud is empty";
}

TEST_F(MenuStartupTest, ThreeFailedOpensGoOffline) {
  // The sign-in succeeds and the opens fail, yet the sign-in button is offered all the same:
  // without a readable cloud the player needs a way to try again.
  options.failOpens = 3;
  Boot();
  Settle();
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_TRUE(Shown("PunelAboutGooglePlaySave"));
  EXPECT_TRUE(On("ButtonLoginGoogle"));
  EXPECT_FALSE(Shown("PunelRegistration"));
}

TEST_F(MenuStartupTest, AnOfflineFirstStartAsksForASignInInsteadOfShowingZeros) {
  // Far more than the three tries, so that the player's own attempt to sign in would fail as well.
  options.failSignIns = 100;
  Boot();
  Settle();
  ASSERT_TRUE(Shown("PunelAboutGooglePlaySave"));
  EXPECT_FALSE(Keeper().HoldsProfile());
  const std::string offline = Menu().Find("Canvas/PunelAboutGooglePlaySave/Window/text")->GetComponent<Text>()->text;
  // The offline notice has a second wording for a player without a profile, who must not be told
  // that progress is kept.
  EXPECT_EQ(offline.find("progress"), std::string::npos) << "there is no progress to keep: " << offline;
  ASSERT_TRUE(Press("ButtonCloseAboutSave"));

  for (const char* opener : {"ButtonClassScreen", "ButtonInventory", "ButtonShop", "Play"}) {
    EXPECT_FALSE(Shown(opener)) << opener;
    // Each opener has a twin that takes its place while no profile is held. The twin explains what
    // is missing and does not open the screen.
    ASSERT_TRUE(Press(std::string(opener) + "NeedsProfile")) << opener;
    EXPECT_FALSE(Shown("ClassScreen")) << opener;
    ASSERT_TRUE(Shown("PanelNeedProfile")) << opener;
    EXPECT_EQ(Menu().Find("Canvas/PanelNeedProfile/Panel/text")->GetComponent<Text>()->text,
              "Sign in or register to start playing");
    // Closed again in each round, or the notice left from one opener would satisfy the check for
    // the next.
    ASSERT_TRUE(Press("ButtonNeedProfileClose"));
  }
  ASSERT_TRUE(Press("PlayNeedsProfile"));
  EXPECT_TRUE(Press("ButtonNeedProfileSignIn")) << "the way out is a sign-in";
}

TEST_F(MenuStartupTest, FailedReadsOpenAgainWithinTheSameLimit) {
  SeedCloud(PlayedProfile("Cloudy", 40));
  // Two failures are one below the limit: reads one and two fail and the third loads the profile.
  // A failed read starts again from the open, and both steps share the count.
  options.failReads = 2;
  Boot();
  Settle();
  EXPECT_EQ(Ui().Nickname, "Cloudy") << "the third read succeeds";
  EXPECT_EQ(Keeper().countTrys, 1) << "the load sets the count back";
}

TEST_F(MenuStartupTest, AReadThatAlwaysFailsEndsOffline) {
  SeedCloud(PlayedProfile("Cloudy", 40));
  // More failures than any retry could outlast. The load must give up and leave no request behind,
  // rather than ask for ever.
  options.failReads = 1000;
  Boot();
  Settle();
  EXPECT_TRUE(Shown("PunelAboutGooglePlaySave"));
  EXPECT_FALSE(services->HasPendingRequests());
  EXPECT_FALSE(Keeper().HoldsProfile());
}

TEST_F(MenuStartupTest, CloudProfileLoadsIntoTheMenu) {
  SeedCloud(PlayedProfile("Cloudy", 40));
  Boot();
  Settle();
  EXPECT_EQ(Ui().Nickname, "Cloudy");
  EXPECT_EQ(Ui().Progress[0], 40);
  // The third piece of the seeded text, "0%000000%7%", goes to its own preference and not into the
  // menu's progress.
  EXPECT_EQ(pref::Crystals.Get(prefs), 7);
  EXPECT_TRUE(Shown("PanelMainMenu"));
  EXPECT_FALSE(Shown("PanelLoading"));
  EXPECT_EQ(Status(), "Data processing...");
  // The text stored on the device lacks the closing "%" that the seeded text ends with, so it is
  // added for the comparison.
  EXPECT_EQ(pref::DATA.Get(prefs) + "%", PlayedProfile("Cloudy", 40));
}

// A saved game that exists but cannot be read is not "no save": a new
// profile made now could win over the real one.
TEST_F(MenuStartupTest, AnUnreadableCloudSaveIsKeptAndNeverOpensTheRegistration) {
  const struct {
    const char* why;
    const char* cloud;  // seeded as it is; nullptr: a good profile whose file is then cut short
  } cases[] = {
      {"fewer than four pieces", "0%000000%garbage"},
      {"a body that does not parse", "0%000000%3%Broken/pedXdeprc"},
      {"a damaged file", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts from an empty cloud and empty preferences. This also makes its save version
    // 1 again, which the file name below depends on.
    std::filesystem::remove_all(cloudDir);
    prefs.DeleteAll();
    SeedCloud(c.cloud ? c.cloud : PlayedProfile("Cloudy", 40));
    const auto file = std::filesystem::path(cloudDir) / "saves/PlayerData/00000000000000000001.save";
    // One missing byte is enough for the file to count as damaged.
    if (!c.cloud) std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    // The services are made once and serve all three cases; later rounds load the menu anew.
    if (!services) Boot();
    engine.LoadSceneNow("menu");
    // Signed out before the first frame runs, so the new menu goes through the whole sign-in like
    // a fresh start.
    services->SignOut();
    Settle();
    ASSERT_TRUE(Shown("PanelCloudUnreadable")) << Status();
    EXPECT_EQ(Menu().Find("PanelCloudUnreadable")->GetComponentInChildren<Text>()->text,
              "Your cloud save could not be read. It is kept as it is.");
    EXPECT_FALSE(Shown("PunelRegistration"));
    // The status must not claim that there is no data, since that is the sentence shown for an
    // empty cloud.
    EXPECT_NE(Status(), "No data found because the player is not registered in the system!");
    EXPECT_TRUE(Shown("ButtonRetryCloud"));
    EXPECT_FALSE(Shown("ButtonPlayOnDevice")) << "nothing to play on this device";
    EXPECT_EQ(VersionFiles(), 1) << "nothing written over it";
  }
  // Mended, the retry loads it.
  std::filesystem::remove_all(cloudDir);
  SeedCloud(PlayedProfile("Cloudy", 40));
  ASSERT_TRUE(Press("ButtonRetryCloud"));
  Settle();
  EXPECT_FALSE(Shown("PanelCloudUnreadable"));
  EXPECT_EQ(Ui().Nickname, "Cloudy");
}

TEST_F(MenuStartupTest, AnUnreadableCloudSaveLetsThePlayerPlayOnThisDeviceAndIsNotWrittenOver) {
  // Without this entry a stored profile would load with no sign-in at all, and the damaged cloud
  // save would not be met.
  pref::ggl.Set(prefs, 1);
  pref::DATA.Set(prefs, PlayedProfile("Local", 12));
  SeedCloud(PlayedProfile("Cloudy", 40));
  const auto file = std::filesystem::path(cloudDir) / "saves/PlayerData/00000000000000000001.save";
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  // The bytes are taken after the cut, as the later comparison has to find the file just as the
  // game found it.
  const std::string damaged = *ReadWholeFile(file.string(), nullptr);
  Boot();
  Settle();
  ASSERT_TRUE(services->IsSignedIn());
  EXPECT_TRUE(Shown("PanelCloudUnreadable"));
  ASSERT_TRUE(Press("ButtonPlayOnDevice"));
  EXPECT_FALSE(Shown("PanelCloudUnreadable"));
  EXPECT_EQ(Ui().Nickname, "Local");
  // Pause, resume and quit are the moments at which the game saves, so each of them is tried
  // against the damaged save.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Quit();
  RunOnAfterQuit();
  EXPECT_EQ(ReadWholeFile(file.string(), nullptr), damaged);
  EXPECT_EQ(VersionFiles(), 1);
  EXPECT_TRUE(pref::DATA.Exists(prefs)) << "the cloud does not have it";
}

TEST_F(MenuStartupTest, NoNetworkShowsItsPanelUntilTheRetryFindsOne) {
  device.reachable = false;
  Boot();
  Settle();
  // The loading panel stays up behind the notice: the start-up waits there and does not go offline
  // as it does after failed sign-ins.
  EXPECT_TRUE(Shown("PanelWithOutInternet"));
  EXPECT_TRUE(Shown("PanelLoading"));
  EXPECT_FALSE(services->IsSignedIn());

  ASSERT_TRUE(Press("ButtonRetryConnection"));
  // A retry without a network leads back to the same panel, so the player can press it again.
  EXPECT_TRUE(Shown("PanelWithOutInternet")) << "still no network";
  device.reachable = true;
  ASSERT_TRUE(Press("ButtonRetryConnection"));
  EXPECT_FALSE(Shown("PanelWithOutInternet"));
  Settle();
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_TRUE(Shown("PunelRegistration"));
}

TEST_F(MenuStartupTest, AStoredProfileLoadsWithoutASignIn) {
  pref::DATA.Set(prefs, PlayedProfile("Local", 12));
  Boot();
  Settle();
  EXPECT_FALSE(services->IsSignedIn());
  EXPECT_EQ(Ui().Nickname, "Local");
  EXPECT_TRUE(Ui().IsEnabled());
  EXPECT_TRUE(Shown("PanelMainMenu"));
  EXPECT_FALSE(Shown("PanelLoading"));
  EXPECT_TRUE(On("ButtonLoginGoogle")) << "not signed in: the sign-in button";
  EXPECT_FALSE(On("ButtonAchievements"));
  // Loading from the device must not leave the mark of a first sign-in, or the access notice would
  // be missed when that sign-in comes.
  EXPECT_FALSE(pref::ggl.Exists(prefs));
}

// Without a signed-in account a pause or quit keeps the profile on the
// device, and the window losing focus does not pop up the services' failure.
TEST_F(MenuStartupTest, PauseAndQuitWithoutASignInKeepTheProfileOnTheDevice) {
  pref::DATA.Set(prefs, PlayedProfile("Local", 12));
  Boot();
  Settle();
  // Changed in the menu but not yet in the stored text, so finding 55 there later proves that the
  // pause composed the profile again.
  Ui().Progress[0] = 55;
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  Settle();
  EXPECT_FALSE(Shown("PunelAboutGooglePlaySave"));
  EXPECT_NE(pref::DATA.Get(prefs).find("deprc55cecr"), std::string::npos);
  engine.Quit();
  // With nobody signed in, quitting asks nothing of the cloud, so there is nothing to wait for.
  EXPECT_FALSE(services->HasPendingRequests());
  EXPECT_NE(pref::DATA.Get(prefs).find("deprc55cecr"), std::string::npos) << "the next start loads it";
  EXPECT_EQ(Cloud(), "<none>");
}

// The player is told, the stored text stays, and the cloud copy is one tap away.
TEST_F(MenuStartupTest, AnUnreadableStoredProfileIsKeptAndTheCloudCopyOffered) {
  // The text has its four pieces but a body that does not parse, so the fault is found while the
  // profile is loaded and not while the text is split.
  const std::string faulty = "0%000000%3%Broken/pedXdeprc";
  pref::DATA.Set(prefs, faulty);
  SeedCloud(PlayedProfile("Cloudy", 40));
  Boot();
  Settle();
  EXPECT_TRUE(Shown("PanelSaveUnreadable"));
  EXPECT_FALSE(Keeper().HoldsProfile());

  // Nothing the game does meanwhile puts the faulty profile in the cloud or loses it.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  Settle();
  // Saving with no profile held would compose an empty one. The faulty text has to survive the
  // pause unchanged.
  EXPECT_EQ(pref::DATA.Get(prefs), faulty);
  EXPECT_EQ(Cloud(), PlayedProfile("Cloudy", 40));

  ASSERT_TRUE(Press("ButtonLoadCloudInstead"));
  Settle();
  EXPECT_FALSE(Shown("PanelSaveUnreadable"));
  EXPECT_EQ(Ui().Nickname, "Cloudy");
  // Pressing the button is what permits the faulty text to be replaced, here by the cloud's
  // profile.
  EXPECT_EQ(pref::DATA.Get(prefs) + "%", PlayedProfile("Cloudy", 40));
}

TEST_F(MenuStartupTest, AWriteWhileNoProfileIsHeldLeavesTheCloudCopy) {
  SeedCloud(PlayedProfile("Cloudy", 40));
  options.latencySeconds = 0.1;
  Boot();
  Frames(9);  // signed in; the read's open is on its way
  ASSERT_TRUE(services->IsSignedIn());
  ASSERT_FALSE(Keeper().HoldsProfile());
  // Writing now would put the menu's empty values over the coins in the cloud. The request has to
  // be dropped or held back without disturbing the read.
  engine.SetApplicationPaused(true);  // a write is asked for before the profile is there
  // With this latency the open and the read take longer than one settle, so two are run.
  Settle();
  Settle();
  EXPECT_EQ(Cloud(), PlayedProfile("Cloudy", 40));
  EXPECT_EQ(Ui().Nickname, "Cloudy") << "the read still does what it was asked for";
}

TEST_F(MenuStartupTest, AFailedCommitIsRetried) {
  options.failCommits = 1;
  Boot();
  Settle();
  ASSERT_TRUE(Register("Retry"));
  Settle();
  EXPECT_EQ(pref::DATA.Get(prefs), Cloud());
  // The count is back at 1 after the success, so the next request starts with its full three
  // tries.
  EXPECT_EQ(Keeper().countTrys, 1);
}

// A read and a write in flight together each get their own three tries:
// one's failures do not use up the other's.
TEST_F(MenuStartupTest, RequestsInFlightTogetherCountTheirTriesApart) {
  pref::DATA.Set(prefs, PlayedProfile("Local", 12));
  // The three failures are shared out between the read and the write, so that each has fewer than
  // three. A common counter would reach the limit and go offline.
  options.failOpens = 3;
  Boot();
  Settle();
  ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
  Frames(1);
  ASSERT_TRUE(services->IsSignedIn());  // the read's open is on its way
  engine.SetApplicationPaused(true);    // and the write's with it
  Settle();
  EXPECT_FALSE(Shown("PunelAboutGooglePlaySave")) << "neither request failed three times";
  // The write got through after its failures. The player never chose between saves, because the
  // cloud was empty.
  EXPECT_NE(Cloud().find("%Local/"), std::string::npos) << Cloud();
}

// A pause and a resume close together are two writes from one device: the
// second waits for the first instead of racing it into a conflict.
TEST_F(MenuStartupTest, WritesOfOneDeviceNeverConflictWithEachOther) {
  options.latencySeconds = 0.1;
  Boot();
  // A long wait, so that the delayed start-up is over and the registration is open.
  Frames(90);
  ASSERT_TRUE(Register("Steady"));
  Frames(30);
  Ui().Progress[0] = 42;
  // Pause, resume and quit follow without a frame between them, so the later writes are asked for
  // while the first is still on its way.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Quit();
  RunOnAfterQuit();
  const CloudSavedGames::Inspection cloud = CloudSavedGames(cloudDir).Inspect("PlayerData");
  // Two writes based on the same version would leave a conflict behind; each has to wait until it
  // can build on the one before.
  EXPECT_EQ(cloud.conflicting, 0);
  EXPECT_EQ(cloud.kept, 0) << "no version lost to this device's own";
  EXPECT_NE(Cloud().find("deprc42cecr"), std::string::npos);
  // The stored profile goes once the write of the quit has succeeded, so its absence shows that
  // this write was the last one and not lost.
  EXPECT_FALSE(pref::DATA.Exists(prefs)) << "the quit's write came last and landed";
}

// The played time grows by the time played, however often the game saves.
TEST_F(MenuStartupTest, PauseAndResumeWriteTheCurrentProfileAndCountPlayedTimeOnce) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Pauser"));
  Settle();
  Ui().Progress[0] = 55;
  pref::Crystals.Set(prefs, 9);  // changed without a compose, as the market does
  Frames(60, 0.5);               // thirty seconds of play
  engine.SetApplicationPaused(true);
  Settle();
  EXPECT_NE(Cloud().find("deprc55cecr"), std::string::npos) << Cloud();
  // The first eleven characters are the head with the crystals. The 9 shows that the write reads
  // the preference again and does not reuse the text composed before.
  EXPECT_EQ(Cloud().substr(0, 11), "0%000000%9%");
  const double resumedAt = Time::unscaledTime;
  engine.SetApplicationPaused(false);
  Settle();
  const auto version = CloudVersion();
  ASSERT_TRUE(version);
  // From the sign-in in the first frames to the resume's write one frame after it.
  EXPECT_NEAR(version->playedTime.count() / 1000.0, resumedAt, 0.1);
  EXPECT_NE(version->description.find("Saved game at 2026-12-23 12:00:00"), std::string::npos);
}

TEST_F(MenuStartupTest, QuitDeletesTheStoredProfileOnceTheCloudHasIt) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Quitter"));
  Settle();
  Ui().Progress[0] = 77;
  engine.Quit();
  // The device's copy is the last one while the write is on its way. Deleting it earlier would
  // lose the profile if that write failed.
  EXPECT_TRUE(pref::DATA.Exists(prefs)) << "not before the cloud has answered";
  RunOnAfterQuit();
  EXPECT_FALSE(pref::DATA.Exists(prefs));
  EXPECT_NE(Cloud().find("deprc77cecr"), std::string::npos);

  // The next start reads the cloud.
  engine.LoadSceneNow("menu");
  Settle();
  EXPECT_EQ(Ui().Nickname, "Quitter");
  // With the stored text gone, the 77 can have come from the cloud alone.
  EXPECT_EQ(Ui().Progress[0], 77);
}

TEST_F(MenuStartupTest, QuitWhoseCloudWriteFailsKeepsTheStoredProfile) {
  // The save of the registration fails as well, which is why the cloud is still empty at the end.
  options.failCommits = 1000;
  Boot();
  Settle();
  ASSERT_TRUE(Register("Quitter"));
  Settle();
  Ui().Progress[0] = 77;
  engine.Quit();
  RunOnAfterQuit();
  // Retries after a quit must come to an end too, or a program that runs on while answers are due
  // would not close.
  EXPECT_FALSE(services->HasPendingRequests()) << "the retries end";
  EXPECT_NE(pref::DATA.Get(prefs).find("deprc77cecr"), std::string::npos);
  EXPECT_EQ(Cloud(), "<none>");
}

TEST_F(MenuStartupTest, SignOutWritesFirstThenSignsOutAndStartsTheMenuAgain) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Leaver"));
  Settle();
  Ui().Progress[0] = 31;
  // Counted before the press, so that one reload and not two can be told afterwards.
  const long loads = engine.SceneLoads();
  ASSERT_TRUE(PressInAccount("ButtonLogOutGoogle"));
  EXPECT_TRUE(services->IsSignedIn()) << "not before the write has landed";
  Settle();
  EXPECT_NE(Cloud().find("deprc31cecr"), std::string::npos);
  EXPECT_FALSE(services->IsSignedIn());
  EXPECT_EQ(pref::relog.Get(prefs), 1);
  EXPECT_EQ(engine.SceneLoads(), loads + 1);
  // Unlike a quit, a sign-out leaves the stored profile in place, and the player goes on with it
  // offline.
  EXPECT_EQ(Ui().Nickname, "Leaver") << "the new menu loads the stored profile";
}

// A sign-out left "relog"; a start without a stored profile reloads the
// menu once, and what the first scene had asked for arrives after it is gone.
TEST_F(MenuStartupTest, RelogReloadsTheMenuOnceAndLateAnswersFindNothing) {
  pref::relog.Set(prefs, 1);
  options.latencySeconds = 0.05;
  Boot();
  // Taken after Boot, so the first load of the menu is not counted and the difference is the
  // reload alone.
  const long loads = engine.SceneLoads();
  Settle();
  Settle();
  EXPECT_EQ(engine.SceneLoads(), loads + 1);
  // The mark is cleared by the reload. If it stayed, the new menu would load itself again without
  // end.
  EXPECT_EQ(pref::relog.Get(prefs), 0);
  EXPECT_TRUE(Shown("PunelRegistration"));
  // Answers meant for the menu that is gone must not raise the count of the new one.
  EXPECT_EQ(Keeper().countTrys, 1);
}

TEST_F(MenuStartupTest, SignInIntoAMenuThatHoldsAProfileAsksBeforeReplacingIt) {
  struct Case {
    const char* choice;
    const char* nickname;  // what the menu and the cloud then hold
  };
  // The same start is played twice, once for each answer, so both stores are filled anew in each
  // round.
  for (const Case c : {Case{"ButtonLoadCloudSave", "Cloudy"}, Case{"ButtonKeepDeviceSave", "Local"}}) {
    SCOPED_TRACE(c.choice);
    std::filesystem::remove_all(cloudDir);
    prefs.DeleteAll();  // a device that has never signed in
    SeedCloud(PlayedProfile("Cloudy", 40));
    pref::DATA.Set(prefs, PlayedProfile("Local", 12));
    if (!services) Boot();
    engine.LoadSceneNow("menu");
    services->SignOut();
    Settle();
    ASSERT_EQ(Ui().Nickname, "Local");
    ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
    // The sign-in reads the cloud and finds a profile other than the one in the menu, and that
    // difference brings up the choice.
    Settle();
    EXPECT_TRUE(Shown("PanelChooseSave"));
    EXPECT_EQ(Ui().Nickname, "Local") << "nothing replaced before the player chose";
    // Each side with what a player chooses by.
    const std::string device = Keeper().deviceSaveDetails->text;
    const std::string cloud = Keeper().cloudSaveDetails->text;
    // The figures come from the seeded profiles: 12 coins for the device, 7 crystals from the
    // head. In the cloud's list below, "Saved: seed" repeats the default description of SeedCloud.
    for (const char* detail : {"Local", "Coins: 12", "Crystals: 7", "Mage 1", "Archer 1", "Swordsman 1", "Dungeon: 1",
                               "Played: ", "Saved: "}) {
      EXPECT_NE(device.find(detail), std::string::npos) << detail << " in " << device;
    }
    for (const char* detail : {"Cloudy", "Coins: 40", "Played: 1 min", "Saved: seed"}) {
      EXPECT_NE(cloud.find(detail), std::string::npos) << detail << " in " << cloud;
    }
    ASSERT_TRUE(Press(c.choice));
    Settle();
    EXPECT_FALSE(Shown("PanelChooseSave"));
    EXPECT_EQ(Ui().Nickname, c.nickname);
    // Each profile has one piece. Loading the second on top of the first without clearing would
    // give 2.
    EXPECT_EQ(Items().items.size(), 1u) << "one piece, not one per load";
    EXPECT_NE(Cloud().find(std::string("%") + c.nickname + "/"), std::string::npos);
    // The side not chosen stays, to be restored.
    bool deviceKept = false;
    for (const LocalBackup& backup : LocalBackups::List(prefs))
      deviceKept |= backup.text.find("%Local/") != std::string::npos;
    // Holds for both answers: the device's profile is backed up even when it is the one that was
    // chosen.
    EXPECT_TRUE(deviceKept);
    bool cloudKept = false;
    // Walks the earlier versions as well as the current one, since keeping the device's save puts
    // a newer version over the cloud's.
    for (const auto& version : CloudSavedGames(cloudDir).Versions("PlayerData")) {
      cloudKept |= std::string(version.data.begin(), version.data.end()).find("%Cloudy/") != std::string::npos;
    }
    EXPECT_TRUE(cloudKept);
  }
}

// The start-up's status and its try read in the language spoken.
TEST_F(MenuStartupTest, TheStatusOfASignInReadsInTheLanguageSpoken) {
  // Set before Boot, so that the menu is built and its status worded in this language.
  const testing::ScopedLanguage russian("ru");
  options.latencySeconds = 0.1;
  Boot();
  Frames(1);
  EXPECT_EQ(Status(), "Подключение к серверу...\nПопытка: 1");
}

// The details a player chooses between are worded in the language spoken,
// and fit their sides of the window on a phone and on a desktop.
TEST_F(MenuStartupTest, TheChoiceBetweenSavesReadsInTheLanguageSpoken) {
  const testing::ScopedLanguage russian("ru");
  // Uses the description the game itself writes, because its length counts when the details have
  // to fit their side of the window.
  SeedCloud(PlayedProfile("Tester", 40), "Saved game at 2026-12-23 12:00:00");
  pref::DATA.Set(prefs, PlayedProfile("Tester", 12));
  Boot();
  // Nobody is signed in yet, and the stored profile loads without a sign-in, so the button is
  // there to be pressed.
  services->SignOut();
  Settle();
  ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
  Settle();
  ASSERT_TRUE(Shown("PanelChooseSave"));
  const std::string device = Keeper().deviceSaveDetails->text;
  for (const char* detail : {"Это устройство\nTester", "Монеты: 12", "Маг 1", "Подземелье: 1", "В игре: 0 мин"}) {
    EXPECT_NE(device.find(detail), std::string::npos) << detail << " in " << device;
  }
  EXPECT_NE(Keeper().cloudSaveDetails->text.find("Облако\nTester"), std::string::npos);
  testing::MeasuringTexts texts;
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 360}, std::pair{2340, 1080}}) {
    // The flag taken from the width is set for the 800x360 screen alone. Faults are added one by
    // one, so a single run reports them for all three sizes.
    for (const std::string& fault : testing::ReadabilityFaults(Menu(), width, height, *texts, width == 800, true)) {
      ADD_FAILURE() << width << "x" << height << ": " << fault;
    }
  }
}

// The same profile as another device wrote it ("3,0") and as this one
// writes it ("3") is one profile.
TEST_F(MenuStartupTest, SignInIntoAMenuThatHoldsTheCloudsProfileChangesNothing) {
  SeedCloud(PlayedProfile("Same", 5));
  pref::DATA.Set(prefs, PlayedProfile("Same", 5));
  Boot();
  Settle();
  // Composes the stored text again in this device's own spelling. The check below makes sure that
  // the two texts really differ, or the test would compare equal strings.
  Keeper().GetAllDataToString();
  ASSERT_EQ(pref::DATA.Get(prefs).find(",0"), std::string::npos);
  ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
  Settle();
  EXPECT_FALSE(Shown("PanelChooseSave"));
  // A second load of the same profile would have doubled the piece.
  EXPECT_EQ(Items().items.size(), 1u);
  EXPECT_TRUE(On("ButtonAchievements"));
}

TEST_F(MenuStartupTest, SignInIntoAMenuThatHoldsAProfileWritesItToAnEmptyCloud) {
  pref::DATA.Set(prefs, PlayedProfile("Local", 12));
  Boot();
  Settle();
  ASSERT_TRUE(PressInAccount("ButtonLoginGoogle"));
  Settle();
  EXPECT_FALSE(Shown("PunelRegistration"));
  // The profile goes up with its own nickname, coins and crystals, and no registration is asked
  // for, since the menu already holds a player.
  EXPECT_EQ(Cloud().rfind("0%000000%7%Local/ped1deprc12cecr", 0), 0u) << Cloud();
  EXPECT_EQ(Cloud(), pref::DATA.Get(prefs));
}

// A crash (or a quit whose cloud save failed) leaves "DATA"; the sessions
// after it must still reach the cloud, or a second device loads a stale copy.
TEST_F(MenuStartupTest, AStartFromTheStoredProfileOfASignedInPlayerSignsInAgainQuietly) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Crasher"));
  Settle();
  // The cloud still has the 0 coins of the registration. The device is ahead by its own play, and
  // nobody else has written since, so the start must not ask which save to keep.
  Ui().Progress[0] = 8000;
  Keeper().GetAllDataToString();  // the last save before the crash
  // The second round begins with both stores in agreement after the first one's save, and has to
  // stay just as quiet.
  for (int session = 0; session < 2; ++session) {
    SCOPED_TRACE(session);
    services->SignOut();  // a new process: nobody is signed in yet
    engine.LoadSceneNow("menu");
    Settle();
    EXPECT_EQ(Ui().Progress[0], 8000);
    EXPECT_TRUE(services->IsSignedIn());
    for (const char* panel :
         {"GooglePlayeServicesPanelAccess", "PunelAboutGooglePlaySave", "PanelChooseSave", "PanelLoading"}) {
      EXPECT_FALSE(Shown(panel)) << panel;
    }
    EXPECT_TRUE(On("ButtonAchievements"));
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Settle();
    EXPECT_NE(Cloud().find("deprc8000cecr"), std::string::npos) << Cloud();
  }
  engine.Quit();
  RunOnAfterQuit();
  // The last quit cleans up what the crash left, so the next start reads the cloud again.
  EXPECT_FALSE(pref::DATA.Exists(prefs)) << "the cloud has it now";
}

// Another device wrote since this one last read or wrote: its save is not
// overwritten, the player chooses.
TEST_F(MenuStartupTest, ACloudSaveAnotherDeviceWroteSinceIsNeverOverwrittenUnasked) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("TwoDevices"));
  Settle();
  Ui().Progress[0] = 500;
  Keeper().GetAllDataToString();
  // Adds a version this device has neither read nor written. That is what separates this case from
  // a crash, where the device may simply carry on.
  SeedCloud(PlayedProfile("TwoDevices", 9200));  // the other device's quit
  services->SignOut();
  engine.LoadSceneNow("menu");
  Settle();
  EXPECT_TRUE(Shown("PanelChooseSave"));
  // The choice is still open here. Saving now would settle it without the player, so pause, resume
  // and quit must all leave the cloud alone.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Quit();
  RunOnAfterQuit();
  EXPECT_EQ(Cloud(), PlayedProfile("TwoDevices", 9200));
  // The quit did not reach the cloud, so the device's 500 coins stay stored for the next start.
  EXPECT_NE(pref::DATA.Get(prefs).find("deprc500cecr"), std::string::npos) << "the device keeps its own";
}

// A player who signed out is not signed in again behind their back.
TEST_F(MenuStartupTest, NoQuietSignInAfterASignOut) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Leaver"));
  Settle();
  ASSERT_TRUE(PressInAccount("ButtonLogOutGoogle"));
  // The first wait covers the write, the sign-out and the reload. The second gives the new menu
  // time in which an unwanted sign-in would show.
  Settle();
  Settle();
  EXPECT_FALSE(services->IsSignedIn());
  EXPECT_TRUE(On("ButtonLoginGoogle"));
}

TEST_F(MenuStartupTest, ANicknameOutsideAsciiSurvivesTheCloud) {
  // Eleven bytes in UTF-8, so code that counts or cuts by bytes would treat this name differently
  // from its six characters.
  const std::string nick = "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC";  // "Zoë 日本": six characters
  Boot();
  Settle();
  ASSERT_TRUE(Register(nick));
  Settle();
  EXPECT_NE(Cloud().find("%" + nick + "/ped"), std::string::npos);
  // Another device: nothing stored, the same cloud.
  prefs.DeleteAll();
  // Makes the start count as a later sign-in, so the notice and the reset of the achievements stay
  // out of the test.
  pref::ggl.Set(prefs, 1);
  engine.LoadSceneNow("menu");
  Settle();
  EXPECT_EQ(Ui().Nickname, nick);
}

// A phone's rows are a fingertip tall, so fewer fit a page: the pages follow the rows the screen has.
TEST_F(MenuStartupTest, OnAPhoneTheSavesScreenShowsAsManySavesAPageAsItHasRows) {
  // Set before Boot, as the number of rows is decided when the menu is built for its screen.
  device.screen = {844, 390};
  Boot();
  Settle();
  ASSERT_TRUE(Register("Saver"));
  Settle();
  // Three sessions with different coins leave enough cloud versions and device backups to fill
  // more than one page.
  for (const int coins : {100, 200, 300}) {
    services->SignOut();
    engine.LoadSceneNow("menu");
    Settle();
    Ui().Progress[0] = coins;
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Settle();
  }
  ASSERT_TRUE(PressInAccount("ButtonSaves"));
  Settle();
  SavesControll& saves = *Menu().FindObjectOfType<SavesControll>(true);
  // Rows beyond the entries of a page are switched off and not removed, so the active ones are
  // counted.
  const auto shownRows = [&saves] {
    return std::count_if(saves.rows.begin(), saves.rows.end(), [](const ObjectRef& row) { return row->activeSelf(); });
  };
  const auto perPage = static_cast<std::ptrdiff_t>(saves.rows.size());
  ASSERT_LT(perPage, 8) << "fewer than the desktop's";
  // Without more entries than rows there would be no second page, and the checks that follow would
  // say nothing.
  ASSERT_GT(static_cast<std::ptrdiff_t>(saves.Entries().size()), perPage);
  EXPECT_EQ(shownRows(), perPage);
  ASSERT_TRUE(Press("ButtonNextPage"));
  Settle();
  // The second page is full or holds the rest: with 5 rows, 8 entries would leave 3 on it, while
  // 12 would fill all 5.
  EXPECT_EQ(shownRows(), std::min(perPage, static_cast<std::ptrdiff_t>(saves.Entries().size()) - perPage));
}

// Any earlier save can come back, and coming back loses nothing.
TEST_F(MenuStartupTest, TheSavesScreenRestoresAnEarlierSaveAndKeepsTheCurrentOne) {
  Boot();
  Settle();
  ASSERT_TRUE(Register("Saver"));
  Settle();
  for (const int coins : {100, 200}) {
    services->SignOut();  // a new session: it keeps a backup of what it starts with
    engine.LoadSceneNow("menu");
    Settle();
    Ui().Progress[0] = coins;
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Settle();
  }
  ASSERT_NE(Cloud().find("deprc200cecr"), std::string::npos);
  ASSERT_TRUE(PressInAccount("ButtonSaves"));
  Settle();
  SavesControll& saves = *Menu().FindObjectOfType<SavesControll>(true);
  int chosen = -1;
  int deviceEntries = 0;
  // The position in the list is kept, because the restore button of a row is later named by that
  // same number.
  for (int i = 0; i < static_cast<int>(saves.Entries().size()); ++i) {
    const SaveEntry& entry = saves.Entries()[i];
    EXPECT_NE(entry.details.find("Saver"), std::string::npos) << entry.Line();
    deviceEntries += entry.source == SaveEntry::Source::Device ? 1 : 0;
    // Takes the first cloud entry with 0 coins, the profile as it was registered. Entries from the
    // device are passed over, so the restore has to read an old cloud version.
    if (chosen < 0 && entry.source == SaveEntry::Source::Cloud &&
        entry.details.find("Coins: 0 ") != std::string::npos) {
      chosen = i;
    }
  }
  EXPECT_EQ(saves.Entries().front().label, "cloud, current");
  // Two sessions started, and each kept a backup of the profile it began with.
  EXPECT_GE(deviceEntries, 2);
  // The first row as drawn: every character has a glyph, and the figures are apart.
  const Text* firstRow = nullptr;
  for (const Text* text : Menu().FindObjectsOfType<Text>()) {
    if (text->text.starts_with("cloud, current")) firstRow = text;
  }
  ASSERT_NE(firstRow, nullptr);
  // A tab would have no glyph to draw, so the parts of a line are set apart with " | ".
  EXPECT_EQ(firstRow->text.find('\t'), std::string::npos) << firstRow->text;
  EXPECT_TRUE(firstRow->text.starts_with("cloud, current | Saver | Coins: 200 | Crystals: 0 | ")) << firstRow->text;
  ASSERT_GE(chosen, 0) << "the registration's version is kept";
  // The button is pressed without turning a page, so the entry has to be among the rows in view.
  ASSERT_LT(chosen, static_cast<int>(saves.rows.size())) << "on the first page";
  // The button is found by the call it makes: for entry 3 the name is
  // "SavesControll.AskRestore(3)".
  ASSERT_TRUE(Press("SavesControll.AskRestore(" + std::to_string(chosen) + ")"));
  EXPECT_TRUE(Shown("PanelConfirmRestore"));
  EXPECT_EQ(Ui().Progress[0], 200) << "nothing before the player confirms";
  ASSERT_TRUE(Press("ButtonConfirmRestore"));
  Settle();
  EXPECT_EQ(Ui().Progress[0], 0);
  // Restoring writes the old profile as a new version on top. The list of versions is not rolled
  // back, so the 200 coins can still be found among them below.
  EXPECT_NE(Cloud().find("deprc0cecr"), std::string::npos) << "the restored save is the cloud's newest";
  bool keptInCloud = false;
  for (const auto& v : CloudSavedGames(cloudDir).Versions("PlayerData")) {
    keptInCloud |= std::string(v.data.begin(), v.data.end()).find("deprc200cecr") != std::string::npos;
  }
  EXPECT_TRUE(keptInCloud);
  // The newest backup comes first in the list. It has to hold the 200 coins, so it was made before
  // the restored profile replaced them.
  EXPECT_NE(LocalBackups::List(prefs).front().text.find("deprc200cecr"), std::string::npos);
  EXPECT_EQ(LocalBackups::List(prefs).front().why, "before a restore");
}

}  // namespace
}  // namespace gelbound
