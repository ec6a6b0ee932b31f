#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace gelbound {

struct AudioPlay {
  std::string clip;
  std::string group;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  double atSeconds = 0.0;  // unscaled engine time
};

// Where sounds go. The desktop frontend plays them through the sound
// device; without one they are only recorded.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const AudioClip& clip, const AudioPlay& play, float gain) = 0;
  virtual void StopLoops(const std::string& clip) = 0;
};

class AudioSystem {
 public:
  static constexpr std::size_t kRecordLimit = 1024;

  AudioMixer& Mixer() { return mixer_; }
  void SetOutput(AudioOutput* output) { output_ = output; }

  void Play(const AudioClip& clip, AudioPlay play);
  void StopLoops(const AudioClip& clip);
  // The latest plays, oldest first (at most kRecordLimit).
  const std::deque<AudioPlay>& Recorded() const { return recorded_; }
  std::size_t TotalPlays() const { return total_; }

 private:
  AudioMixer mixer_;
  AudioOutput* output_ = nullptr;
  std::deque<AudioPlay> recorded_;
  std::size_t total_ = 0;
};

}  // namespace gelbound
