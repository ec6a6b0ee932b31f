#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace gelbound {
namespace {

class CountingOutput : public AudioOutput {
 public:
  std::vector<std::pair<std::string, float>> played;  // clip and gain
  void Play(const AudioClip& clip, const AudioPlay& /*play*/, float gain) override {
    played.emplace_back(clip.name, gain);
  }
  void StopLoops(const std::string& /*clip*/) override {}
};

void Ask(AudioSystem& audio, const std::string& clip, float volume, const std::string& group = "Effects",
         bool loop = false) {
  audio.Play(NamedClip(clip), {clip, group, volume, 1.0f, loop, 0.0});
}

// A storm of hits in one frame is one louder play of each clip, never a
// pile of copies that clip the mix.
TEST(AudioSystem, AFramesPlaysOfOneClipSoundOnceLouderWithinTheCap) {
  const struct {
    std::vector<float> volumes;
    float heard;
  } cases[] = {
      {{0.6f}, 0.6f},
      {{0.5f, 0.5f}, std::sqrt(0.5f)},                     // two alike: +3 dB, not doubled
      {{0.9f, 0.6f}, std::sqrt(0.81f + 0.36f)},            // powers add
      {std::vector<float>(100, 0.6f), 2.0f * 0.6f},        // a hundred: held at +6 dB over one
      {{0.1f, 0.1f, 0.1f, 0.1f, 0.8f}, std::sqrt(0.68f)},  // the loudest sets the cap
  };
  for (const auto& c : cases) {
    AudioSystem audio;
    CountingOutput output;
    audio.SetOutput(&output);
    for (float v : c.volumes) Ask(audio, "hit", v);
    EXPECT_TRUE(output.played.empty()) << "one-shots wait for the end of the frame";
    audio.EndFrame();
    ASSERT_EQ(output.played.size(), 1u) << c.volumes.size() << " plays";
    EXPECT_NEAR(output.played[0].second, c.heard, 1e-5f) << c.volumes.size() << " plays";
    EXPECT_NEAR(audio.Recorded().back().volume, c.heard, 1e-5f);
  }
}

TEST(AudioSystem, OtherClipsGroupsAndFramesPlayApartAndLoopsStartAtOnce) {
  AudioSystem audio;
  CountingOutput output;
  audio.SetOutput(&output);
  Ask(audio, "music", 1.0f, "Music", true);
  EXPECT_EQ(output.played.size(), 1u) << "a loop starts when asked";
  Ask(audio, "hit", 0.5f);
  Ask(audio, "spit", 0.5f);
  Ask(audio, "hit", 0.5f, "Music");
  Ask(audio, "hit", 0.5f);
  audio.EndFrame();
  ASSERT_EQ(output.played.size(), 4u);
  EXPECT_EQ(output.played[1].first, "hit");
  EXPECT_EQ(output.played[2].first, "spit");
  EXPECT_FLOAT_EQ(output.played[3].second, 0.5f) << "the other group's hit is its own";
  audio.EndFrame();
  EXPECT_EQ(output.played.size(), 4u) << "sent once";
  Ask(audio, "hit", 0.5f);
  audio.EndFrame();
  EXPECT_EQ(output.played.size(), 5u) << "the next frame's hit is heard again";
  EXPECT_EQ(audio.TotalPlays(), 5u);
}

}  // namespace
}  // namespace gelbound
