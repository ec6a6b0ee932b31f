#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace gelbound {

// A component that plays sounds from its object, into a mixer group
// ("Music" or "Effects").
class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioClip clip;
  std::string outputGroup = "Effects";
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  void OnDisable() override;
  void Play();
  void Stop();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
  // The one play a copy of this object would make on waking, made without
  // the copy and leaving this source as it is: how a sound template sounds.
  void PlayAsCopy() const;
  // A looping clip plays until stopped; another until its length has passed.
  bool isPlaying() const;

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;
};

}  // namespace gelbound
