#pragma once

#include <filesystem>

namespace gelbound {

// The folder of the game's read-only files (its fonts), found from where
// the executable is so that an installed game works under any prefix:
//   <exe folder>/../share/gelbound    the installed layout (bin/, share/)
//   <build folder>/share/gelbound     a run from the build tree: the first
//                                     folder at or above the executable's
//                                     that holds a CMakeCache.txt
// Empty when neither exists.
std::filesystem::path FindGameDataDir(const std::filesystem::path& executable);

// FindGameDataDir for the running program, looked up once.
const std::filesystem::path& GameDataDir();

}  // namespace gelbound
