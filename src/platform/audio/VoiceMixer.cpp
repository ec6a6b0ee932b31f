/*
 * Keeps a list of voices in starting order and adds them up block by block. Each voice remembers
 * its fractional position between Mix calls, so sounds continue seamlessly across blocks.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace gelbound {

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

void VoiceMixer::Start(const AudioClip& clip, const std::string& group, float volume, float pitch, bool loop) {
  if (!clip.samples || clip.samples->empty() || clip.sampleRate <= 0) return;
  if (voices_.size() >= kMaxVoices) {
    // New voices go to the back, so the first one-shot found is the oldest. If all are loops, the
    // new sound is dropped.
    const auto oldestOneShot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldestOneShot == voices_.end()) return;
    voices_.erase(oldestOneShot);
  }
  const double speed = pitch > 0.0f ? pitch : 1.0;
  // A 44100 Hz clip at pitch 1 on a 48000 Hz output advances 0.91875 clip samples per output
  // sample.
  voices_.push_back({clip.name, group, clip.samples, 0.0, speed * clip.sampleRate / outputRate_, volume, loop});
}

void VoiceMixer::StopLoops(const std::string& clipName) {
  std::erase_if(voices_, [&](const Voice& v) { return v.loop && v.clip == clipName; });
}

void VoiceMixer::SetGroupGain(const std::string& group, float gain) { groupGains_[group] = gain; }

float VoiceMixer::GroupGain(const std::string& group) const {
  const auto it = groupGains_.find(group);
  return it == groupGains_.end() ? 1.0f : it->second;
}

void VoiceMixer::Mix(float* out, std::size_t frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    const double size = static_cast<double>(s.size());
    const float gain = v.volume * GroupGain(v.group);
    for (std::size_t i = 0; i < frames; ++i) {
      if (v.position >= size) {
        if (!v.loop) break;
        // Keeps the overshoot, so the loop stays in time: position 100.4 in a 100-sample clip
        // becomes 0.4.
        v.position = std::fmod(v.position, size);
      }
      // Linear interpolation between neighbours; a loop's last sample leads into its first.
      const auto index = static_cast<std::size_t>(v.position);
      const double fraction = v.position - static_cast<double>(index);
      const float next = index + 1 < s.size() ? s[index + 1] : (v.loop ? s[0] : 0.0f);
      // At position 2.25, between samples 0.4 and 0.8, this gives 0.5 before gain.
      out[i] += gain * static_cast<float>(s[index] + (next - s[index]) * fraction);
      v.position += v.step;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.samples->size()); });
  // Clamping waits until all voices are summed, so loud ones can still cancel out.
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace gelbound
