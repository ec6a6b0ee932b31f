#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/MenuFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "render/UiInput.h"

namespace gelbound {
namespace {

class LobbyLayoutTest : public testing::MenuFixture {
 protected:
  void OpenLobby() {
    OpenMenu();
    keeper->MainMenuLoad();
    Step();
  }
  // Every control a tap could reach on the screen now: buttons and choice lists.
  std::vector<const Component*> ShownControls() const {
    std::vector<const Component*> shown;
    for (const Button* b : engine.ActiveScene()->FindObjectsOfType<Button>()) shown.push_back(b);
    for (const Dropdown* d : engine.ActiveScene()->FindObjectsOfType<Dropdown>()) shown.push_back(d);
    return shown;
  }
  static Rect RectOf(const Component& c) { return c.GetComponent<RectTransform>()->ScreenRect(); }
  // Apart by at least `gap` on one axis.
  static bool Apart(const Rect& a, const Rect& b, float gap) {
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
           b.y + b.height + gap <= a.y;
  }
};

// Thirty flat buttons side by side were hard to aim at: every pair of the
// lobby's controls keeps a gap, and the account's buttons wait in a window
// of their own.
TEST_F(LobbyLayoutTest, NoTwoControlsOfTheLobbyOverlapOrTouch) {
  OpenLobby();
  const std::vector<const Component*> controls = ShownControls();
  ASSERT_GT(controls.size(), 20u);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_TRUE(Apart(RectOf(*controls[i]), RectOf(*controls[j]), 8.0f))
          << controls[i]->gameObject()->Path() << " and " << controls[j]->gameObject()->Path();
    }
  }
}

TEST_F(LobbyLayoutTest, TheAccountButtonsSitBehindOneButton) {
  OpenLobby();
  for (const char* account : {"ButtonLogOutGoogle", "ButtonSaveToCloud", "ButtonLoadFromCloud", "ButtonSaves"}) {
    EXPECT_FALSE(ButtonNamed(account)->IsActiveAndEnabled()) << account << " waits behind Account";
  }
  EXPECT_TRUE(ButtonNamed("ButtonAchievements")->IsActiveAndEnabled());
  ASSERT_TRUE(Tap("ButtonAccount"));
  for (const char* account : {"ButtonLogOutGoogle", "ButtonSaveToCloud", "ButtonLoadFromCloud", "ButtonSaves"}) {
    EXPECT_TRUE(ButtonNamed(account)->IsActiveAndEnabled()) << account;
  }
  EXPECT_FALSE(ButtonNamed("ButtonLoginGoogle")->IsActiveAndEnabled()) << "signed in: no sign-in beside sign-out";
  ASSERT_TRUE(Tap("ButtonCloseAccount"));
  EXPECT_FALSE(ButtonNamed("ButtonSaves")->IsActiveAndEnabled());
}

// Escape in the lobby asks to quit; a second Escape or Return must not quit
// by accident: the highlight starts on Stay.
TEST_F(LobbyLayoutTest, TheQuitQuestionStartsOnStay) {
  OpenLobby();
  Scene& scene = *engine.ActiveScene();
  UiInput keys;
  ASSERT_TRUE(keys.Back(scene));
  Frames(1);
  keys.Update(scene, 1.0);
  ASSERT_NE(keys.Highlighted(), nullptr);
  EXPECT_EQ(keys.Highlighted()->gameObject()->name, "ButtonQuitNo");
  keys.ActivateHighlighted();
  EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace
}  // namespace gelbound
