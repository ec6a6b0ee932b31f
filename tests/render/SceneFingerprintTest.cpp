/*
 * Checks that a scene's fingerprint holds still over idle frames and moves with each of seven
 * visible changes. Nothing is drawn, so no surface is needed. The changes pile up on one scene,
 * and each fingerprint is compared with the one just before it, so a change that goes unnoticed
 * fails by itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"
#include "render/SceneFingerprint.h"

namespace gelbound {
namespace {

using testing::Widget;

class SceneFingerprintTest : public testing::EngineFixture {};

TEST_F(SceneFingerprintTest, OnlyWhatAFrameWouldShowDifferentlyChangesIt) {
  Text* label = nullptr;
  Button* button = nullptr;
  Image* panel = nullptr;
  GameObject* popup = nullptr;
  Scene& s = Load([&](Scene& s) {
    panel = Widget(s, "Panel", {0, 0, 400, 300})->AddComponent<Image>();
    label = Widget(s, "Label", {10, 10, 200, 40})->AddComponent<Text>();
    button = Widget(s, "Button", {10, 60, 200, 40})->AddComponent<Button>();
    popup = Widget(s, "Popup", {50, 50, 100, 100});
    popup->AddComponent<Image>();
    // Starts hidden so that showing it later is a change of its own.
    popup->SetActive(false);
  });
  const std::uint64_t idle = SceneFingerprint(s);
  Frames(3);
  EXPECT_EQ(SceneFingerprint(s), idle) << "frames that change nothing";

  const std::function<void()> changes[] = {
      [&] { label->text = "Coins: 5"; },
      [&] { label->color = Color::Rgb(255, 0, 0); },
      [&] { button->hovered = true; },
      [&] { button->highlighted = true; },
      [&] { panel->color = Color::Rgb(1, 2, 3); },
      [&] { popup->SetActive(true); },
      [&] {
        // Only the x position differs, from 10 to 20; the size stays the same.
        label->GetComponent<RectTransform>()->Place({0, 0}, {20, 10}, {200, 40}, {0, 0});
      },
  };
  std::uint64_t before = idle;
  for (const auto& change : changes) {
    change();
    const std::uint64_t after = SceneFingerprint(s);
    EXPECT_NE(after, before);
    before = after;
  }
}

}  // namespace
}  // namespace gelbound
