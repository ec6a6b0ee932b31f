#include "platform/device/GameDataDir.h"

#include <system_error>

namespace gelbound {

namespace {

namespace fs = std::filesystem;

// Folders above the executable searched for the build tree: the game sits in
// the build folder itself, the tests and benchmarks one level down.
constexpr int kBuildTreeDepth = 2;

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

fs::path FindGameDataDir(const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  const fs::path installed = folder.parent_path() / "share" / "gelbound";
  if (IsDirectory(installed)) return installed.lexically_normal();
  fs::path candidate = folder;
  for (int level = 0; level <= kBuildTreeDepth && !candidate.empty(); ++level) {
    if (IsFile(candidate / "CMakeCache.txt")) {
      const fs::path staged = candidate / "share" / "gelbound";
      return IsDirectory(staged) ? staged : fs::path();
    }
    if (candidate == candidate.parent_path()) break;
    candidate = candidate.parent_path();
  }
  return {};
}

const fs::path& GameDataDir() {
  static const fs::path dir = [] {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : FindGameDataDir(executable);
  }();
  return dir;
}

}  // namespace gelbound
