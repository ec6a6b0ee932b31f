#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gelbound {

// The game's sounds, synthesised from simple waveforms when the game starts
// instead of being loaded from files: the same samples on every machine.
// Clip names: "shot", "hit", "pickup", "step", "potion", "levelUp" (one-shots)
// and "music" (a loop that starts and ends in silence, so it repeats without
// a click).
class SynthClips {
 public:
  static constexpr int kSampleRate = 44100;

  explicit SynthClips(int sampleRate = kSampleRate);
  // Made on first use and kept for the whole run (the music alone is
  // several seconds of samples).
  static const SynthClips& Shared();

  AudioClip shot;
  AudioClip hit;
  AudioClip pickup;
  AudioClip step;
  AudioClip potion;
  AudioClip levelUp;
  AudioClip music;

  // Null when no clip has that name.
  const AudioClip* Find(std::string_view name) const;
  std::vector<const AudioClip*> All() const;
};

}  // namespace gelbound
