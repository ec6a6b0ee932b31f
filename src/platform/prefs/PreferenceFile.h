#pragma once

#include <memory>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace gelbound {

// The data folder's preference file as the game opens it at start-up.
//
// A file that SQLite finds damaged (cut short, overwritten: corrupt, not a
// database, failing its quick check), or a folder in its place, is moved
// aside, with its "-wal" and "-shm", as "<path>.damaged-<stamp>", and a
// fresh store is opened in its place: the player keeps playing (and gets
// the cloud copy back) and the damaged file stays for whoever wants to look
// at it. Any other failure (a full or failing disk, a read-only file, no
// permission) leaves the file untouched and gives no store, with the
// reason: the next start with the trouble gone finds everything.
struct PreferenceFile {
  std::unique_ptr<SqlitePreferenceStore> store;  // null: nothing can be written
  std::string setAsideAs;                        // the damaged file's new name, when one was set aside
  std::string damage;                            // why it did not open
  std::string error;                             // why there is no store

  // `vfs` is the SQLite VFS to open it through (null: the default one).
  static PreferenceFile Open(const std::string& path, const std::string& stamp, const char* vfs = nullptr);
};

}  // namespace gelbound
