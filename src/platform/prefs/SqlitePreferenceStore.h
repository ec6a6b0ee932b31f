#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gelbound {

// Preferences in one SQLite file (the data folder's "prefs.sqlite").
//
// Every value is read into memory when the store opens; reads never touch
// the disk. A write changes memory at once and marks its key pending; Commit
// writes all pending keys in a single transaction, so a crash or kill loses
// at most the writes since the last successful Commit and never leaves a
// half-written frame behind. The file runs in WAL mode with synchronous
// NORMAL: a commit is atomic and survives the process dying, and only a
// power cut may roll it back to an earlier, still consistent, state;
// CommitDurably checkpoints, which flushes the log and the file to the disk.
//
// Not thread-safe; the engine uses it from the main thread only.
//
// A commit writes the changed keys in key order (the table's own order, so
// each statement touches neighbouring pages), many rows per statement; a
// frame that rewrites a thousand keys commits in about a millisecond.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  struct OpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // null when the file could not be opened
    std::string error;                             // why, when store is null
    // SQLite found the file to be no sound store: corrupt, not a database,
    // or failing its quick check. Anything else (a full or failing disk, a
    // read-only file, no permission) says nothing about the file.
    bool damaged = false;
  };

  // Opens the file at `path`, creating it (not its folder) when missing,
  // through the SQLite VFS named `vfs` (null: the default one).
  static OpenResult Open(const std::string& path, const char* vfs = nullptr);

  // What can still be read of `keys` in a damaged file, each looked up on
  // its own so that damage elsewhere in the file does not hide it. The file
  // is opened read-only and left as it is.
  static MemoryPreferenceStore ReadWhatRemains(const std::string& path, const std::vector<std::string>& keys);

  // Commits what is still pending (logging if that fails) and closes.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  std::optional<PrefType> TypeOf(const std::string& key) const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  std::vector<PrefEntry> Entries() const override;

  bool Commit() override;
  bool CommitDurably() override;
  bool HasPendingChanges() const override;
  std::string CommitFailure() const override { return commitFailure_; }

  // Every key as the file holds it now, sorted by key: what survives if the
  // game stops here, pending writes left out.
  std::vector<PrefEntry> StoredEntries();

  const std::string& Path() const { return path_; }

  // SQLite's own check of the file: "ok", or the first problem it found.
  std::string CheckIntegrity();

 private:
  explicit SqlitePreferenceStore(std::string path);

  // Rows per write statement, largest first; any count of rows is written
  // with a few statements of these sizes.
  static constexpr std::array<size_t, 4> kRowsPerWrite = {256, 32, 4, 1};

  std::string Prepare();  // empty on success, else the error
  // Reads every row of the file into `into`; empty on success, else the error.
  std::string Load(PrefTable& into);
  // SQLite's quick check of the file: empty when it passes, else the
  // problem; `fails` tells a problem it found from one that stopped it.
  std::string QuickCheck(bool& fails);
  bool WritePending();
  // The write statement for kRowsPerWrite[size] rows; null (the failure
  // noted) when it cannot be prepared.
  sqlite3_stmt* WriteStatement(size_t size);
  bool Step(sqlite3_stmt* statement);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::array<sqlite3_stmt*, kRowsPerWrite.size()> writes_{};  // one per kRowsPerWrite entry, once used
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* checkpoint_ = nullptr;

  PrefTable table_;  // every value, and which keys changed since the last commit
  std::string commitFailure_;
};

}  // namespace gelbound
