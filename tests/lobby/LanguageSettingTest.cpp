/*
 * Chooses a language in the menu's dropdown and checks the stored code and the text Tr gives one
 * frame later. ChosenLanguage is also asked directly, to fix which of the kept choice and the
 * system's language wins.
 */
#include <gtest/gtest.h>

#include "lobby/LanguageSetting.h"
#include "lobby/MenuFixture.h"
#include "platform/core/Translation.h"
#include "platform/ui/Dropdown.h"
#include "profile/GameLanguage.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

class LanguageSettingTest : public testing::MenuFixture {
 protected:
  // The translator that Tr uses outlives a single test, so it is taken away here and the next test
  // starts without a chosen language.
  ~LanguageSettingTest() override { UseTranslator(nullptr); }

  Dropdown* LanguageList() {
    OpenMenu();
    Frames(1);
    auto* setting = engine.ActiveScene()->FindObjectOfType<LanguageSetting>(true);
    return setting ? setting->list.get() : nullptr;
  }
};

// Every shown text is looked up as it is drawn, so the next frame is in the new language.
TEST_F(LanguageSettingTest, AChoiceSpeaksAtOnceAndIsKeptOnTheDevice) {
  Dropdown* list = LanguageList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->value(), 0) << "Auto at first";
  EXPECT_EQ(Tr("Settings"), "Settings");

  // The list's places are 0 for Auto, 1 for "en" and 2 for "ru"; the preference keeps the code,
  // not the place.
  list->SetValue(2);
  Frames(1);
  EXPECT_EQ(pref::language.Get(prefs), "ru");
  EXPECT_EQ(Tr("Settings"), "Настройки");

  list->SetValue(1);
  Frames(1);
  EXPECT_EQ(pref::language.Get(prefs), "en");
  EXPECT_EQ(Tr("Settings"), "Settings");
}

TEST_F(LanguageSettingTest, AutoFollowsTheSystemAndAKeptChoiceOverridesIt) {
  device.systemLanguage = "ru";
  EXPECT_EQ(ChosenLanguage(prefs, device), "ru");
  pref::language.Set(prefs, "en");
  EXPECT_EQ(ChosenLanguage(prefs, device), "en");
  pref::language.Set(prefs, "xx");
  EXPECT_EQ(ChosenLanguage(prefs, device), "ru") << "a language the game does not speak reads as Auto";

  pref::language.Set(prefs, "ru");
  Dropdown* list = LanguageList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->value(), 2) << "the kept choice is shown";
}

}  // namespace
}  // namespace gelbound
