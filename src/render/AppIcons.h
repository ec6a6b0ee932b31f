#pragma once

#include <string>

struct SDL_Window;

namespace gelbound {

// The sizes of the game's icon in the desktop's icon theme, in pixels.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};

// Paints the application icon at every size as
// `dir`/hicolor/SIZExSIZE/apps/`name`.png, and traces it as
// `dir`/hicolor/scalable/apps/`name`.svg, making the folders as needed.
bool WriteAppIcons(const std::string& dir, const std::string& name, std::string* error);

// Gives the window the game's icon for title bars and task switchers.
void SetWindowIcon(SDL_Window* window);

}  // namespace gelbound
