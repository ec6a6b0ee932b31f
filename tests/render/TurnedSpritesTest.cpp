#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "render/ScreenCheck.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

// A shot turned or mirrored on screen: its bright head (at the picture's
// right end) must show where the shot points, whichever way it is drawn.
class TurnedSpritesTest : public testing::EngineFixture {
 protected:
  // Near-white pixels in the halves of the screen: left, right, top, bottom.
  struct Sides {
    long left, right, up, down;
  };
  Sides Draw(Rotation rotation, float size) {
    Load(
        [rotation, size](Scene& scene) {
          auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
          camera->orthographicSize = 3.0f;
          camera->backgroundColor = Color::Black();
          GameObject* shot = scene.CreateObject("Shot");
          shot->transform.localRotation = rotation;
          auto* picture = shot->AddComponent<SpriteRenderer>();
          picture->sprite = "shot/1";
          picture->size = {size, size};
        },
        "turned" + std::to_string(draws_++));
    Frames(1);
    screen.Draw(*engine.ActiveScene());
    return {Lit({0, 0, 640, 720}), Lit({640, 0, 640, 720}), Lit({0, 0, 1280, 360}), Lit({0, 360, 1280, 360})};
  }
  // Pixels of `r` near white: the shot's head, not its see-through tail.
  long Lit(Rect r) const { return screen.Count(r, Color::White(), 60); }

  testing::ScreenCheck screen;
  int draws_ = 0;
};

TEST_F(TurnedSpritesTest, ATurnedOrMirroredShotPointsWhereItFlies) {
  // Small enough to go through the turned copies; large enough to count.
  for (const float size : {1.0f, 4.0f}) {
    SCOPED_TRACE(size);
    const Sides right = Draw({0.0f, false}, size);
    EXPECT_GT(right.right, right.left * 3 / 2);
    const Sides up = Draw({90.0f, false}, size);
    EXPECT_GT(up.up, up.down * 3 / 2);
    const Sides mirrored = Draw({0.0f, true}, size);
    EXPECT_GT(mirrored.left, mirrored.right * 3 / 2);
    const Sides down = Draw({-90.0f, false}, size);
    EXPECT_GT(down.down, down.up * 3 / 2);
  }
}

}  // namespace
}  // namespace gelbound
