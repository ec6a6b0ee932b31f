#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// The in-memory half of every preference store: values by key, each of the
// kind it was last written with, and a record of which keys changed since
// the last commit so that a store writes only those.
//
// Rewriting a key with the kind and value it already holds is no change
// (floats compare by bits, so rewriting NaN is none and -0.0 over 0.0 is
// one). A deleted key stays behind as a marker until the commit that carries
// the deletion; readers never see it.
class PrefTable {
 public:
  // No value: the key was deleted since the last commit.
  using Value = std::variant<std::monostate, int, float, std::string>;

  bool Has(const std::string& key) const { return Find(key) != nullptr; }
  std::optional<PrefType> TypeOf(const std::string& key) const;
  // The value of `key` if it holds a T, else null.
  template <typename T>
  const T* Get(const std::string& key) const;

  void Set(const std::string& key, int value) { Write(key, Value(value)); }
  void Set(const std::string& key, float value) { Write(key, Value(value)); }
  void Set(const std::string& key, const std::string& value) { Write(key, Value(value)); }
  void Erase(const std::string& key);
  void EraseAll();

  // Puts a value read from disk: not a change.
  void Load(std::string key, Value value);

  std::vector<PrefEntry> Entries() const;  // sorted by key

  // Changes since the last MarkCommitted.
  bool HasChanges() const { return erasedAll_ || !changed_.empty(); }
  // Whether EraseAll came first: every older key is gone, then Changes apply.
  bool ErasedAll() const { return erasedAll_; }
  struct Change {
    const std::string* key;
    const Value* value;  // holds std::monostate for a deletion
  };
  // The changed keys, sorted by key (the order disks write fastest).
  std::vector<Change> Changes() const;
  // Forgets the record of changes once they are safely written.
  void MarkCommitted();

 private:
  struct Slot {
    Value value;
    bool changed = false;
  };
  using Slots = std::unordered_map<std::string, Slot>;

  const Value* Find(const std::string& key) const;
  void Write(const std::string& key, Value&& value);
  void MarkChanged(Slots::value_type& slot);

  Slots slots_;
  // Elements of slots_; an unordered_map keeps its elements in place when it
  // grows, and marked slots are erased only in MarkCommitted.
  std::vector<Slots::value_type*> changed_;
  bool erasedAll_ = false;
};

template <typename T>
const T* PrefTable::Get(const std::string& key) const {
  const Value* value = Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace gelbound
