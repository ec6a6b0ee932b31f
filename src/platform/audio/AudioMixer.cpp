/*
 * Keeps named decibel parameters, each tied to one group, and turns them into linear gains on
 * request. A parameter must be exposed before SetFloat can change it.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace gelbound {

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  const auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  it->second.decibels = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return std::nullopt;
  return it->second.decibels;
}

void AudioMixer::Expose(const std::string& parameter, std::string group, float decibels) {
  // Exposing a name again replaces both its group and its level.
  parameters_[parameter] = {std::move(group), decibels};
}

float AudioMixer::GroupGain(const std::string& group) const {
  float gain = 1.0f;
  // Parameters sharing a group multiply: two at -20 dB give 0.1 * 0.1 = 0.01. A group with none
  // keeps gain 1.
  for (const auto& [name, p] : parameters_) {
    if (p.group != group) continue;
    gain *= p.decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, p.decibels / 20.0f);
  }
  return gain;
}

}  // namespace gelbound
