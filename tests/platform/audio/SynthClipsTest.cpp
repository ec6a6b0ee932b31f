/*
 * Checks a bank of audio clips through its public lookup: All lists them, Find fetches one by
 * name, and the samples are then measured directly. Peak and Rms reduce a clip to its loudest
 * sample and its average level, which bound its loudness from above and below. The tests build
 * their own banks, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthClips.h"

namespace gelbound {
namespace {

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::abs(x));
  return peak;
}

float Rms(const std::vector<float>& s) {
  // Summed in double, since small squares added to a growing float total would lose their low
  // bits. An empty clip gives 0 / 0, a NaN, which fails the caller's lower bound.
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

TEST(SynthClips, EveryClipIsAudibleUnclippedAndAsLongAsItsSamples) {
  const SynthClips clips;
  // Shortest and longest length allowed, in seconds. The count check below keeps the table
  // complete: a clip added to the bank without a row here fails the test.
  const std::pair<const char*, std::pair<float, float>> expected[] = {
      {"shot", {0.1f, 0.3f}},        {"hit", {0.1f, 0.3f}},        {"pickup", {0.1f, 0.4f}},
      {"step", {0.03f, 0.15f}},      {"potion", {0.3f, 0.7f}},     {"levelUp", {0.5f, 1.2f}},
      {"music", {7.9f, 8.1f}},       {"spit", {0.1f, 0.2f}},       {"hurt", {0.1f, 0.3f}},
      {"squish", {0.1f, 0.3f}},      {"defeat", {1.0f, 1.4f}},     {"ultra", {0.5f, 0.7f}},
      {"battleMusic", {6.3f, 6.5f}}, {"shot/fire", {0.1f, 0.2f}},  {"shot/ice", {0.1f, 0.2f}},
      {"shot/poison", {0.1f, 0.2f}}, {"shot/water", {0.1f, 0.2f}}, {"shot/lightning", {0.1f, 0.2f}},
  };
  ASSERT_EQ(clips.All().size(), std::size(expected));
  for (const auto& [name, range] : expected) {
    const AudioClip* clip = clips.Find(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_TRUE(clip->samples) << name;
    EXPECT_EQ(clip->sampleRate, SynthClips::kSampleRate) << name;
    EXPECT_FLOAT_EQ(clip->length, static_cast<float>(clip->samples->size()) / clip->sampleRate) << name;
    EXPECT_GE(clip->length, range.first) << name;
    EXPECT_LE(clip->length, range.second) << name;
    EXPECT_GT(Rms(*clip->samples), 0.02f) << name << " is all but silent";
    EXPECT_LE(Peak(*clip->samples), 0.8f) << name << " leaves no headroom for the others";
    EXPECT_TRUE(std::all_of(clip->samples->begin(), clip->samples->end(), [](float x) { return std::isfinite(x); }))
        << name;
  }
  EXPECT_EQ(clips.Find("nothing"), nullptr);
}

TEST(SynthClips, EveryClipStartsAndEndsInSilenceSoTheMusicLoopsWithoutAClick) {
  const SynthClips clips;
  for (const AudioClip* clip : clips.All()) {
    const std::vector<float>& s = *clip->samples;
    EXPECT_LT(std::abs(s.front()), 0.01f) << clip->name;
    EXPECT_LT(std::abs(s.back()), 0.01f) << clip->name;
  }
}

TEST(SynthClips, TheSameOnEveryBuildAndTheSameLengthAtAnotherRate) {
  const SynthClips a;
  const SynthClips b;
  const SynthClips half(22050);
  for (const AudioClip* clip : a.All()) {
    // Exact equality, not nearness: two banks built separately must agree sample for sample.
    EXPECT_EQ(*clip->samples, *b.Find(clip->name)->samples) << clip->name;
    const AudioClip* other = half.Find(clip->name);
    EXPECT_EQ(other->sampleRate, 22050);
    // Rounding to whole samples can shift a length by about one sample, 0.045 ms at 22050 Hz, well
    // inside the 1 ms allowed.
    EXPECT_NEAR(other->length, clip->length, 1e-3f) << clip->name;
  }
  EXPECT_EQ(&SynthClips::Shared(), &SynthClips::Shared());
}

}  // namespace
}  // namespace gelbound
