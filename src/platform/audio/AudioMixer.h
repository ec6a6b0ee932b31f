#pragma once

#include <map>
#include <optional>
#include <string>

namespace gelbound {

// The mixer's groups and their exposed parameters in decibels
// ("musicVolume", "effectVolume"). -80 dB is silence.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;

  // False when the parameter is not exposed.
  bool SetFloat(const std::string& parameter, float decibels);
  std::optional<float> GetFloat(const std::string& parameter) const;
  void Expose(const std::string& parameter, std::string group, float decibels = 0.0f);
  // The linear gain of a group: 10^(dB/20), 0 at or below -80 dB.
  float GroupGain(const std::string& group) const;

 private:
  struct Parameter {
    std::string group;
    float decibels = 0.0f;
  };
  std::map<std::string, Parameter> parameters_;
};

}  // namespace gelbound
