#include "platform/sdk/gameservices/CloudFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/AtomicFile.h"

namespace gelbound {

namespace {

constexpr std::size_t kMaxNameLength = 100;

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

bool IsValidCloudName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char ch : name) {
    const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!letterOrDigit && ch != '_' && ch != '-') return false;
  }
  return true;
}

PublishResult PublishNewFile(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  const auto temp = CreateTemporaryFile(path.string(), std::string(contents), error);
  if (!temp) return PublishResult::Failed;
#ifdef __EMSCRIPTEN__
  // A browser's file system has no hard links; its one thread, which no
  // other process shares the folder with, may look before it renames.
  errno = EEXIST;
  const int linked = ::access(path.c_str(), F_OK) == 0 ? -1 : ::rename(temp->c_str(), path.c_str());
#else
  // A hard link, unlike a rename, refuses to replace an existing name.
  const int linked = ::link(temp->c_str(), path.c_str());
#endif
  const int linkErrno = errno;
  ::unlink(temp->c_str());
  if (linked != 0) {
    if (linkErrno == EEXIST) return PublishResult::AlreadyExists;
    errno = linkErrno;
    if (error) *error = ErrnoText("cannot make", path);
    return PublishResult::Failed;
  }
  if (!SyncFolder(path.parent_path())) {
    if (error) *error = ErrnoText("cannot flush the folder of", path);
    return PublishResult::Failed;
  }
  return PublishResult::Published;
}

}  // namespace gelbound
