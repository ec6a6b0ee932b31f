#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/TempFolder.h"
#include "render/AppIcons.h"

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
