#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gelbound {

// The game's sounds, synthesised from simple waveforms when the game starts
// instead of being loaded from files: the same samples on every machine.
// Clip names: "shot", "hit", "pickup", "step", "potion", "levelUp", the
// arena's "spit", "hurt", "squish", "defeat", "ultra" and the element shots
// "shot/fire", "shot/ice", "shot/poison", "shot/water", "shot/lightning"
// (one-shots), and "music" and "battleMusic" (loops that start and end in
// silence, so they repeat without a click).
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
  AudioClip spit;
  AudioClip hurt;
  AudioClip squish;
  AudioClip defeat;
  AudioClip ultra;
  AudioClip battleMusic;
  std::array<AudioClip, 5> elementShots;  // by element

  // Null when no clip has that name.
  const AudioClip* Find(std::string_view name) const;
  std::vector<const AudioClip*> All() const;
};

}  // namespace gelbound
