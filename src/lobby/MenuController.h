#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

namespace gelbound {

// The menu's two volume sliders: each frame the music and the sound-effect
// volumes go from the sliders to the audio mixer, in decibels, and into the
// preference store, so they survive a restart. A slider at its low end
// (-30 dB or below) is silence.
class MenuController : public ComponentOf<MenuController> {
 public:
  static constexpr float kSilentBelowDecibels = -30.0f;

  float musicVolume = -5.0f;
  float effectVolume = -15.0f;
  // Set up with the scene.
  Ref<Slider> musicSlider;
  Ref<Slider> effectSlider;
  std::string music = "Music";      // the mixer group the music volume drives
  std::string effects = "Effects";  // the mixer group the effect volume drives

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override;

  // What a slider's value gives the mixer: the value, or silence at the low end.
  static float VolumeOf(float sliderValue);
};

}  // namespace gelbound
