#pragma once

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// Preferences held in memory only: what tests and headless checks run on.
// Commit has nowhere to write to, so it always succeeds and only forgets
// that there were changes.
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

 private:
  PrefTable table_;
};

}  // namespace gelbound
