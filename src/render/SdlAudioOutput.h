#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/VoiceMixer.h"

namespace gelbound {

class Engine;
class SynthClips;

// Plays the game's sounds on the desktop's sound device through SDL (in the
// browser, through the page's sound: render/PageSound.h). When
// there is no device (no sound card, no audio driver) it logs once and plays
// nothing; the game runs the same either way.
class SdlAudioOutput : public AudioOutput {
 public:
  // `library` gives the samples of clips that arrive with a name only.
  explicit SdlAudioOutput(const SynthClips* library = nullptr);
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  bool IsOpen() const { return open_; }
  int OutputRate() const;

  // Becomes the engine's audio output. From then on a sound's loudness is
  // its volume times its group's gain in the engine's mixer, read again at
  // every frame, so moving a volume slider changes the music already
  // playing. The output must outlive the engine.
  void AttachTo(Engine& engine);

  // Without a mixer to follow, `gain` is the sound's whole loudness.
  void Play(const AudioClip& clip, const AudioPlay& play, float gain) override;
  void StopLoops(const std::string& clip) override;

  // The voices playing right now (for tests and diagnostics).
  std::size_t VoiceCount() const;

 private:
  void Open();
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  void FollowGroupGains();
  void SetGroupGain(const std::string& group, float gain);

  const SynthClips* library_;
  const AudioMixer* mixer_ = nullptr;
  std::unique_ptr<VoiceMixer> voices_;
  std::map<std::string, float> groupGains_;  // the gains last handed to the voices
  std::uint32_t device_ = 0;
  bool audioStarted_ = false;
  bool open_ = false;
  double startedAt_ = -1.0;  // the frame time of the one-shots below
  std::set<std::string> startedThisFrame_;
};

}  // namespace gelbound
