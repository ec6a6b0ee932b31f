/*
 * Starts clips of one constant value on a mixer and reads back blocks of output, so an expected
 * sample is plain arithmetic on clip value, volume and group gain. Clip and mixer both run at 1000
 * unless a case is about resampling, which makes one sample one frame. Successive Mix calls
 * continue the same voices, so the order of Start, gain changes and Mix is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace gelbound {
namespace {

AudioClip Constant(std::string name, float value, std::size_t count, int rate = 1000) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = rate;
  clip.length = static_cast<float>(count) / rate;
  clip.samples = std::make_shared<const std::vector<float>>(count, value);
  return clip;
}

std::vector<float> Mix(VoiceMixer& mixer, std::size_t frames) {
  // Prefilled with a value outside the clamped output range, so a frame the mixer does not write
  // shows up.
  std::vector<float> out(frames, 99.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(VoiceMixer, ASampleIsScaledByItsVolumeAndItsGroupsGain) {
  struct Case {
    float volume;
    float groupGain;
    float expected;
  };
  const Case cases[] = {{1.0f, 1.0f, 0.5f},   {0.5f, 1.0f, 0.25f}, {1.0f, 0.1f, 0.05f},
                        {0.5f, 0.5f, 0.125f}, {1.0f, 0.0f, 0.0f},  {0.0f, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    VoiceMixer mixer(1000);
    mixer.SetGroupGain("Music", c.groupGain);
    mixer.Start(Constant("tone", 0.5f, 100), "Music", c.volume, 1.0f, false);
    EXPECT_FLOAT_EQ(Mix(mixer, 10)[5], c.expected) << c.volume << " x " << c.groupGain;
  }
}

TEST(VoiceMixer, AGroupGainChangeReachesVoicesAlreadyPlayingAndOnlyInThatGroup) {
  VoiceMixer mixer(1000);
  mixer.Start(Constant("music", 0.4f, 100), "Music", 1.0f, 1.0f, true);
  mixer.Start(Constant("shot", 0.2f, 100), "Effects", 1.0f, 1.0f, false);
  // Neither group has been given a gain yet, so both play at 1: 0.4 + 0.2.
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[0], 0.6f);
  mixer.SetGroupGain("Music", 0.0f);
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[0], 0.2f);
}

TEST(VoiceMixer, VoicesSumAndTheSumIsClamped) {
  VoiceMixer mixer(1000);
  mixer.Start(Constant("a", 0.7f, 100), "Effects", 1.0f, 1.0f, false);
  mixer.Start(Constant("b", 0.7f, 100), "Effects", 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(Mix(mixer, 4)[0], 1.0f);
  // Only the total is clamped: 0.7 + 0.7 - 3 x 0.7 = -0.7. Clamping this voice to -1 first would
  // give 0.4, and capping its volume at 1 would give 0.7.
  mixer.Start(Constant("c", -0.7f, 100), "Effects", 3.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(Mix(mixer, 4)[0], -0.7f);
}

TEST(VoiceMixer, AOneShotLastsItsLengthAtTheOutputRateDividedByItsPitch) {
  struct Case {
    int clipRate;
    float pitch;
    std::size_t audibleFrames;
  };
  // 100 samples: at the output's rate 100 frames; at half the rate 200;
  // an octave up 50; a pitch of 0 plays at 1.
  const Case cases[] = {{1000, 1.0f, 100}, {500, 1.0f, 200}, {1000, 2.0f, 50}, {1000, 0.0f, 100}};
  for (const Case& c : cases) {
    VoiceMixer mixer(1000);
    mixer.Start(Constant("tone", 0.5f, 100, c.clipRate), "Effects", 1.0f, c.pitch, false);
    // Longer than the longest case, 200 frames, so the one-shot has ended before the voices are
    // counted.
    const std::vector<float> out = Mix(mixer, 400);
    std::size_t audible = 0;
    for (float x : out) audible += x != 0.0f;
    // The last sample fades toward silence; allow it either way.
    EXPECT_NEAR(static_cast<double>(audible), static_cast<double>(c.audibleFrames), 1.0)
        << c.clipRate << " " << c.pitch;
    EXPECT_EQ(mixer.VoiceCount(), 0u) << "a finished one-shot is dropped";
  }
}

TEST(VoiceMixer, ResamplingInterpolatesBetweenSamples) {
  VoiceMixer mixer(2000);
  AudioClip ramp = Constant("ramp", 0.0f, 3);
  // Constant has already set the length for three samples, so the replacement has three as well.
  ramp.samples = std::make_shared<const std::vector<float>>(std::vector<float>{0.0f, 0.4f, 0.8f});
  mixer.Start(ramp, "Effects", 1.0f, 1.0f, false);
  // The output runs at twice the clip's rate, so a frame advances half a sample. Frame 1 falls at
  // 0.5, midway between 0 and 0.4; frame 3 at 1.5, midway between 0.4 and 0.8.
  const std::vector<float> out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[1], 0.2f);
  EXPECT_FLOAT_EQ(out[3], 0.6f);
}

TEST(VoiceMixer, ALoopPlaysUntilStoppedByName) {
  VoiceMixer mixer(1000);
  mixer.Start(Constant("music", 0.3f, 10), "Music", 1.0f, 1.0f, true);
  mixer.Start(Constant("other", 0.1f, 10), "Music", 1.0f, 1.0f, true);
  // Both clips are 10 frames long, so frame 94 lies nine wraps in and still holds 0.3 + 0.1.
  const std::vector<float> out = Mix(mixer, 95);
  EXPECT_FLOAT_EQ(out[94], 0.4f);
  mixer.StopLoops("music");
  EXPECT_FLOAT_EQ(Mix(mixer, 5)[0], 0.1f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(VoiceMixer, ANewOneShotBeyondTheLimitReplacesTheOldestOneShotNeverALoop) {
  VoiceMixer mixer(1000);
  mixer.Start(Constant("music", 0.01f, 10), "Music", 1.0f, 1.0f, true);
  // Counts from 1 because the music already holds a place; the loop fills the rest exactly to the
  // limit.
  for (std::size_t i = 1; i < VoiceMixer::kMaxVoices; ++i) {
    // Silent, so the final sample tells what was dropped: 0.51 needs both, 0.5 would mean the
    // music went, 0.01 that the new sound was refused.
    mixer.Start(Constant("old", 0.0f, 100), "Effects", 1.0f, 1.0f, false);
  }
  mixer.Start(Constant("new", 0.5f, 100), "Effects", 1.0f, 1.0f, false);
  EXPECT_EQ(mixer.VoiceCount(), VoiceMixer::kMaxVoices);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.51f) << "the music and the new sound both play";
}

TEST(VoiceMixer, AClipWithoutSamplesIsIgnoredAndSilenceIsWritten) {
  VoiceMixer mixer(1000);
  AudioClip named;
  named.name = "shot";
  mixer.Start(named, "Effects", 1.0f, 1.0f, false);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace gelbound
