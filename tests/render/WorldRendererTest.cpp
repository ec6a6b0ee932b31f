#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "render/ArtLibrary.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

namespace gelbound {
namespace {

constexpr Color kRed = Color::Rgb(255, 0, 0);

// A camera showing 32 pixels a world unit on a 1280 x 720 screen.
GameObject* AddCamera(Scene& scene) {
  GameObject* eye = scene.CreateObject("Camera");
  eye->AddComponent<Camera>()->orthographicSize = 720.0f / 64.0f;
  return eye;
}

SpriteRenderer* AddSprite(Scene& scene, const char* picture, Vector2 at, Vector2 size = {1, 1}) {
  GameObject* o = scene.CreateObject(picture);
  o->transform.localPosition = at;
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->sprite = picture;
  sprite->size = size;
  return sprite;
}

class WorldRendererTest : public testing::RenderFixture {
 protected:
  bool IsMagenta(int x, int y) const {
    const SDL_Color p = Pixel(x, y);
    return p.r > 240 && p.g < 20 && p.b > 240;
  }
  // Pixels of the 48 x 48 square round (x, y) that differ from the background.
  int Painted(int x, int y) const {
    const SDL_Color back = Pixel(0, 0);
    int count = 0;
    for (int j = y - 24; j < y + 24; ++j) {
      for (int i = x - 24; i < x + 24; ++i) {
        const SDL_Color p = Pixel(i, j);
        count += p.r != back.r || p.g != back.g || p.b != back.b ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(WorldRendererTest, ASpriteShowsItsCurrentPictureThroughEveryRenderer) {
  SpriteRenderer* sprite = nullptr;
  Load([&sprite](Scene& s) {
    AddCamera(s);
    sprite = AddSprite(s, "floor/grass", {0, 0}, {2, 2});
  });
  const auto grassAtCentre = [this] { return Pixel(640, 360).g > Pixel(640, 360).r && !IsMagenta(636, 340); };
  OpenSurface(1280, 720);
  {
    SceneRenderer frame(renderer);
    frame.Draw(*engine.ActiveScene());
    EXPECT_TRUE(grassAtCentre());
    sprite->sprite = "equipment/99";  // a typo shows at once
    frame.Draw(*engine.ActiveScene());
    EXPECT_TRUE(IsMagenta(636, 340)) << "the placeholder's checker";
    sprite->sprite = "floor/grass";
    frame.Draw(*engine.ActiveScene());
    EXPECT_TRUE(grassAtCentre());
  }
  // Another renderer's library gives other handles: the sprite's note of the
  // first one must not mislead it.
  OpenSurface(1280, 720);
  SceneRenderer other(renderer);
  other.Art().Resolve("pickup/coin");
  other.Art().Resolve("equipment/3");
  other.Draw(*engine.ActiveScene());
  EXPECT_TRUE(grassAtCentre());
}

TEST_F(WorldRendererTest, SpritesAreDrawnFromCopiesAtTheSizeTheyShow) {
  Load([](Scene& s) {
    AddCamera(s);
    AddSprite(s, "pickup/coin", {-4, 0});
    AddSprite(s, "pickup/coin", {4, 0});  // the same size: the same copy
    AddSprite(s, "pickup/coin", {0, 4}, {1.5f, 1.5f});
    AddSprite(s, "floor/stone", {0, -9}, {18, 2});  // too big to copy (576 pixels wide): scaled
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(*engine.ActiveScene());
  EXPECT_EQ(frame.Art().SizedCount(), 2u);
  const SDL_Color back = Pixel(0, 0);
  const auto differs = [&](int x, int y) {
    const SDL_Color p = Pixel(x, y);
    return p.r != back.r || p.g != back.g || p.b != back.b;
  };
  // The coin at (-4, 0) is 32 pixels wide round (512, 360), drawn at whole pixels.
  EXPECT_TRUE(differs(512, 360));
  EXPECT_TRUE(differs(768, 360));
  EXPECT_FALSE(differs(512 - 20, 360));
  EXPECT_FALSE(differs(512 + 20, 360));
  EXPECT_TRUE(differs(640, 648)) << "the floor";
}

// A shot 17.6 pixels wide covers 17 or 18 screen pixels as it moves, and
// an angle may go undrawn for a long while: neither paints its turned copy
// again.
TEST_F(WorldRendererTest, ATurnedSpriteIsCopiedOnceHoweverItMovesOrHowLongItHides) {
  SpriteRenderer* shot = nullptr;
  Load([&shot](Scene& s) {
    AddCamera(s);
    shot = AddSprite(s, "projectile/1", {0, 0}, {0.55f, 0.55f});
    shot->transform().localRotation = Rotation{30.0f, false};
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  const Scene& scene = *engine.ActiveScene();
  for (int i = 0; i < 40; ++i) {
    shot->transform().localPosition.x = static_cast<float>(i) * 0.1f / 32.0f;  // a tenth of a pixel a frame
    frame.Draw(scene);
  }
  EXPECT_EQ(frame.World().Turned().MadeCount(), 1);
  shot->gameObject()->SetActive(false);
  for (int i = 0; i < 400; ++i) frame.Draw(scene);
  shot->gameObject()->SetActive(true);
  frame.Draw(scene);
  EXPECT_EQ(frame.World().Turned().MadeCount(), 1);
  EXPECT_GT(Painted(640, 360), 50) << "and it is drawn";
}

TEST_F(WorldRendererTest, AFrameMakesOnlySoManyCopiesAndDrawsTheRestScaled) {
  constexpr int kSizes = ArtLibrary::kCopiesPerFrame + 16;
  Load([](Scene& s) {
    AddCamera(s);
    for (int i = 0; i < kSizes; ++i) {
      // Every sprite a size of its own (20 pixels and more), in rows; the
      // last one alone below them.
      const float size = static_cast<float>(20 + i) / 32.0f;
      const bool last = i == kSizes - 1;
      const Vector2 at =
          last ? Vector2{0, -9}
               : Vector2{-18.0f + 2.5f * static_cast<float>(i % 16), 9.0f - 2.5f * static_cast<float>(i / 16)};
      AddSprite(s, "pickup/exp", at, {size, size});
    }
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(*engine.ActiveScene());
  EXPECT_EQ(frame.Art().SizedCount(), static_cast<std::size_t>(ArtLibrary::kCopiesPerFrame));
  EXPECT_GT(Painted(640, 648), 1000) << "a sprite past the frame's copies is still drawn";
  frame.Draw(*engine.ActiveScene());
  // One sprite shows the picture at its own size and needs no copy.
  EXPECT_EQ(frame.Art().SizedCount(), static_cast<std::size_t>(kSizes - 1)) << "the rest get theirs in the next frame";
  EXPECT_GT(Painted(640, 648), 1000);
}

TEST_F(WorldRendererTest, CopiesPastThePixelBudgetLastOnlyWhileDrawn) {
  OpenSurface(64, 64);
  ArtLibrary art(renderer);
  // Copies of 512 x 512: a camera zooming out over a big picture.
  const long side = 512;
  const int copies = static_cast<int>(ArtLibrary::kCopyPixelBudget / (side * side)) + 2;
  for (int i = 0; i < copies; ++i) art.Sized("ui/panel", static_cast<int>(side) + i, static_cast<int>(side), 0);
  art.EndFrame();
  EXPECT_EQ(art.SizedCount(), static_cast<std::size_t>(copies)) << "all of them were drawn in that frame";
  art.Sized("ui/panel", static_cast<int>(side), static_cast<int>(side), 0);
  art.EndFrame();
  EXPECT_EQ(art.SizedCount(), 1u) << "over the budget, only what the last frame drew stays";
  art.EndFrame();
  EXPECT_EQ(art.SizedCount(), 1u) << "under the budget, copies stay for a while";
}

TEST_F(WorldRendererTest, UiHangingUnderAWorldObjectIsStillDrawn) {
  Load([](Scene& s) {
    AddCamera(s);
    for (int i = 0; i < 20; ++i) AddSprite(s, "pickup/coin", {static_cast<float>(i) - 10, -8});
    GameObject* enemy = s.CreateObject("Enemy");
    GameObject* bar = testing::Widget(s, "Bar", {100, 100, 200, 50}, enemy);
    bar->AddComponent<Image>()->color = kRed;
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(*engine.ActiveScene());
  EXPECT_GT(Share({100, 100, 200, 50}, Is(kRed)), 0.95);
}

}  // namespace
}  // namespace gelbound
