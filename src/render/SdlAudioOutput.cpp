#include "render/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/SynthClips.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#ifdef __EMSCRIPTEN__
#include "render/PageSound.h"
#endif

namespace gelbound {

namespace {

constexpr int kPreferredRate = 44100;

// Holds the device's lock for a scope, so the game thread and the device's
// thread never touch the voices at once.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudioOutput::SdlAudioOutput(const SynthClips* library)
    : library_(library), voices_(std::make_unique<VoiceMixer>(kPreferredRate)) {
  Open();
}

SdlAudioOutput::~SdlAudioOutput() {
#ifdef __EMSCRIPTEN__
  if (open_) PageSound::Feed(nullptr);
#endif
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

#ifndef __EMSCRIPTEN__
void SdlAudioOutput::Open() {
  constexpr Uint16 kBufferFrames = 1024;  // about 23 ms: short enough that a shot lands with its flash
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("no sound: the audio system could not start: ") + SDL_GetError());
    return;
  }
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kPreferredRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioOutput::Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // SDL converts our mono float stream to whatever the device takes; only
  // its rate is taken as it comes, and the voices resample to it.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Debug::LogWarning(std::string("no sound: no sound device could be opened: ") + SDL_GetError());
    return;
  }
  if (got.freq != kPreferredRate) voices_ = std::make_unique<VoiceMixer>(got.freq);
  open_ = true;
  SDL_PauseAudioDevice(device_, 0);
}
#else
// SDL's own web audio mixes in a script processor on the page's main
// thread, a block at a time: any slow frame is heard as a crackle. The
// page's sound buffers ahead instead (and runs on the one thread the game
// has, so the voices need no lock).
void SdlAudioOutput::Open() {
  const int rate = PageSound::Open();
  if (rate <= 0) {
    Debug::LogWarning("no sound: this browser has no audio context");
    return;
  }
  if (rate != kPreferredRate) voices_ = std::make_unique<VoiceMixer>(rate);
  open_ = true;
  PageSound::Feed(voices_.get());
}
#endif

int SdlAudioOutput::OutputRate() const { return voices_->OutputRate(); }

void SdlAudioOutput::AttachTo(Engine& engine) {
  engine.Audio().SetOutput(this);
  mixer_ = &engine.Audio().Mixer();
  engine.AddFrameStartHook([this] { FollowGroupGains(); });
}

void SdlAudioOutput::Play(const AudioClip& clip, const AudioPlay& play, float gain) {
  if (!IsOpen()) return;
  // Fifty hits in one frame are one hit to the ear: a clip starts once a frame.
  if (play.atSeconds != startedAt_) {
    startedAt_ = play.atSeconds;
    startedThisFrame_.clear();
  }
  if (!play.loop && !startedThisFrame_.insert(clip.name).second) return;
  const AudioClip* source = &clip;
  if (!clip.samples && library_) {
    if (const AudioClip* known = library_->Find(clip.name)) source = known;
  }
  if (mixer_) SetGroupGain(play.group, mixer_->GroupGain(play.group));
  DeviceLock lock(device_);
  if (mixer_) {
    voices_->Start(*source, play.group, play.volume, play.pitch, play.loop);
  } else {
    voices_->Start(*source, "", gain, play.pitch, play.loop);
  }
}

void SdlAudioOutput::StopLoops(const std::string& clip) {
  DeviceLock lock(device_);
  voices_->StopLoops(clip);
}

std::size_t SdlAudioOutput::VoiceCount() const {
  DeviceLock lock(device_);
  return voices_->VoiceCount();
}

void SdlAudioOutput::FollowGroupGains() {
  if (!mixer_) return;
  for (const auto& [group, gain] : groupGains_) SetGroupGain(group, mixer_->GroupGain(group));
}

void SdlAudioOutput::SetGroupGain(const std::string& group, float gain) {
  const auto it = groupGains_.find(group);
  if (it != groupGains_.end() && it->second == gain) return;
  groupGains_[group] = gain;
  DeviceLock lock(device_);
  voices_->SetGroupGain(group, gain);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<SdlAudioOutput*>(self);
  output.voices_->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace gelbound
