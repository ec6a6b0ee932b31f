/*
 * Checks the on-screen stick's dead zone and the frame-by-frame state of keys, axes and buttons.
 * The stick is tested alone, while the input state needs an engine because a tick is what ends a
 * key's "just pressed" frame.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

TEST(JoystickTest, DeadZoneIsRadialAndTheReadingGrowsFromItsEdge) {
  struct Case {
    Vector2 thumb;
    Vector2 expected;
  };
  // Beyond the edge the length becomes (|t| - 0.15) / 0.85 and the direction is kept: 0.575 gives
  // 0.425 / 0.85 = 0.5. For (0.12, 0.9), |t| is about 0.908 and the new length about 0.8918.
  const Case cases[] = {
      {{0.10f, 0.10f}, {0.0f, 0.0f}},                                        // |t| = 0.141 < 0.15
      {{0.15f, 0.0f}, {0.0f, 0.0f}},                                         // on the edge
      {{0.575f, 0.0f}, {0.5f, 0.0f}},                                        // halfway between edge and rim
      {{1.0f, 0.0f}, {1.0f, 0.0f}},                                          // the rim
      {{0.0f, -3.0f}, {0.0f, -1.0f}},                                        // beyond the rim is the rim
      {{0.12f, 0.9f}, {0.12f / 0.908f * 0.8918f, 0.9f / 0.908f * 0.8918f}},  // a small x is kept, not cut
  };
  FixedJoystick stick;
  for (const Case& c : cases) {
    stick.SetThumb(c.thumb);
    EXPECT_NEAR(stick.Horizontal(), c.expected.x, 2e-3f) << c.thumb.x << "," << c.thumb.y;
    EXPECT_NEAR(stick.Vertical(), c.expected.y, 2e-3f) << c.thumb.x << "," << c.thumb.y;
  }
  stick.Release();
  EXPECT_EQ(stick.Direction(), Vector2{});
  EXPECT_FALSE(stick.IsHeld());
}

class InputTest : public testing::EngineFixture {};

TEST_F(InputTest, KeyPressesLastOneFrameAndAxesAreClamped) {
  Load([](Scene&) {});
  Input::PressKey(KeyCode::Alpha3);
  Input::SetAxis("Horizontal", 4.0f);
  Input::SetButton("Fire1", true);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha3));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  // The tick ends the frame of the press: the "down" edge goes, while the held state of key and
  // button stays.
  engine.Tick(kFrame);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha3));
  EXPECT_TRUE(Input::GetKey(KeyCode::Alpha3));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Input::PressKey(KeyCode::Alpha3);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha3)) << "a held key is not pressed again";
}

}  // namespace
}  // namespace gelbound
