/*
 * Rebuilds the picture id from the lobby's tek1 on every Update, so no change needs announcing.
 */
#include "scenes/menu/ElementPortrait.h"

namespace gelbound {

void ElementPortrait::Update() {
  if (lobby && image) image->sprite = picturePrefix + std::to_string(lobby->tek1);
}

}  // namespace gelbound
