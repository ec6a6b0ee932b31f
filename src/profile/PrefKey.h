#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// One preference key: its name, its kind (int, float or string) and the
// value its readers take when it is missing.
template <class T>
struct PrefKey {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                "the store keeps int, float and string values");

  std::string name;
  T defaultValue{};

  T Get(const PreferenceStore& store) const { return Get(store, defaultValue); }
  // For the few readers that take another default than the key's own.
  T Get(const PreferenceStore& store, const T& fallback) const {
    if constexpr (std::is_same_v<T, int>)
      return store.GetInt(name, fallback);
    else if constexpr (std::is_same_v<T, float>)
      return store.GetFloat(name, fallback);
    else
      return store.GetString(name, fallback);
  }
  void Set(PreferenceStore& store, const T& value) const {
    if constexpr (std::is_same_v<T, int>)
      store.SetInt(name, value);
    else if constexpr (std::is_same_v<T, float>)
      store.SetFloat(name, value);
    else
      store.SetString(name, value);
  }
  bool Exists(const PreferenceStore& store) const { return store.HasKey(name); }
  void Delete(PreferenceStore& store) const { store.DeleteKey(name); }
};

}  // namespace gelbound
