/*
 * Paints the application icon through the shared PictureBook and hands it to SDL, either as a set
 * of PNG files with one SVG beside them or as the icon of a live window. Both uses wrap the
 * painted pixels in a borrowed SDL surface, so the picture stays in a local variable until SDL is
 * done with it. Writing stops at the first failure, with the reason in `error`, and what was
 * written before it stays on disk.
 */
#include "render/AppIcons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int kWindowIconSize = 64;

// A surface over the picture's pixels: the picture must outlive it.
SurfacePtr SurfaceOf(Picture& picture) {
  // Pixels are 32-bit with no padding between rows, so a 48-pixel-wide icon has a pitch of 192
  // bytes.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(picture.argb.data(), picture.width, picture.height, 32,
                                                       picture.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace

bool WriteAppIcons(const std::string& dir, const std::string& name, std::string* error) {
  // Gives the folder, or nothing once `error` is filled in. A folder that already exists counts as
  // made, so the icons can be written again over old ones.
  const auto folderFor = [&](const std::string& size) -> std::optional<std::filesystem::path> {
    const std::filesystem::path folder = std::filesystem::path(dir) / "hicolor" / size / "apps";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (!made) return folder;
    *error = "cannot make " + folder.string() + ": " + made.message();
    return std::nullopt;
  };
  for (int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const auto folder = folderFor(side + "x" + side);
    if (!folder) return false;
    auto picture = PictureBook::Shared().Paint("icon", size, size);
    SurfacePtr surface = SurfaceOf(*picture);
    const std::string path = (*folder / (name + ".png")).string();
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
      *error = "cannot write " + path + ": " + SDL_GetError();
      return false;
    }
  }
  const auto scalable = folderFor("scalable");
  if (!scalable) return false;
  const std::filesystem::path path = *scalable / (name + ".svg");
  std::ofstream svg(path, std::ios::binary);
  svg << *PictureBook::Shared().Svg("icon");
  // Closing flushes the buffer, so the test below catches a failed last write as well as a file
  // that never opened.
  svg.close();
  if (!svg) {
    *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

void SetWindowIcon(SDL_Window* window) {
  auto picture = PictureBook::Shared().Paint("icon", kWindowIconSize, kWindowIconSize);
  // SDL takes its own copy of the icon, so the surface and the picture may both go when this
  // returns.
  if (SurfacePtr surface = SurfaceOf(*picture)) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace gelbound
