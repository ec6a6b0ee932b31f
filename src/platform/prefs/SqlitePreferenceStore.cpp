#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// A browser keeps the saves folder in its own storage, written through by
// the page (the file system it shows the game is only memory); a rollback
// journal leaves one file to write.
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalMode = "wal";
#endif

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

// "INSERT ... VALUES (?,?,?),(?,?,?)... ON CONFLICT ..." for `rows` rows.
std::string WriteSql(size_t rows) {
  std::string sql = "INSERT INTO prefs (key, type, value) VALUES ";
  for (size_t row = 0; row < rows; ++row) sql += row == 0 ? "(?,?,?)" : ",(?,?,?)";
  return sql + " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
}

// Binds one changed key as the row starting at parameter `first`. The key
// and a string value stay in the table, unchanged, until the step is done.
void BindRow(sqlite3_stmt* statement, int first, const PrefTable::Change& change) {
  sqlite3_bind_text64(statement, first, change.key->data(), change.key->size(), SQLITE_STATIC, SQLITE_UTF8);
  const PrefTable::Value& value = *change.value;
  sqlite3_bind_int(statement, first + 1, int(value.index()) - 1);  // PrefType
  if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, first + 2, *i);
  if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, first + 2, double(*f));
  if (const std::string* s = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement, first + 2, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

// The value of a row whose `type` and `value` are the columns `first` and
// `first` + 1; none (monostate) for a row that does not read as its type.
PrefTable::Value RowValue(sqlite3_stmt* select, int first) {
  const sqlite3_int64 type = sqlite3_column_int64(select, first);
  const int storage = sqlite3_column_type(select, first + 1);
  PrefTable::Value value;
  if (type == sqlite3_int64(PrefType::Int) && storage == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(select, first + 1);
    if (number >= INT_MIN && number <= INT_MAX) value = int(number);
  } else if (type == sqlite3_int64(PrefType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    value = float(sqlite3_column_double(select, first + 1));
  } else if (type == sqlite3_int64(PrefType::Float) && storage == SQLITE_NULL) {
    value = std::numeric_limits<float>::quiet_NaN();
  } else if (type == sqlite3_int64(PrefType::String) && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
    value = ColumnText(select, first + 1);
  }
  return value;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path, const char* vfs) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
  // NOMUTEX: one thread uses a store, so SQLite need not lock around each call.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  std::string error;
  bool failedCheck = false;
  if (sqlite3_open_v2(path.c_str(), &store->db_, flags, vfs) != SQLITE_OK) {
    error = ErrorText(store->db_);
  } else {
    error = store->Prepare();
    if (error.empty()) error = store->Load(store->table_);
    if (error.empty()) error = store->QuickCheck(failedCheck);
  }
  if (error.empty()) return {std::move(store), "", false};
  const int code = store->db_ ? sqlite3_errcode(store->db_) & 0xff : SQLITE_NOMEM;  // the primary code
  const bool damaged = failedCheck || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  return {nullptr, "cannot open the preferences " + path + ": " + error, damaged};
}

MemoryPreferenceStore SqlitePreferenceStore::ReadWhatRemains(const std::string& path,
                                                             const std::vector<std::string>& keys) {
  MemoryPreferenceStore remains;
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
    for (const std::string& key : keys) {
      sqlite3_bind_text64(select, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      const PrefTable::Value value = sqlite3_step(select) == SQLITE_ROW ? RowValue(select, 0) : PrefTable::Value();
      if (const int* i = std::get_if<int>(&value)) remains.SetInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) remains.SetFloat(key, *f);
      if (const std::string* text = std::get_if<std::string>(&value)) remains.SetString(key, *text);
      sqlite3_reset(select);
    }
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return remains;
}

std::string SqlitePreferenceStore::QuickCheck(bool& fails) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return ErrorText(db_);
  if (sqlite3_step(check) != SQLITE_ROW) {
    const std::string error = ErrorText(db_);
    sqlite3_finalize(check);
    return error;
  }
  const std::string result = ColumnText(check, 0);
  sqlite3_finalize(check);
  fails = result != "ok";
  return fails ? "it fails SQLite's check: " + result : "";
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (db_ && HasPendingChanges()) Commit();  // a failure is logged by Commit
  for (sqlite3_stmt* statement : {begin_, commit_, rollback_, delete_, deleteAll_, checkpoint_}) {
    sqlite3_finalize(statement);
  }
  for (sqlite3_stmt* statement : writes_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

std::string SqlitePreferenceStore::Prepare() {
  std::string error;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // journal_mode answers with the mode it ended up in; a file system without
  // shared memory keeps the rollback journal, which is as safe, only slower.
  sqlite3_stmt* journal = nullptr;
  if (sqlite3_prepare_v2(db_, (std::string("PRAGMA journal_mode=") + kJournalMode).c_str(), -1, &journal, nullptr) !=
      SQLITE_OK) {
    return ErrorText(db_);
  }
  const int rc = sqlite3_step(journal);
  const std::string mode = rc == SQLITE_ROW ? ColumnText(journal, 0) : "";
  sqlite3_finalize(journal);
  if (rc != SQLITE_ROW) return ErrorText(db_);
  if (mode != kJournalMode) Debug::LogWarning("prefs: " + path_ + " stays in journal mode " + mode);

  if (!Exec(db_, "PRAGMA synchronous=NORMAL", error) || !Exec(db_, kSchema, error)) return error;

  std::vector<std::pair<sqlite3_stmt**, std::string>> statements = {
      {&begin_, "BEGIN IMMEDIATE"},       {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},           {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"}, {&checkpoint_, "PRAGMA wal_checkpoint(PASSIVE)"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      return ErrorText(db_);
    }
  }
  return "";
}

std::string SqlitePreferenceStore::Load(PrefTable& into) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    return ErrorText(db_);
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key = ColumnText(select, 0);
    PrefTable::Value value = RowValue(select, 1);
    if (std::holds_alternative<std::monostate>(value)) {
      Debug::LogWarning("prefs: skipping the unreadable row \"" + key + "\" in " + path_);
    } else {
      into.Load(std::move(key), std::move(value));
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? "" : ErrorText(db_);
}

// A failure is kept for CommitFailure, not logged: the engine retries and
// says so once.
bool SqlitePreferenceStore::Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok && commitFailure_.empty()) commitFailure_ = ErrorText(db_);
  sqlite3_reset(statement);
  return ok;
}

// Prepared on its first use: a commit mostly writes a few rows, and the
// statements for many rows take long to prepare (on a phone's browser, a
// noticeable part of the start).
sqlite3_stmt* SqlitePreferenceStore::WriteStatement(size_t size) {
  sqlite3_stmt*& statement = writes_[size];
  if (!statement && sqlite3_prepare_v3(db_, WriteSql(kRowsPerWrite[size]).c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                       &statement, nullptr) != SQLITE_OK) {
    if (commitFailure_.empty()) commitFailure_ = ErrorText(db_);
    return nullptr;
  }
  return statement;
}

bool SqlitePreferenceStore::WritePending() {
  if (!Step(begin_)) return false;
  if (table_.ErasedAll() && !Step(deleteAll_)) return false;

  std::vector<PrefTable::Change> writes;
  for (const PrefTable::Change& change : table_.Changes()) {
    if (!std::holds_alternative<std::monostate>(*change.value)) {
      writes.push_back(change);
      continue;
    }
    sqlite3_bind_text64(delete_, 1, change.key->data(), change.key->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!Step(delete_)) return false;
  }

  for (size_t done = 0; done < writes.size();) {
    size_t size = 0;
    while (kRowsPerWrite[size] > writes.size() - done) ++size;  // the last size is 1
    sqlite3_stmt* statement = WriteStatement(size);
    if (!statement) return false;
    for (size_t row = 0; row < kRowsPerWrite[size]; ++row) BindRow(statement, int(row * 3 + 1), writes[done + row]);
    if (!Step(statement)) return false;
    done += kRowsPerWrite[size];
  }
  return Step(commit_);
}

bool SqlitePreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  commitFailure_.clear();
  if (WritePending()) {
    table_.MarkCommitted();
#ifdef __EMSCRIPTEN__
    EM_ASM({
      if (Module.gelbound) Module.gelbound.storeSaves();
    });
#endif
    return true;
  }
  // Nothing of this attempt stays on disk; every change stays pending for
  // the next one.
  if (!sqlite3_get_autocommit(db_)) Step(rollback_);
  return false;
}

// With synchronous NORMAL a checkpoint flushes the log before it copies it
// into the file, and the file after; a file that stayed in journal mode
// flushes at every commit already.
bool SqlitePreferenceStore::CommitDurably() {
  if (!Commit()) return false;
  const int rc = sqlite3_step(checkpoint_);
  sqlite3_reset(checkpoint_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Debug::LogWarning("prefs: cannot flush " + path_ + " to the disk: " + ErrorText(db_));
  }
  return true;
}

std::vector<PrefEntry> SqlitePreferenceStore::StoredEntries() {
  PrefTable stored;
  if (const std::string error = Load(stored); !error.empty()) {
    Debug::LogError("prefs: cannot read " + path_ + ": " + error);
  }
  return stored.Entries();
}

bool SqlitePreferenceStore::HasPendingChanges() const { return table_.HasChanges(); }

std::string SqlitePreferenceStore::CheckIntegrity() {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) return ErrorText(db_);
  std::string result = sqlite3_step(check) == SQLITE_ROW ? ColumnText(check, 0) : ErrorText(db_);
  sqlite3_finalize(check);
  return result;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return table_.Has(key); }
void SqlitePreferenceStore::DeleteKey(const std::string& key) { table_.Erase(key); }
void SqlitePreferenceStore::DeleteAll() { table_.EraseAll(); }

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const int* value = table_.Get<int>(key);
  return value ? *value : defaultValue;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* value = table_.Get<float>(key);
  return value ? *value : defaultValue;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* value = table_.Get<std::string>(key);
  return value ? *value : defaultValue;
}

std::optional<PrefType> SqlitePreferenceStore::TypeOf(const std::string& key) const { return table_.TypeOf(key); }

void SqlitePreferenceStore::SetInt(const std::string& key, int value) { table_.Set(key, value); }
void SqlitePreferenceStore::SetFloat(const std::string& key, float value) { table_.Set(key, value); }
void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) { table_.Set(key, value); }

std::vector<PrefEntry> SqlitePreferenceStore::Entries() const { return table_.Entries(); }

}  // namespace gelbound
