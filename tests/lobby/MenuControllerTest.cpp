/*
 * Follows a volume along its whole path: from slider to mixer parameter and stored preference, and
 * from the preference back to both when the menu opens again. Volumes are in decibels, and the
 * sliders' low end of -30 stands for silence, stored and mixed as -80. These tests mostly open the
 * menu without a profile, since the volumes must work before one is loaded.
 */
#include "lobby/MenuController.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/audio/AudioSystem.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

class MenuControllerTest : public testing::MenuFixture {
 protected:
  // 99 lies far outside the sliders' range, so a parameter the mixer does not know fails the
  // comparison.
  float Mixer(const char* parameter) const { return engine.Audio().Mixer().GetFloat(parameter).value_or(99.0f); }
};

TEST_F(MenuControllerTest, AFirstStartShowsTheDefaultVolumesAndGivesThemToTheMixer) {
  OpenMenu(false);  // the volumes do not wait for a profile
  EXPECT_FLOAT_EQ(volumes->musicSlider->value(), -5.0f);
  EXPECT_FLOAT_EQ(volumes->effectSlider->value(), -15.0f);
  EXPECT_FLOAT_EQ(Mixer("musicVolume"), -5.0f);
  EXPECT_FLOAT_EQ(Mixer("effectVolume"), -15.0f);
  // The fallback 0 differs from both defaults, so these two checks pass only if the defaults were
  // really written.
  EXPECT_FLOAT_EQ(pref::musicVolume.Get(prefs, 0.0f), -5.0f);
  EXPECT_FLOAT_EQ(pref::effectVolume.Get(prefs, 0.0f), -15.0f);
  // A gain is 10 to the power of decibels / 20: -5 gives 0.5623 and -15 gives 0.1778.
  EXPECT_NEAR(engine.Audio().Mixer().GroupGain("Music"), 0.5623f, 1e-3f);
  EXPECT_NEAR(engine.Audio().Mixer().GroupGain("Effects"), 0.1778f, 1e-3f);
}

TEST_F(MenuControllerTest, TheLowEndOfASliderIsSilence) {
  struct Case {
    float slider;
    float volume;
  };
  // Only the very end jumps to -80; -29.9, just above it, is passed on as it is.
  const Case cases[] = {{-30.0f, -80.0f}, {-29.9f, -29.9f}, {0.0f, 0.0f}, {-12.5f, -12.5f}};
  OpenMenu(false);
  for (const Case& c : cases) {
    volumes->musicSlider->SetValue(c.slider);
    volumes->effectSlider->SetValue(c.slider);
    Frames(1);
    EXPECT_FLOAT_EQ(Mixer("musicVolume"), c.volume) << c.slider;
    EXPECT_FLOAT_EQ(Mixer("effectVolume"), c.volume) << c.slider;
    EXPECT_FLOAT_EQ(pref::musicVolume.Get(prefs), c.volume) << c.slider;
    EXPECT_FLOAT_EQ(pref::effectVolume.Get(prefs), c.volume) << c.slider;
  }
  volumes->musicSlider->SetValue(-30.0f);
  volumes->effectSlider->SetValue(0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(engine.Audio().Mixer().GroupGain("Music"), 0.0f);
  EXPECT_FLOAT_EQ(engine.Audio().Mixer().GroupGain("Effects"), 1.0f) << "each slider drives its own group";
}

TEST_F(MenuControllerTest, ChosenVolumesSurviveARestart) {
  OpenMenu(false);
  volumes->musicSlider->SetValue(-20.0f);
  volumes->effectSlider->SetValue(-30.0f);
  Frames(1);

  OpenMenu(false);
  EXPECT_FLOAT_EQ(volumes->musicSlider->value(), -20.0f);
  // -80 is stored but lies below the slider's range, so the slider shows it as -30 while the mixer
  // keeps -80.
  EXPECT_FLOAT_EQ(volumes->effectSlider->value(), -30.0f) << "silence shows at the slider's low end";
  EXPECT_FLOAT_EQ(Mixer("musicVolume"), -20.0f);
  EXPECT_FLOAT_EQ(Mixer("effectVolume"), -80.0f);
}

TEST_F(MenuControllerTest, TheVolumesApplyWhileTheSettingsAreClosed) {
  pref::musicVolume.Set(prefs, -8.0f);
  OpenMenu(false);
  EXPECT_FALSE(volumes->musicSlider->gameObject()->activeInHierarchy());
  EXPECT_FLOAT_EQ(Mixer("musicVolume"), -8.0f);
}

}  // namespace
}  // namespace gelbound
