#pragma once

#include <memory>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace gelbound {

// The data folder's preference file as the game opens it at start-up.
//
// A file that exists but does not open as a store (cut short, overwritten,
// a folder in its place) is moved aside, with its "-wal" and "-shm", as
// "<path>.damaged-<stamp>", and a fresh store is opened in its place: the
// player keeps playing (and gets the cloud copy back) and the damaged file
// stays for whoever wants to look at it. Only when no store can be opened
// at all (the folder cannot be written) is there no store.
struct PreferenceFile {
  std::unique_ptr<SqlitePreferenceStore> store;  // null: nothing can be written
  std::string setAsideAs;                        // the damaged file's new name, when one was set aside
  std::string damage;                            // why it did not open
  std::string error;                             // why there is no store

  static PreferenceFile Open(const std::string& path, const std::string& stamp);
};

}  // namespace gelbound
