/*
 * Replaces files in one step and reads them back whole. A write fills and flushes a temporary file
 * beside the target, renames it over the target, then flushes the folder; renaming before the
 * first flush could leave the target's name on incomplete data after a power cut. Failures come
 * back as a false or empty result with text built from errno, so each message is made before
 * another system call can change errno. Temporary files left behind are found by name and age in a
 * separate sweep.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace gelbound {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp-";
// Older than this, a temporary file is a crash's leftover, not a write in progress.
constexpr std::chrono::hours kStaleAfter{1};
// Names tried before giving up; each clash is a leftover of a process that
// had this one's number.
constexpr int kNameAttempts = 100;

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  // A write may take only part of the data: if 4 of 10 bytes go, the next call starts at offset 4
  // with 6 left. A return of 0 counts as failure, so the loop cannot spin on it.
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  // A bare name such as "save" has no parent, and an empty path cannot be opened, so the current
  // folder stands in.
  return folder.empty() ? "." : folder;
}

bool IsTemporaryName(const std::string& name) {
  return name.size() > 1 && name[0] == '.' && name.find(kTemporaryMark) != std::string::npos;
}

}  // namespace

std::optional<std::string> CreateTemporaryFile(const std::string& path, const std::string& content,
                                               std::string* error) {
  static std::atomic<unsigned> counter{0};
  // For "data/save" in process 42 the first name is "data/.save.tmp-42-0". Staying in the target's
  // folder keeps the rename within one filesystem, which rename requires; the leading dot and the
  // mark are what IsTemporaryName looks for.
  const std::string stem = (fs::path(FolderOf(path)) / ("." + fs::path(path).filename().string())).string() +
                           std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temp = stem + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      if (error) *error = Reason("cannot create", temp);
      return std::nullopt;
    }
    bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!written && error) *error = Reason("cannot write", temp);
    // Some filesystems report a failed write only at close. An earlier error keeps its own
    // message.
    if (::close(fd) != 0 && written) {
      written = false;
      if (error) *error = Reason("cannot write", temp);
    }
    if (!written) {
      ::unlink(temp.c_str());
      return std::nullopt;
    }
    return temp;
  }
  errno = EEXIST;
  if (error) *error = Reason("cannot create a temporary file for", path);
  return std::nullopt;
}

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    errno = EISDIR;
    if (error) *error = Reason("cannot replace", path);
    return false;
  }
  const std::optional<std::string> temp = CreateTemporaryFile(path, content, error);
  if (!temp) return false;
  if (std::rename(temp->c_str(), path.c_str()) != 0) {
    if (error) *error = Reason("cannot replace", path);
    ::unlink(temp->c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

int RemoveStaleTemporaryFiles(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!IsTemporaryName(entry.path().filename().string())) continue;
    std::error_code entryError;
    // A link is removed as a link; its target is never touched.
    if (!entry.is_regular_file(entryError) && !entry.is_symlink(entryError)) continue;
    // A link is given the limit itself, so it passes the age test whatever its age;
    // last_write_time would follow it to its target. For a file, at 12:00 the limit is 11:00: one
    // written at 11:30 stays, one written at 10:30 goes.
    const auto written = fs::symlink_status(entry.path(), entryError).type() == fs::file_type::symlink
                             ? staleBefore
                             : fs::last_write_time(entry.path(), entryError);
    if (entryError || written > staleBefore) continue;
    if (fs::remove(entry.path(), entryError)) ++removed;
  }
  return removed;
}

// One open, so a file another process renames away in the meantime reads
// as gone rather than as unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && error) *error = Reason("cannot read", path);
    return std::nullopt;
  }
  std::string content;
  struct stat info {};
  // Opening a directory for reading succeeds, so the type is checked here; a wrong type sets no
  // errno, so one is supplied for the message.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!ok) errno = EISDIR;
  char buffer[16384];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  if (!ok && error) *error = Reason("cannot read", path);
  ::close(fd);
  if (!ok) return std::nullopt;
  return content;
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace gelbound
