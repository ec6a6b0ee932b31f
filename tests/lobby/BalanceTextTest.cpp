/*
 * Opens the menu without a profile, then makes one and changes the stored crystals and the
 * profile's coins, running one frame before each check that the text at Canvas/Lobby/Start follows
 * both.
 */
#include "lobby/BalanceText.h"

#include <gtest/gtest.h>

#include "lobby/MenuFixture.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "progression/UIdataControll.h"

namespace gelbound {
namespace {

class BalanceTextTest : public testing::MenuFixture {};

TEST_F(BalanceTextTest, TheLobbyShowsTheCrystalsAndCoinsAsTheyChange) {
  OpenMenu(false);
  const Text* line = engine.ActiveScene()->Find("Canvas/Lobby/Start")->GetComponent<Text>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text, "") << "no profile yet, no coins to tell";
  keeper->GenerateNewProfile("Tester");
  keeper->PublicData();
  pref::Crystals.Set(prefs, 120);
  Frames(1);
  auto* profile = engine.ActiveScene()->FindObjectOfType<UIdataControll>();
  // Crystals come from the preference, coins from Progress[0], so a new profile's coins need not
  // be known here.
  EXPECT_EQ(line->text, BalanceText::Line(120, profile->Progress[0]));
  profile->Progress[0] = 3400;
  pref::Crystals.Set(prefs, 1);
  Frames(1);
  EXPECT_EQ(line->text, "1 crystal, 3400 coins");
}

}  // namespace
}  // namespace gelbound
