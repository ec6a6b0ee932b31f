#include <gtest/gtest.h>

#include "render/FrameTimeOverlay.h"
#include "render/RenderFixture.h"
#include "render/TextCache.h"

namespace gelbound {
namespace {

TEST(FrameTimeOverlay, CountsOnlyTheFramesItKeeps) {
  FrameTimeOverlay meter;
  EXPECT_EQ(meter.Fps(), 0.0) << "no frame yet";
  meter.Add(100.0);  // a stall, soon pushed out
  for (std::size_t i = 0; i < FrameTimeOverlay::kFrames - 1; ++i) meter.Add(20.0);
  EXPECT_NEAR(meter.WorstMs(), 100.0, 1e-9);
  EXPECT_NEAR(meter.Fps(), 1000.0 * FrameTimeOverlay::kFrames / (100.0 + 20.0 * (FrameTimeOverlay::kFrames - 1)), 1e-9);
  meter.Add(20.0);
  EXPECT_NEAR(meter.WorstMs(), 20.0, 1e-9);
  EXPECT_NEAR(meter.Fps(), 50.0, 1e-9);
}

class FrameTimeOverlayDrawTest : public testing::RenderFixture {
 protected:
  // Pixels of column x, from y0 down to y1, that are not black.
  int LitIn(int x, int y0, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
      const SDL_Color p = Pixel(x, y);
      lit += p.r + p.g + p.b > 60 ? 1 : 0;
    }
    return lit;
  }
};

// A slow frame stands taller in the graph than a quick one, in the top-right corner.
TEST_F(FrameTimeOverlayDrawTest, ASlowFrameIsATallerBar) {
  OpenSurface(1280, 720);
  TextCache texts(renderer);
  FrameTimeOverlay meter;
  for (std::size_t i = 0; i < FrameTimeOverlay::kFrames; ++i) meter.Add(i < FrameTimeOverlay::kFrames / 2 ? 8.0 : 40.0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  meter.Draw(renderer, texts, 1280);
  SDL_RenderPresent(renderer);
  // The graph is 240 pixels wide, ending 16 pixels from the right edge.
  const int quick = LitIn(1280 - 16 - 200, 0, 120);
  const int slow = LitIn(1280 - 16 - 40, 0, 120);
  EXPECT_GT(quick, 2);
  EXPECT_GT(slow, quick * 3);
  EXPECT_EQ(LitIn(600, 0, 720), 0) << "the rest of the screen is left alone";
}

}  // namespace
}  // namespace gelbound
