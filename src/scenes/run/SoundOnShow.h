#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace gelbound {

// Plays `clip` once each time its object is shown (the death panel's fall).
class SoundOnShow : public ComponentOf<SoundOnShow> {
 public:
  AudioClip clip;
  float volume = 1.0f;

  void OnEnable() override;
};

}  // namespace gelbound
