#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileLoadError.h"
#include "profile/ProfileProgress.h"

namespace gelbound {

// The whole profile as one text: the head "NoAds%Unlock%Crystals%" and a
// body with the nickname, the dungeon level, the coins, one block per class
// (progress, eleven stat pairs, four worn pieces), the inventory and the
// resources, ended by "rese%". Tags and class letters are literal; the reader
// goes by position and only looks at terminator characters.
class ProfileText {
 public:
  // The letter each class block starts and ends with, by class.
  static constexpr std::string_view kClassLetters = "mas";

  // The text split at every "%", empty pieces kept.
  static std::vector<std::string> Split(std::string_view text);

  // The whole text from the holders. `decimalSeparator` is the device's,
  // for the stat values.
  static std::string Compose(const ProfileHead& head, const ProfileProgress& progress,
                             const ProfileInventory& inventory, char decimalSeparator);

  // Reads a body into the holders: sets the class fields and the worn
  // slots, appends to the inventory and adds to the resources. Stops at the
  // first unreadable field (a whole number that is not one, a text that ends
  // too soon, more than eleven stat pairs in a class block), keeping what it
  // read. Positions in the error are in `body`. An unreadable stat value
  // reads as 0 and is no failure.
  static std::optional<ProfileLoadError> ReadBody(std::string_view body, ProfileProgress& progress,
                                                  ProfileInventory& inventory);

  // The body of a new profile for `nickname`, with its final "%".
  static std::string NewProfileBody(std::string_view nickname);
  // The value of stat `statId` that class `classIndex` starts a new profile with.
  static double StartingStatValue(int classIndex, int statId);

  // A nickname the layout can carry: no "/" (it ends the nickname), no "%"
  // (it ends the body) and no control characters (the text is one line).
  static bool IsStorableNickname(std::string_view nickname);
};

}  // namespace gelbound
