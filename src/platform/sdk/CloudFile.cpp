#include "platform/sdk/CloudFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

namespace gelbound {

namespace {

constexpr std::size_t kMaxNameLength = 100;

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A flushed temporary file beside `path`, named for this process and call:
// two devices publishing at once must not share one. Its name starts with a
// dot, so folder listings that look for real names pass over it.
std::optional<std::filesystem::path> WriteTempFile(const std::filesystem::path& path, std::string_view contents,
                                                   std::string* error) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path temp =
      path.parent_path() / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = ErrnoText("cannot make", temp);
    return std::nullopt;
  }
  bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    if (error) *error = ErrnoText("cannot write", temp);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

bool IsValidCloudName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char ch : name) {
    // Dots and slashes fail this test, so a name cannot lead out of its folder.
    const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!letterOrDigit && ch != '_' && ch != '-') return false;
  }
  return true;
}

PublishResult PublishNewFile(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  const auto temp = WriteTempFile(path, contents, error);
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

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace gelbound
