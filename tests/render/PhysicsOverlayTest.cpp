/*
 * Draws the same two colliders twice with one SceneRenderer, first without and then with
 * showPhysics, and counts lit pixels where each should appear. Neither object has a sprite and the
 * camera clears to black, so a lit pixel in a counted box comes from the overlay. Draw must run
 * again after the switch changes, since the counts read the surface as it was last drawn.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Camera.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

namespace gelbound {
namespace {

class PhysicsOverlayTest : public testing::RenderFixture {
 protected:
  // Pixels in the box that are not the black background.
  long Drawn(int x0, int y0, int x1, int y1) const {
    long drawn = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const SDL_Color p = Pixel(x, y);
        drawn += (p.r || p.g || p.b) ? 1 : 0;
      }
    }
    return drawn;
  }
};

TEST_F(PhysicsOverlayTest, OutlinesCollidersOnlyWhenSwitchedOn) {
  Load([](Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = Color::Black();
    GameObject* slime = scene.CreateObject("Slime");
    slime->layer = PhysicsLayer::Enemy;
    slime->transform.localPosition = {-2.0f, 0.0f};
    slime->AddComponent<Rigidbody2D>();
    slime->AddComponent<CircleCollider2D>()->radius = 1.0f;
    GameObject* wall = scene.CreateObject("Wall");
    wall->transform.localPosition = {2.0f, 0.0f};
    wall->AddComponent<BoxCollider2D>()->size = {1.0f, 3.0f};
  });
  engine.Tick(0.02);
  OpenSurface(640, 360);
  SceneRenderer frame(renderer);
  // The two colliders sit left and right of the centre; 36 pixels a metre.
  frame.Draw(*engine.ActiveScene(), 640, 360);
  EXPECT_EQ(Drawn(200, 130, 440, 230), 0) << "nothing is drawn without the overlay";
  frame.showPhysics = true;
  frame.Draw(*engine.ActiveScene(), 640, 360);
  // The circle's centre is at 320 - 2 * 36 = 248 and its radius is 36 pixels, so its outline spans
  // x 212 to 284 and y 144 to 216.
  EXPECT_GT(Drawn(200, 130, 280, 230), 40) << "the circle's outline";
  // The wall spans x 374 to 410 and y 126 to 234.
  EXPECT_GT(Drawn(370, 110, 410, 250), 40) << "the wall's outline";
  EXPECT_EQ(Pixel(248, 180).r + Pixel(248, 180).g + Pixel(248, 180).b, 0)
      << "outlines only: the circle's middle stays clear";
}

}  // namespace
}  // namespace gelbound
