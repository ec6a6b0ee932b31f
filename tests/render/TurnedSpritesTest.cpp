#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "render/ScreenCheck.h"
#include "render/TurnedSprites.h"
#include "render/art/PictureBook.h"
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

// Copies go only past the pixel budget, the least recently drawn first:
// a 160-pixel picture at every angle is more than the budget holds.
TEST(TurnedSpritesBudget, PastTheBudgetTheLeastRecentlyDrawnGo) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    TurnedSprites turned(renderer);
    Picture picture{8, 8, 0, std::vector<std::uint32_t>(64, 0xFFFFFFFFu)};
    const auto draw = [&](int step) {
      ASSERT_NE(turned.Get(picture, 160.0f, 160.0f, step * 360.0 / TurnedSprites::kSteps, false, Color::White()),
                nullptr);
      turned.EndFrame();
    };
    for (int step = 0; step < TurnedSprites::kSteps; ++step) draw(step);
    EXPECT_EQ(turned.MadeCount(), TurnedSprites::kSteps);
    EXPECT_LT(turned.CopyCount(), static_cast<std::size_t>(TurnedSprites::kSteps)) << "the budget is kept";
    const long made = turned.MadeCount();
    draw(TurnedSprites::kSteps - 1);
    EXPECT_EQ(turned.MadeCount(), made) << "the last drawn is kept";
    draw(0);
    EXPECT_EQ(turned.MadeCount(), made + 1) << "the first drawn went";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace gelbound
