/*
 * Drives ArenaControls by hand on a small scene and reads the outcome off two on-screen sticks. A
 * test opens the scene, fills a Frame with keyboard, pad or fire input, passes it to Apply, then
 * looks at the move and aim sticks or at the returned fire flag. The controls object lasts the
 * whole test, so a mouse position or a held mouse button given once still counts in later calls of
 * Apply. The last test sends presses through UiInput instead, on the same scene.
 */
#include <gtest/gtest.h>

#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "render/ArenaControls.h"
#include "render/UiInput.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

// A run's controls on a small scene: a player in the middle of a camera's
// view, a move and an aim stick, and a button.
class ArenaControlsTest : public testing::EngineFixture {
 protected:
  void Open(bool withPlayer = true) {
    Load([this, withPlayer](Scene& scene) {
      scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 6.0f;
      if (withPlayer) scene.CreateObject("Player")->tag = "Player";
      GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<RectTransform>()->Stretch();
      move = Stick(scene, canvas, JoystickRole::Move, {30, 420});
      aim = Stick(scene, canvas, JoystickRole::Aim, {950, 420});
      GameObject* pause = scene.CreateObject("Pause", canvas);
      // Spans 1100 to 1200 across and 20 to 120 down, so the last test's press at (1150, 70) lands
      // in its middle.
      pause->AddComponent<RectTransform>()->Place({0, 0}, {1100, 20}, {100, 100}, {0, 0});
      pause->AddComponent<Image>();
      pause->AddComponent<Button>();
    });
    Frames(1);
  }
  static Joystick* Stick(Scene& scene, GameObject* canvas, JoystickRole role, Vector2 at) {
    GameObject* object = scene.CreateObject("Stick", canvas);
    // The aim stick placed at (950, 420) has its centre at (1100, 570), which is where the last
    // test puts its finger.
    object->AddComponent<RectTransform>()->Place({0, 0}, at, {300, 300}, {0, 0});
    auto* stick = object->AddComponent<FixedJoystick>();
    stick->role = role;
    return stick;
  }
  ArenaControls::Frame Input() const {
    ArenaControls::Frame frame;
    frame.windowSize = {1280, 720};
    return frame;
  }

  ArenaControls controls;
  Joystick* move = nullptr;
  Joystick* aim = nullptr;
};

TEST_F(ArenaControlsTest, TheKeysPushTheMoveStickAndLetItGoAtRest) {
  Open();
  ArenaControls::Frame frame = Input();
  // Two keys at once give a raw push about 1.41 long; the stick must end up with length 1.
  frame.keyboardMove = {1, 1};
  controls.Apply(*engine.ActiveScene(), frame);
  EXPECT_NEAR(move->Horizontal(), move->Vertical(), 1e-5f);
  EXPECT_NEAR(move->Direction().Magnitude(), 1.0f, 1e-4f) << "a diagonal is no faster";
  frame.keyboardMove = {};
  controls.Apply(*engine.ActiveScene(), frame);
  EXPECT_FALSE(move->IsHeld());
  EXPECT_EQ(move->Horizontal(), 0.0f);
}

TEST_F(ArenaControlsTest, TheMouseAimsFromThePlayerToTheCursorUntilTheRightStickMoves) {
  Open();
  // The window's y grows downwards, so 360 - 100 is above the player while the stick's vertical
  // comes out positive. The offsets 200 and 100 give the ratio of 0.5 checked below.
  controls.MouseMoved({640 + 200, 360 - 100});  // right of the player and above it
  EXPECT_FALSE(controls.Apply(*engine.ActiveScene(), Input())) << "aiming alone fires nothing";
  EXPECT_GT(aim->Horizontal(), 0.0f);
  EXPECT_GT(aim->Vertical(), 0.0f);
  EXPECT_NEAR(aim->Vertical() / aim->Horizontal(), 0.5f, 0.02f);

  controls.MouseMoved({640, 100});  // straight up: still off the axes, or the run reads it as idle
  controls.Apply(*engine.ActiveScene(), Input());
  EXPECT_NE(aim->Horizontal(), 0.0f);
  EXPECT_GT(aim->Vertical(), 0.9f);

  ArenaControls::Frame pad = Input();
  pad.padAim = {-0.7f, -0.7f};
  controls.Apply(*engine.ActiveScene(), pad);
  EXPECT_FALSE(controls.MouseAims());
  EXPECT_LT(aim->Horizontal(), 0.0f);
  // The pad is back at rest and the mouse has not moved since it pointed straight up, so a
  // negative horizontal can only be the pad's aim, kept.
  controls.Apply(*engine.ActiveScene(), Input());
  EXPECT_LT(aim->Horizontal(), 0.0f) << "the pad's aim stays until the mouse moves again";
}

TEST_F(ArenaControlsTest, FireIsTheMouseButtonOrTheFireKeys) {
  Open();
  // The mouse button is remembered by the controls until it is set again, while the fire keys
  // arrive anew with each frame. That is why the last Apply, given a fresh Frame, must answer
  // false without any release.
  controls.SetMouseFire(true);
  EXPECT_TRUE(controls.Apply(*engine.ActiveScene(), Input()));
  controls.SetMouseFire(false);
  ArenaControls::Frame keys = Input();
  keys.fireHeld = true;
  EXPECT_TRUE(controls.Apply(*engine.ActiveScene(), keys));
  EXPECT_FALSE(controls.Apply(*engine.ActiveScene(), Input()));
}

TEST_F(ArenaControlsTest, WithoutAPlayerTheSticksAreLeftAlone) {
  Open(false);
  ArenaControls::Frame frame = Input();
  frame.keyboardMove = {1, 0};
  controls.MouseMoved({900, 100});
  controls.Apply(*engine.ActiveScene(), frame);
  EXPECT_FALSE(move->IsHeld());
  EXPECT_FALSE(aim->IsHeld());
}

// The mouse's press in a run: on a widget it is the widget's, on a stick or
// on nothing it fires; a finger holding the aim stick is seen as holding it.
TEST_F(ArenaControlsTest, APressOnAWidgetIsTheWidgetsAndAFingerOnTheAimStickHoldsIt) {
  Open();
  UiInput ui;
  ui.SetWindowSize(1280, 720);
  Scene& scene = *engine.ActiveScene();
  EXPECT_TRUE(ui.TakesPress(scene, {1150, 70}));
  EXPECT_FALSE(ui.TakesPress(scene, {1100, 570})) << "the aim stick";
  EXPECT_FALSE(ui.TakesPress(scene, {640, 300})) << "the arena";
  EXPECT_FALSE(ui.IsHolding(*aim));
  // The 7 is the pointer's id; the same id has to come with the down, the move and the up for them
  // to count as one finger.
  ui.PointerDown(scene, 7, {1100, 570});
  ui.PointerMove(scene, 7, {1200, 520});
  EXPECT_TRUE(ui.IsHolding(*aim));
  EXPECT_FALSE(ui.IsHolding(*move));
  ui.PointerUp(scene, 7, {1200, 520});
  EXPECT_FALSE(ui.IsHolding(*aim));
}

}  // namespace
}  // namespace gelbound
