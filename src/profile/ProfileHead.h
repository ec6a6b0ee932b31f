#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/ProfileLoadError.h"

namespace gelbound {

class PreferenceStore;

// The account-wide values in front of a ProfileText, "NoAds%Unlock%Crystals%".
// They live in the preference store, not in the menu's holders.
struct ProfileHead {
  int NoAds = 0;
  std::string Unlock = "000000";
  int Crystals = 0;

  // Each value from its key, or the key's default when it is missing.
  static ProfileHead Read(const PreferenceStore& store);
  void Store(PreferenceStore& store) const;

  // Takes the head from a stored text split at every "%": piece 0 (an int)
  // under "NoAds", piece 1 as it is under "Unlock", piece 2 (an int) under
  // "Crystals". Stops at the first piece that is missing or unreadable; the
  // pieces stored before it stay stored.
  static std::optional<ProfileLoadError> StorePieces(const std::vector<std::string>& pieces, PreferenceStore& store);
  // How many characters the head takes in front of the body: three pieces and three "%".
  static std::size_t TextLength(const std::vector<std::string>& pieces);

  void AppendText(std::string& out) const;
  std::string Text() const;

  bool operator==(const ProfileHead&) const = default;
};

}  // namespace gelbound
