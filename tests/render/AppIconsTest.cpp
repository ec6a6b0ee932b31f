#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/TempFolder.h"
#include "render/AppIcons.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// The alpha of the pixel at (x, y) of an ARGB picture file.
int AlphaAt(SDL_Surface* surface, int x, int y) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  SDL_FreeSurface(argb);
  return static_cast<int>(pixel >> 24);
}

TEST(AppIconsTest, EverySizeIsPaintedIntoTheIconThemeLayout) {
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(WriteAppIcons(dir.Path(), "io.example.Game", &error)) << error;
  for (int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::string path = dir.Path() + "/hicolor/" + side + "x" + side + "/apps/io.example.Game.png";
    SDL_Surface* icon = IMG_Load(path.c_str());
    ASSERT_NE(icon, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    EXPECT_EQ(AlphaAt(icon, size / 2, size / 2), 255) << "the slime fills the middle at " << size;
    EXPECT_EQ(AlphaAt(icon, 0, 0), 0) << "the corners stay clear at " << size;
    SDL_FreeSurface(icon);
  }
}

// The traced SVG drawn by another renderer looks like the painted icon.
TEST(AppIconsTest, TheScalableIconLooksLikeThePaintedOne) {
  if (testing::RunProgram({"rsvg-convert", "--version"}).status != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(WriteAppIcons(dir.Path(), "icon", &error)) << error;
  const std::string drawn = dir.File("drawn.png");
  ASSERT_EQ(testing::RunProgram({"rsvg-convert", "-w", "256", "-h", "256", "-o", drawn,
                                 dir.Path() + "/hicolor/scalable/apps/icon.svg"})
                .status,
            0);
  SDL_Surface* painted = SDL_ConvertSurfaceFormat(IMG_Load(dir.File("hicolor/256x256/apps/icon.png").c_str()),
                                                  SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* traced = SDL_ConvertSurfaceFormat(IMG_Load(drawn.c_str()), SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(painted, nullptr);
  ASSERT_NE(traced, nullptr);
  ASSERT_EQ(traced->w, 256);
  long difference = 0;
  for (int y = 0; y < 256; ++y) {
    const auto* a = reinterpret_cast<const Uint8*>(painted->pixels) + y * painted->pitch;
    const auto* b = reinterpret_cast<const Uint8*>(traced->pixels) + y * traced->pitch;
    for (int x = 0; x < 256 * 4; ++x) difference += std::abs(a[x] - b[x]);
  }
  SDL_FreeSurface(painted);
  SDL_FreeSurface(traced);
  // Edges anti-alias a little differently; a wrong or missing shape costs far more.
  EXPECT_LT(difference / (256.0 * 256 * 4), 0.5);
}

TEST(AppIconsTest, AFolderThatCannotBeMadeIsAnError) {
  TempFolder dir;
  std::FILE* blocker = std::fopen(dir.File("hicolor").c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  std::string error;
  EXPECT_FALSE(WriteAppIcons(dir.Path(), "io.example.Game", &error));
  EXPECT_NE(error.find("hicolor"), std::string::npos) << error;
}

}  // namespace
}  // namespace gelbound
