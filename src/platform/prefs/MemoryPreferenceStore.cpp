/*
 * Answers preference calls straight from a PrefTable, which holds both the values and the record
 * of changes. Writes and deletions that alter something stay pending until Commit clears that
 * record.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound {

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return table_.Has(key); }
void MemoryPreferenceStore::DeleteKey(const std::string& key) { table_.Erase(key); }
// This leaves a pending change even when the table was already empty.
void MemoryPreferenceStore::DeleteAll() { table_.EraseAll(); }

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  // Kinds are not converted: if the key holds the float 2.5, this pointer is null and the caller
  // gets the default, not 2.
  const int* value = table_.Get<int>(key);
  return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* value = table_.Get<float>(key);
  return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* value = table_.Get<std::string>(key);
  return value ? *value : defaultValue;
}

std::optional<PrefType> MemoryPreferenceStore::TypeOf(const std::string& key) const { return table_.TypeOf(key); }

void MemoryPreferenceStore::SetInt(const std::string& key, int value) { table_.Set(key, value); }
void MemoryPreferenceStore::SetFloat(const std::string& key, float value) { table_.Set(key, value); }
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) { table_.Set(key, value); }

std::vector<PrefEntry> MemoryPreferenceStore::Entries() const { return table_.Entries(); }

bool MemoryPreferenceStore::Commit() {
  // Drops the markers of deleted keys too; the remaining values stay readable.
  table_.MarkCommitted();
  return true;
}

bool MemoryPreferenceStore::HasPendingChanges() const { return table_.HasChanges(); }

}  // namespace gelbound
