#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <limits>
#include <utility>

#include "platform/core/Log.h"

namespace gelbound {

namespace {

// The table's `type` column holds PrefType as a number; `value` has no
// declared type, so each row keeps the storage class it was written with:
// INTEGER for ints, REAL for floats (a float widens to a double and narrows
// back to the same float), TEXT for strings. SQLite stores a NaN REAL as
// NULL; a NULL float reads back as NaN.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value"
    ") WITHOUT ROWID";

// How long a commit waits for another process holding the write lock (a
// second copy of the game on the same data folder) before giving up until
// the next frame.
constexpr int kBusyTimeoutMs = 100;

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : ErrorText(db);
  sqlite3_free(message);
  return false;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, size_t(size)) : std::string();
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
  std::string error;
  if (sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) {
    error = ErrorText(store->db_);
  } else {
    error = store->Prepare();
    if (error.empty()) error = store->Load();
  }
  if (!error.empty()) return {nullptr, "cannot open the preferences " + path + ": " + error};
  return {std::move(store), ""};
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (db_ && HasPendingChanges()) Commit();  // a failure is logged by Commit
  for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, delete_, deleteAll_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close(db_);
}

std::string SqlitePreferenceStore::Prepare() {
  std::string error;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // journal_mode answers with the mode it ended up in; a file system without
  // shared memory keeps the rollback journal, which is as safe, only slower.
  sqlite3_stmt* journal = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &journal, nullptr) != SQLITE_OK) {
    return ErrorText(db_);
  }
  const int rc = sqlite3_step(journal);
  const std::string mode = rc == SQLITE_ROW ? ColumnText(journal, 0) : "";
  sqlite3_finalize(journal);
  if (rc != SQLITE_ROW) return ErrorText(db_);
  if (mode != "wal") Debug::LogWarning("prefs: " + path_ + " stays in journal mode " + mode);

  if (!Exec(db_, "PRAGMA synchronous=NORMAL", error) || !Exec(db_, kSchema, error)) return error;

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      return ErrorText(db_);
    }
  }
  return "";
}

std::string SqlitePreferenceStore::Load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    return ErrorText(db_);
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const std::string key = ColumnText(select, 0);
    const sqlite3_int64 type = sqlite3_column_int64(select, 1);
    const int storage = sqlite3_column_type(select, 2);
    bool loaded = false;
    if (type == sqlite3_int64(PrefType::Int) && storage == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(select, 2);
      if (value >= INT_MIN && value <= INT_MAX) loaded = values_.Put(key, int(value));
    } else if (type == sqlite3_int64(PrefType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      loaded = values_.Put(key, float(sqlite3_column_double(select, 2)));
    } else if (type == sqlite3_int64(PrefType::Float) && storage == SQLITE_NULL) {
      loaded = values_.Put(key, std::numeric_limits<float>::quiet_NaN());
    } else if (type == sqlite3_int64(PrefType::String) && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
      loaded = values_.Put(key, ColumnText(select, 2));
    }
    if (!loaded) Debug::LogWarning("prefs: skipping the unreadable row \"" + key + "\" in " + path_);
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? "" : ErrorText(db_);
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement, const char* what) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) Debug::LogError(std::string("prefs: ") + what + " failed in " + path_ + ": " + ErrorText(db_));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool SqlitePreferenceStore::WritePending() {
  if (!Step(begin_, "begin")) return false;
  if (pendingDeleteAll_ && !Step(deleteAll_, "delete all")) return false;
  for (const std::string& key : pendingKeys_) {
    const std::optional<PrefType> type = values_.TypeOf(key);
    sqlite3_stmt* statement = type ? upsert_ : delete_;
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::string text;  // outlives the step that reads it
    if (type) {
      sqlite3_bind_int(statement, 2, int(*type));
      switch (*type) {
        case PrefType::Int:
          sqlite3_bind_int(statement, 3, values_.GetInt(key));
          break;
        case PrefType::Float:
          sqlite3_bind_double(statement, 3, double(values_.GetFloat(key)));
          break;
        case PrefType::String:
          text = values_.GetString(key);
          sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
          break;
      }
    }
    if (!Step(statement, type ? "write" : "delete")) return false;
  }
  return Step(commit_, "commit");
}

bool SqlitePreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  if (WritePending()) {
    pendingKeys_.clear();
    pendingDeleteAll_ = false;
    return true;
  }
  // Nothing of this attempt stays on disk; every change stays pending for
  // the next one.
  if (!sqlite3_get_autocommit(db_)) Step(rollback_, "rollback");
  return false;
}

bool SqlitePreferenceStore::HasPendingChanges() const { return pendingDeleteAll_ || !pendingKeys_.empty(); }

std::string SqlitePreferenceStore::CheckIntegrity() {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) return ErrorText(db_);
  std::string result = sqlite3_step(check) == SQLITE_ROW ? ColumnText(check, 0) : ErrorText(db_);
  sqlite3_finalize(check);
  return result;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  if (values_.Erase(key)) pendingKeys_.insert(key);
}

void SqlitePreferenceStore::DeleteAll() {
  values_.DeleteAll();
  pendingKeys_.clear();
  pendingDeleteAll_ = true;
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return values_.GetString(key, defaultValue);
}

std::optional<PrefType> SqlitePreferenceStore::TypeOf(const std::string& key) const { return values_.TypeOf(key); }

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
  if (values_.Put(key, value)) pendingKeys_.insert(key);
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
  if (values_.Put(key, value)) pendingKeys_.insert(key);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  if (values_.Put(key, value)) pendingKeys_.insert(key);
}

std::vector<PrefEntry> SqlitePreferenceStore::Entries() const { return values_.Entries(); }

}  // namespace gelbound
