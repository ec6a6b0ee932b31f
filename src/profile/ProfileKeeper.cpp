/*
 * Moves a profile between its text and the holders, and tracks which form the caller's text has. A
 * load takes two steps: TakePieces or HoldNew puts a body into mainData, then ReadHeld parses it
 * into emptied holders. A complete read is what sets holds_, and Compose refuses to write without
 * it, so a half-read profile cannot reach "DATA" that way. held_ tells WholeText whether the head
 * must still be put in front.
 */
#include "profile/ProfileKeeper.h"

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileProgress.h"
#include "profile/ProfileText.h"

namespace gelbound {

std::optional<std::string> ProfileKeeper::Recomposed(std::string_view text, char decimalSeparator) {
  const std::vector<std::string> pieces = ProfileText::Split(text);
  MemoryPreferenceStore scratchHead;
  ProfileProgress progress;
  ProfileInventory possessions;
  // Pieces 0 to 2 are the head and piece 3 is the body, which is not read when the head already
  // failed.
  if (ProfileHead::StorePieces(pieces, scratchHead) || ProfileText::ReadBody(pieces[3], progress, possessions)) {
    return std::nullopt;
  }
  return ProfileText::Compose(ProfileHead::Read(scratchHead), progress, possessions, decimalSeparator);
}

bool ProfileKeeper::Compose(std::string& mainData, PreferenceStore& prefs, const ProfileProgress* progress,
                            const ProfileInventory* possessions, char decimalSeparator) {
  if (!holds_ || !progress || !possessions) return false;
  mainData = ProfileText::Compose(ProfileHead::Read(prefs), *progress, *possessions, decimalSeparator);
  // mainData now starts with the head, so it is no input for ReadHeld, which would take the head
  // as part of the nickname.
  held_ = Held::WholeText;
  pref::DATA.Set(prefs, mainData);
  return true;
}

std::optional<ProfileLoadError> ProfileKeeper::TakePieces(std::string& mainData, const std::vector<std::string>& pieces,
                                                          PreferenceStore& prefs) {
  // On a head error mainData and held_ stay as they were.
  if (std::optional<ProfileLoadError> error = ProfileHead::StorePieces(pieces, prefs)) return error;
  mainData = pieces[3];
  held_ = Held::Body;
  return std::nullopt;
}

std::optional<ProfileLoadError> ProfileKeeper::ReadHeld(const std::string& mainData, PreferenceStore& prefs,
                                                        ProfileProgress& progress, ProfileInventory& possessions) {
  // A second load (a sign-in from the main menu) must not add the inventory
  // and the resources to the ones already held.
  holds_ = false;
  progress.ResetProfile();
  possessions.ResetProfile();
  if (std::optional<ProfileLoadError> error = ProfileText::ReadBody(mainData, progress, possessions)) {
    Debug::LogWarning("DataControll: the profile load stopped: " + error->Describe());
    return error;
  }
  holds_ = true;
  pref::DATA.Set(prefs, ProfileHead::Read(prefs).Text() + mainData);
  return std::nullopt;
}

bool ProfileKeeper::HoldNew(std::string& mainData, const std::string& nick, PreferenceStore& prefs) {
  if (!ProfileText::IsStorableNickname(nick)) {
    Debug::LogWarning("DataControll: a nickname with \"/\", \"%\" or a control character cannot be stored");
    return false;
  }
  // Read fills in defaults for missing keys, so storing the result creates those and keeps the
  // values of the others.
  ProfileHead::Read(prefs).Store(prefs);
  mainData = ProfileText::NewProfileBody(nick);
  held_ = Held::Body;
  return true;
}

std::string ProfileKeeper::WholeText(const std::string& mainData, const PreferenceStore& prefs) const {
  switch (held_) {
    case Held::Nothing: return "";
    case Held::WholeText: return mainData;
    case Held::Body: break;
  }
  return ProfileHead::Read(prefs).Text() + mainData;
}

}  // namespace gelbound
