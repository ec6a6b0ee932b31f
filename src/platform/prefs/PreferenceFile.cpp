#include "platform/prefs/PreferenceFile.h"

#include <unistd.h>

#include <filesystem>

#include "platform/core/AtomicFile.h"

namespace gelbound {

namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Something other than a file (a folder) where the store should be: no store.
bool IsNoFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_regular_file(status);
}

// "<path>.damaged-<stamp>", or with "-2", "-3"... when that is taken.
std::string FreeName(const std::string& path, const std::string& stamp) {
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

PreferenceFile PreferenceFile::Open(const std::string& path, const std::string& stamp, const char* vfs) {
  PreferenceFile file;
  SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(path, vfs);
  if (opened.store) {
    file.store = std::move(opened.store);
    return file;
  }
  // A full or failing disk, or a file or folder this process may not write,
  // says nothing about the store: it stays where it is, as it is, for the
  // next start with the trouble gone.
  if (!(opened.damaged || IsNoFile(path)) || ::access(FolderOf(path).c_str(), W_OK) != 0) {
    file.error = opened.error;
    return file;
  }
  file.damage = opened.error;
  const std::string aside = FreeName(path, stamp);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    file.error = opened.error + "; it cannot be set aside: " + ec.message();
    return file;
  }
  for (const char* companion : kCompanions) {
    if (Exists(path + companion)) fs::rename(path + companion, aside + companion, ec);
  }
  SyncFolder(FolderOf(path));
  file.setAsideAs = aside;
  opened = SqlitePreferenceStore::Open(path, vfs);
  file.store = std::move(opened.store);
  file.error = opened.error;
  return file;
}

}  // namespace gelbound
