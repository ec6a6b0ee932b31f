#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gelbound {

// The kind a key was last written with. Reading a key with another kind
// gives the reader's default, as if the key were missing.
enum class PrefType { Int, Float, String };

struct PrefEntry {
  std::string key;
  PrefType type = PrefType::Int;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// Persistent int, float and string values by key: the game's only storage
// besides the cloud save, and the only channel between scenes. Writes are
// visible to every later read at once; when they reach the disk is the
// store's own business (see Commit).
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual std::optional<PrefType> TypeOf(const std::string& key) const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Every key, sorted by key.
  virtual std::vector<PrefEntry> Entries() const = 0;

  // Makes every write so far durable in one step. The engine calls it at the
  // end of each frame that changed something, and at pause, scene load and
  // quit. Returns false (and keeps the writes pending) when the disk refused.
  virtual bool Commit() = 0;
  // A commit that also survives a power cut: everything committed so far
  // is on the disk itself when it returns. Dearer than Commit; the engine
  // asks for it at pause, scene load and quit.
  virtual bool CommitDurably() { return Commit(); }
  virtual bool HasPendingChanges() const = 0;
  // Why the last commit failed, in words a player can read; empty once one
  // succeeded (or none failed).
  virtual std::string CommitFailure() const { return {}; }
};

}  // namespace gelbound
