#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/ProfileLoadError.h"

namespace gelbound {

class PreferenceStore;
struct ProfileInventory;
struct ProfileProgress;

// The profile text's bookkeeping behind DataControll: what the held text is
// (the whole ProfileText, the body, or nothing), whether the holders hold a
// completely loaded profile, and the compose and load steps of the text.
// DataControll keeps the held text itself (its field mainData); the keeper
// is handed it with each step.
class ProfileKeeper {
 public:
  // A stored text as this device would write it: loaded into scratch
  // holders (nothing the menu holds is touched) and composed again, so two
  // texts of one profile compare equal whatever number format wrote them.
  // Nothing for a text that does not load completely.
  static std::optional<std::string> Recomposed(std::string_view text, char decimalSeparator);

  bool Holds() const { return holds_; }

  // The whole text from the holders into `mainData` and "DATA"; false, and
  // nothing changed, while no completely loaded profile is held.
  bool Compose(std::string& mainData, PreferenceStore& prefs, const ProfileProgress* progress,
               const ProfileInventory* possessions, char decimalSeparator);
  // The head pieces into the store, the body (piece 3) into `mainData`.
  std::optional<ProfileLoadError> TakePieces(std::string& mainData, const std::vector<std::string>& pieces,
                                             PreferenceStore& prefs);
  // Empties the holders and reads the held body into them; when it was read
  // completely, stores the head and the body under "DATA".
  std::optional<ProfileLoadError> ReadHeld(const std::string& mainData, PreferenceStore& prefs,
                                           ProfileProgress& progress, ProfileInventory& possessions);
  // Makes sure the head keys exist and holds the new-profile body for `nick`.
  bool HoldNew(std::string& mainData, const std::string& nick, PreferenceStore& prefs);
  // The held text as a whole ProfileText; empty when nothing is held.
  std::string WholeText(const std::string& mainData, const PreferenceStore& prefs) const;

 private:
  enum class Held { Nothing, WholeText, Body };
  Held held_ = Held::Nothing;
  bool holds_ = false;
};

}  // namespace gelbound
