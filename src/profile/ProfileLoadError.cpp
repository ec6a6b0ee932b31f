/*
 * Joins a load error's parts, as in "cannot read Dungeon at character 7: ...".
 */
#include "profile/ProfileLoadError.h"

namespace gelbound {

std::string ProfileLoadError::Describe() const {
  return "cannot read " + field + " at character " + std::to_string(position) + ": " + reason;
}

}  // namespace gelbound
