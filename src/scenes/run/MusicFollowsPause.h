#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// Stops the looping music of its object's AudioSource while the game's time
// stands still (the pause and death panels) and starts it again when time
// runs: the music pauses with the game.
class MusicFollowsPause : public ComponentOf<MusicFollowsPause> {
 public:
  void Update() override;
};

}  // namespace gelbound
