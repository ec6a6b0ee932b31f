/*
 * Follows a player's profile between its text, the preference store and the components that hold
 * it in play. GenerateNewProfile prepares a text, PublicData or LoadProfileText reads one into the
 * holders, and GetAllDataToString writes the holders back to mainData and the DATA key. The head
 * of the text (NoAds, Unlock, Crystals) lives in preferences of its own, while the body goes to
 * the holders. Loads return an optional error, so a false result means success, whereas
 * GenerateNewProfile returns true on success.
 */
#include "profile/DataControll.h"

#include <gtest/gtest.h>

#include "ProfileTestScene.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileText.h"

namespace gelbound {
namespace {

using profile_test::ProfileTestScene;

// The head "0%000000%0%" followed by the body as composed from the holders. No number in it has a
// fraction, so the text is the same under either decimal separator.
const std::string kNewComposed =
    "0%000000%0%Tester/ped1deprc0cecr0creprem1lex0xexu0xuest:1_100?1_23?1_3?1_10?1_3?1_20?1_3?1_4?1_20?1_4?1_0?"
    "steeq#w;#w;#w;#0020c1est05:15w;mea1lex0xexu0xuest:1_120?1_20?1_5?1_20?1_2?1_20?1_4?1_5?1_15?1_4?1_0?steeq"
    "#w;#w;#w;#0016c1est05:15w;aes1lex0xexu0xuest:1_120?1_20?1_7?1_25?1_2?1_25?1_5?1_4?1_10?1_3?1_0?steeq"
    "#w;#w;#w;#0012c1est05:15w;seinvinveresrese%";

TEST(DataControll, NewProfileComposesWithWholeNumbers) {
  for (const char separator : {'.', ','}) {
    ProfileTestScene menu(separator);
    EXPECT_EQ(menu.ComposedNewProfile("Tester"), kNewComposed) << separator;
    EXPECT_EQ(pref::DATA.Get(menu.prefs), kNewComposed);
  }
}

TEST(DataControll, CompleteLoadSwitchesTheMenuOn) {
  ProfileTestScene menu;
  // Any value other than 1 will do, so that the check below proves a reset and not merely an
  // untouched start value.
  menu.keeper->countTrys = 3;
  ASSERT_TRUE(menu.keeper->GenerateNewProfile("Tester"));
  // Generating a profile switches nothing on; that waits for a complete load.
  EXPECT_FALSE(menu.AnyControllerOn());
  ASSERT_FALSE(menu.keeper->PublicData());
  EXPECT_TRUE(menu.ControllersOn());
  EXPECT_FALSE(menu.panelLoading->activeSelf());
  EXPECT_EQ(menu.keeper->countTrys, 1);
  EXPECT_EQ(menu.ui->Nickname, "Tester");
  // The head in front of the body as generated, final "%" and decimal commas included.
  EXPECT_EQ(pref::DATA.Get(menu.prefs), "0%000000%0%" + ProfileText::NewProfileBody("Tester"));
}

TEST(DataControll, StoppedLoadLeavesTheMenuAndTheStoredText) {
  ProfileTestScene menu;
  // The X stands where the number after "ped" should be. The head takes 11 characters, "Tester/" 7
  // and "ped" 3, so the error position is 21, counted from the start of the whole text and not of
  // the body.
  const std::string faulty = "1%000000%5%Tester/pedXdeprc0cecr0crepre";
  // Stored by hand so that the last check can tell whether a compose has overwritten it.
  pref::DATA.Set(menu.prefs, faulty);
  const std::optional<ProfileLoadError> error = menu.keeper->LoadProfileText(faulty);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->field, "Dungeon");
  EXPECT_EQ(error->position, faulty.find('X'));
  EXPECT_EQ(menu.ui->Nickname, "Tester");  // read before the failure
  EXPECT_FALSE(menu.AnyControllerOn());
  EXPECT_TRUE(menu.panelLoading->activeSelf());
  EXPECT_FALSE(menu.keeper->HoldsProfile());
  // Nor does a later compose (the application paused) put the half-read profile in its place.
  menu.keeper->GetAllDataToString();
  EXPECT_EQ(pref::DATA.Get(menu.prefs), faulty);
}

TEST(DataControll, NothingIsComposedBeforeALoad) {
  ProfileTestScene menu;
  menu.keeper->GetAllDataToString();
  EXPECT_FALSE(pref::DATA.Exists(menu.prefs));
  EXPECT_EQ(menu.keeper->WholeProfileText(), "");
}

// Head pieces are stored one by one from the left, and those before the fault stay stored. The
// pieces after it keep their defaults.
TEST(DataControll, HeadPiecesGoToTheStoreUpToTheFirstFault) {
  // Positions count from the start of the text. In "1%111111%9x%body" the crystals begin at 2 + 7
  // = 9. A missing piece is reported where it would have begun: "1" has length 1, and Unlock would
  // follow its "%" at 2.
  const struct {
    const char* text;
    std::string field;
    std::size_t position;
    int noAds;
    const char* unlock;
    int crystals;
  } cases[] = {
      {"x%111111%9%body", pref::NoAds.name, 0, 0, "000000", 0},
      {"1%111111%9x%body", pref::Crystals.name, 9, 1, "111111", 0},
      {"1%111111%9", "body", 11, 1, "111111", 9},
      {"1%111111", pref::Crystals.name, 9, 1, "111111", 0},
      {"1", pref::Unlock.name, 2, 1, "000000", 0},
      {"", pref::NoAds.name, 0, 0, "000000", 0},
  };
  for (const auto& c : cases) {
    ProfileTestScene menu;
    menu.keeper->mainData = "held";
    const std::optional<ProfileLoadError> error = menu.keeper->LoadDataInParams(ProfileText::Split(c.text));
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->field, c.field) << c.text;
    EXPECT_EQ(error->position, c.position) << c.text;
    EXPECT_EQ(pref::NoAds.Get(menu.prefs), c.noAds) << c.text;
    EXPECT_EQ(pref::Unlock.Get(menu.prefs), c.unlock) << c.text;
    EXPECT_EQ(pref::Crystals.Get(menu.prefs), c.crystals) << c.text;
    EXPECT_EQ(menu.keeper->mainData, "held") << "the body is not taken: " << c.text;
  }
}

TEST(DataControll, StoredTextRoundTripsAcrossDevices) {
  std::string written;
  {
    ProfileTestScene phone(',');
    phone.ComposedNewProfile("Tester");
    // The only fraction among the class values, and so the one place where the device's separator
    // shows.
    phone.ui->ClassStateParam[1][2] = 5.5;
    phone.ui->Progress[0] = 900;
    // The "3,5" here is part of the equipment's stats text, which is carried along unchanged; the
    // desktop does not turn it into "3.5".
    phone.items->AddEquipmentToInv(std::make_shared<Equipment>(7, 2, "st02:3,5w;"));
    phone.items->AddResoursToInv(std::make_shared<Item>(12, 4));
    pref::Crystals.Set(phone.prefs, 40);
    phone.keeper->GetAllDataToString();
    written = phone.keeper->mainData;
    EXPECT_NE(written.find("?1_5,5?"), std::string::npos) << written;
  }
  ProfileTestScene desktop('.');
  // Reading accepts a comma on a device that writes a point, so a text can move between devices.
  ASSERT_FALSE(desktop.keeper->LoadProfileText(written));
  EXPECT_EQ(desktop.ui->ClassStateParam[1][2], 5.5);
  EXPECT_EQ(desktop.ui->Progress[0], 900);
  EXPECT_EQ(pref::Crystals.Get(desktop.prefs), 40);
  desktop.keeper->GetAllDataToString();
  std::string expected = written;
  expected.replace(expected.find("?1_5,5?"), 7, "?1_5.5?");
  EXPECT_EQ(desktop.keeper->mainData, expected);
}

TEST(DataControll, SecondLoadReplacesWhatTheHoldersHeld) {
  ProfileTestScene menu;
  std::string text = "0%000000%0%" + ProfileText::NewProfileBody("Tester");
  // Puts one piece of equipment before "inveres" and one resource with count 2 before "rese". The
  // new ending also drops the final "%", which the load accepts.
  text.replace(text.find("inveresrese%"), 12, "#0001c1est00:5w;inveres#0009c2e;rese");
  ASSERT_FALSE(menu.keeper->LoadProfileText(text));
  ASSERT_FALSE(menu.keeper->LoadProfileText(text));
  EXPECT_EQ(menu.items->items.size(), 1u);
  ASSERT_EQ(menu.items->resours.size(), 1u);
  // A load that added to the held resources would give 4 or a second entry.
  EXPECT_EQ(menu.items->resours[0]->count, 2);
}

TEST(DataControll, WholeTextFollowsWhatIsHeld) {
  ProfileTestScene menu;
  pref::Crystals.Set(menu.prefs, 70);
  ASSERT_TRUE(menu.keeper->GenerateNewProfile("Tester"));
  // Before a load only the body is held, and the head is put in front from the preferences, here
  // with 70 crystals.
  EXPECT_EQ(menu.keeper->WholeProfileText(), "0%000000%70%" + ProfileText::NewProfileBody("Tester"));
  ASSERT_FALSE(menu.keeper->PublicData());
  menu.keeper->GetAllDataToString();
  // After a compose mainData already begins with the head, so it must not be added a second time.
  EXPECT_EQ(menu.keeper->WholeProfileText(), menu.keeper->mainData);
  EXPECT_EQ(menu.keeper->mainData.substr(0, 12), "0%000000%70%");
}

TEST(DataControll, NewProfileKeepsTheHeadAndCreatesItsKeys) {
  ProfileTestScene menu;
  pref::Crystals.Set(menu.prefs, 50);
  ASSERT_TRUE(menu.keeper->GenerateNewProfile("Tester"));
  EXPECT_EQ(pref::Crystals.Get(menu.prefs), 50);
  // Get returns a default for a missing key, so only Exists shows that the key was really written.
  EXPECT_TRUE(pref::NoAds.Exists(menu.prefs));
  EXPECT_EQ(pref::Unlock.Get(menu.prefs), "000000");
  EXPECT_TRUE(pref::Unlock.Exists(menu.prefs));
}

// "/" ends the nickname and "%" separates the pieces of the text, so a name containing either
// could not be read back. Refusal comes before anything is written.
TEST(DataControll, RefusesNicknamesTheTextCannotCarry) {
  ProfileTestScene menu;
  menu.keeper->mainData = "held";
  EXPECT_FALSE(menu.keeper->GenerateNewProfile("Half/Life"));
  EXPECT_FALSE(menu.keeper->GenerateNewProfile("100%"));
  menu.keeper->SaveNewPlayerData("a/b");
  EXPECT_EQ(menu.keeper->mainData, "held");
  EXPECT_FALSE(pref::NoAds.Exists(menu.prefs));
  EXPECT_FALSE(pref::DATA.Exists(menu.prefs));
}

// Only the store changes: the held text, the holders and the controllers stay as they were.
TEST(DataControll, SaveNewPlayerDataStoresWithoutLoading) {
  ProfileTestScene menu;
  menu.keeper->SaveNewPlayerData("Tester");
  EXPECT_EQ(pref::DATA.Get(menu.prefs), "0%000000%0%" + ProfileText::NewProfileBody("Tester"));
  EXPECT_EQ(menu.keeper->mainData, "");
  EXPECT_EQ(menu.ui->Nickname, "");
  EXPECT_FALSE(menu.AnyControllerOn());
}

TEST(DataControll, NicknameOutsideAsciiRoundTrips) {
  std::string text;
  {
    ProfileTestScene menu;
    // Only the text leaves this block, so the second scene cannot draw on anything the first one
    // held.
    text = menu.ComposedNewProfile("Игрок 東京");
  }
  ProfileTestScene again;
  ASSERT_FALSE(again.keeper->LoadProfileText(text));
  EXPECT_EQ(again.ui->Nickname, "Игрок 東京");
}

}  // namespace
}  // namespace gelbound
