#include "lobby/MenuController.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

// Hands one volume to the mixer and the store, under the same name.
float Apply(const Ref<Slider>& slider, float current, const PrefKey<float>& key, AudioMixer& mixer,
            PreferenceStore& prefs) {
  const float volume = slider ? MenuController::VolumeOf(slider->value()) : current;
  mixer.SetFloat(key.name, volume);
  key.Set(prefs, volume);
  return volume;
}

}  // namespace

float MenuController::VolumeOf(float sliderValue) {
  return sliderValue > kSilentBelowDecibels ? sliderValue : AudioMixer::kSilentDecibels;
}

void MenuController::Start() {
  musicVolume = pref::musicVolume.Get(Prefs());
  effectVolume = pref::effectVolume.Get(Prefs());
  // The two parameters are what the groups' loudness follows, in every scene
  // from now on.
  AudioMixer& mixer = GetEngine().Audio().Mixer();
  mixer.Expose(pref::musicVolume.name, music, musicVolume);
  mixer.Expose(pref::effectVolume.name, effects, effectVolume);
  if (musicSlider) musicSlider->SetValue(musicVolume);
  if (effectSlider) effectSlider->SetValue(effectVolume);
}

void MenuController::Update() {
  AudioMixer& mixer = GetEngine().Audio().Mixer();
  musicVolume = Apply(musicSlider, musicVolume, pref::musicVolume, mixer, Prefs());
  effectVolume = Apply(effectSlider, effectVolume, pref::effectVolume, mixer, Prefs());
}

void MenuController::VisitRefs(RefVisitor& visit) { visit(musicSlider, effectSlider); }

}  // namespace gelbound
