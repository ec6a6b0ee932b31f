#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// Preferences held in memory only: what tests and headless checks run on.
// Commit has nowhere to write to, so it always succeeds and only clears the
// pending mark. Rewriting a key with the value and kind it already holds is
// not a change.
class MemoryPreferenceStore : public PreferenceStore {
 public:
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
  bool HasPendingChanges() const override;

  // The writing half without the pending mark, for stores that keep their own
  // record of changes: each returns whether the key's kind or value changed.
  bool Put(const std::string& key, int value);
  bool Put(const std::string& key, float value);
  bool Put(const std::string& key, const std::string& value);
  bool Erase(const std::string& key);
  size_t Size() const { return values_.size(); }

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  bool Store(const std::string& key, const T& value);
  template <typename T>
  const T* Find(const std::string& key) const;

  std::map<std::string, Value, std::less<>> values_;
  bool pending_ = false;
};

}  // namespace gelbound
