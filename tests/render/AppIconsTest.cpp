/*
 * Writes the application icons into a temporary folder and judges them by their pixels: size and
 * transparency of the painted pictures, likeness of the scalable one, and the error when the
 * folder cannot be made. Pictures are converted to one ARGB format on loading, so pixels can be
 * compared whatever format the file uses.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/TempFolder.h"
#include "render/AppIcons.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// Lets a unique_ptr release a surface through SDL, which allocated it.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture file's pixels as ARGB; null when it cannot be read.
SurfacePtr LoadArgb(const std::string& path) {
  // The surface as read is freed on return; the caller owns the converted copy.
  SurfacePtr loaded(IMG_Load(path.c_str()));
  return SurfacePtr(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

int AlphaAt(const SDL_Surface* argb, int x, int y) {
  // The pitch counts bytes and may exceed four times the width because of padding, so the row is
  // found in bytes before it is read as 32-bit pixels. Alpha is the top byte.
  const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
  return static_cast<int>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

TEST(AppIconsTest, EverySizeIsPaintedIntoTheIconThemeLayout) {
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(WriteAppIcons(dir.Path(), "io.example.Game", &error)) << error;
  for (int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::string path = dir.Path() + "/hicolor/" + side + "x" + side + "/apps/io.example.Game.png";
    const SurfacePtr icon = LoadArgb(path);
    ASSERT_NE(icon, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    // Fully opaque in the middle and fully clear in the corner also proves that the alpha channel
    // was kept.
    EXPECT_EQ(AlphaAt(icon.get(), size / 2, size / 2), 255) << "the slime fills the middle at " << size;
    EXPECT_EQ(AlphaAt(icon.get(), 0, 0), 0) << "the corners stay clear at " << size;
  }
}

// The traced SVG drawn by another renderer looks like the painted icon.
TEST(AppIconsTest, TheScalableIconLooksLikeThePaintedOne) {
  // The renderer is an outside program, so its absence skips the test instead of failing it.
  if (testing::RunProgram({"rsvg-convert", "--version"}).status != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(WriteAppIcons(dir.Path(), "icon", &error)) << error;
  const std::string drawn = dir.File("drawn.png");
  ASSERT_EQ(testing::RunProgram(
                {"rsvg-convert", "-w", "256", "-h", "256", "-o", drawn, dir.Path() + "/hicolor/scalable/apps/icon.svg"})
                .status,
            0);
  const SurfacePtr painted = LoadArgb(dir.File("hicolor/256x256/apps/icon.png"));
  const SurfacePtr traced = LoadArgb(drawn);
  ASSERT_NE(painted, nullptr);
  ASSERT_NE(traced, nullptr);
  // The loops below read 256 by 256 pixels from both pictures, so a smaller one would be read past
  // its end.
  ASSERT_EQ(traced->w, 256);
  // Sums the difference of each colour and alpha byte. The limit of 0.5 per byte allows a total
  // below 131072 over 262144 bytes.
  long difference = 0;
  for (int y = 0; y < 256; ++y) {
    const auto* a = reinterpret_cast<const Uint8*>(painted->pixels) + y * painted->pitch;
    const auto* b = reinterpret_cast<const Uint8*>(traced->pixels) + y * traced->pitch;
    for (int x = 0; x < 256 * 4; ++x) difference += std::abs(a[x] - b[x]);
  }
  // Edges anti-alias a little differently; a wrong or missing shape costs far more.
  EXPECT_LT(difference / (256.0 * 256 * 4), 0.5);
}

TEST(AppIconsTest, AFolderThatCannotBeMadeIsAnError) {
  TempFolder dir;
  // A plain file takes the name the icon folder needs, so the folder cannot be created.
  std::FILE* blocker = std::fopen(dir.File("hicolor").c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  std::string error;
  EXPECT_FALSE(WriteAppIcons(dir.Path(), "io.example.Game", &error));
  EXPECT_NE(error.find("hicolor"), std::string::npos) << error;
}

}  // namespace
}  // namespace gelbound
