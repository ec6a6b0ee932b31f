#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gelbound {

// Mixes the sounds that are playing into one mono stream for the sound
// device: each voice is resampled from its clip's rate to the output's
// (times its pitch) and scaled by its volume and its group's gain. Not
// thread-safe: the device's thread and the game's take turns through the
// device's lock.
class VoiceMixer {
 public:
  // More voices than this would only add noise; a new one-shot then
  // replaces the oldest one-shot, and loops are never cut.
  static constexpr std::size_t kMaxVoices = 32;

  explicit VoiceMixer(int outputRate);

  // Starts `clip` (ignored when it has no samples). A pitch at or below 0 plays at 1.
  void Start(const AudioClip& clip, const std::string& group, float volume, float pitch, bool loop);
  void StopLoops(const std::string& clipName);
  // Applies at once to the voices playing in `group`; a group never set has gain 1.
  void SetGroupGain(const std::string& group, float gain);
  // Writes the next `frames` output samples, clamped to [-1, 1], and moves
  // every voice on; finished one-shots are dropped.
  void Mix(float* out, std::size_t frames);

  std::size_t VoiceCount() const { return voices_.size(); }
  int OutputRate() const { return outputRate_; }

 private:
  struct Voice {
    std::string clip;
    std::string group;
    std::shared_ptr<const std::vector<float>> samples;
    double position = 0.0;  // in clip samples
    double step = 1.0;      // clip samples per output sample
    float volume = 1.0f;
    bool loop = false;
  };
  float GroupGain(const std::string& group) const;

  int outputRate_;
  std::vector<Voice> voices_;
  std::map<std::string, float> groupGains_;
};

}  // namespace gelbound
