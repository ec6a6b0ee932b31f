#include "platform/prefs/MemoryPreferenceStore.h"

#include <bit>
#include <cstdint>

namespace gelbound {

namespace {

// Floats compare by their bits, so that NaN rewritten is no change and
// -0.0 over 0.0 is one.
bool SameValue(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameValue(int a, int b) { return a == b; }
bool SameValue(const std::string& a, const std::string& b) { return a == b; }

static_assert(static_cast<int>(PrefType::Int) == 0 && static_cast<int>(PrefType::Float) == 1 &&
              static_cast<int>(PrefType::String) == 2);

}  // namespace

template <typename T>
bool MemoryPreferenceStore::Store(const std::string& key, const T& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, value);
    return true;
  }
  if (const T* held = std::get_if<T>(&it->second); held && SameValue(*held, value)) return false;
  it->second = value;
  return true;
}

template <typename T>
const T* MemoryPreferenceStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryPreferenceStore::Put(const std::string& key, int value) { return Store(key, value); }
bool MemoryPreferenceStore::Put(const std::string& key, float value) { return Store(key, value); }
bool MemoryPreferenceStore::Put(const std::string& key, const std::string& value) { return Store(key, value); }
bool MemoryPreferenceStore::Erase(const std::string& key) { return values_.erase(key) > 0; }

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void MemoryPreferenceStore::DeleteKey(const std::string& key) { pending_ |= Erase(key); }

void MemoryPreferenceStore::DeleteAll() {
  pending_ |= !values_.empty();
  values_.clear();
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : defaultValue;
}

std::optional<PrefType> MemoryPreferenceStore::TypeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // The variant's alternatives are in PrefType's order (checked above).
  return static_cast<PrefType>(it->second.index());
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) { pending_ |= Put(key, value); }
void MemoryPreferenceStore::SetFloat(const std::string& key, float value) { pending_ |= Put(key, value); }
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  pending_ |= Put(key, value);
}

std::vector<PrefEntry> MemoryPreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    PrefEntry& entry = entries.emplace_back();
    entry.key = key;
    entry.type = static_cast<PrefType>(value.index());
    if (const int* i = std::get_if<int>(&value)) entry.intValue = *i;
    if (const float* f = std::get_if<float>(&value)) entry.floatValue = *f;
    if (const std::string* s = std::get_if<std::string>(&value)) entry.stringValue = *s;
  }
  return entries;
}

bool MemoryPreferenceStore::Commit() {
  pending_ = false;
  return true;
}

bool MemoryPreferenceStore::HasPendingChanges() const { return pending_; }

}  // namespace gelbound
