#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gelbound {

// A sound: a name the frontend knows it by, and, when the frontend has
// made them, its samples (mono float, at `sampleRate`).
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
  int sampleRate = 44100;
  std::shared_ptr<const std::vector<float>> samples;
};

// A clip known by name only: the frontend's sound library supplies its samples.
inline AudioClip NamedClip(std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  return clip;
}

}  // namespace gelbound
