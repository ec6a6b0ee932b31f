#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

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

// The game's sound: loops start when asked; one-shots wait for the end of
// the frame, when each clip asked for sounds once, however many asked for it.
class AudioSystem {
 public:
  static constexpr std::size_t kRecordLimit = 1024;
  // The most a frame's plays of one clip add to the loudest of them (+6 dB):
  // a hundred hits at once sound like a crowd, not like a blast that clips.
  static constexpr float kMostMergedGain = 2.0f;

  AudioMixer& Mixer() { return mixer_; }
  void SetOutput(AudioOutput* output) { output_ = output; }

  void Play(const AudioClip& clip, AudioPlay play);
  void StopLoops(const AudioClip& clip);
  // Sends the frame's one-shots: one play per clip and group, at the first
  // one's pitch, as loud as the plays together (their powers added), within
  // kMostMergedGain of the loudest. The engine calls it once a frame.
  void EndFrame();
  // The latest plays sent, oldest first (at most kRecordLimit).
  const std::deque<AudioPlay>& Recorded() const { return recorded_; }
  std::size_t TotalPlays() const { return total_; }

 private:
  struct Pending {
    AudioClip clip;
    AudioPlay play;
    float power = 0.0f;    // the sum of the squared volumes asked for
    float loudest = 0.0f;  // the loudest one volume asked for
  };
  void Send(const AudioClip& clip, AudioPlay play);

  AudioMixer mixer_;
  AudioOutput* output_ = nullptr;
  std::vector<Pending> pending_;  // this frame's one-shots, in the order first asked
  std::deque<AudioPlay> recorded_;
  std::size_t total_ = 0;
};

}  // namespace gelbound
