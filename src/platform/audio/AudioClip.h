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

}  // namespace gelbound
