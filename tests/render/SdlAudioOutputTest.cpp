/*
 * Plays sounds through the SDL output without a sound card, once under SDL's dummy driver and once
 * under a driver name SDL does not know. The output is attached to the engine before anything
 * plays, and its voice count shows what it is playing, as nothing can be heard. When no device
 * opens, the voice count stays at zero while the engine's own play counter still goes up.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"
#include "render/SdlAudioOutput.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnv.h"

namespace gelbound {
namespace {

using testing::ScopedEnv;

class SdlAudioOutputTest : public testing::EngineFixture {
 protected:
  // Each test's output is gone before the engine: unhook it, so the scene's
  // teardown cannot reach it.
  void TearDown() override { engine.Audio().SetOutput(nullptr); }
};

TEST_F(SdlAudioOutputTest, PlaysAndStopsALoopThroughTheDummyDriver) {
  // Set before the output is built, because SDL picks its driver from this variable when audio
  // starts.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudioOutput output(&SynthClips::Shared());
  ASSERT_TRUE(output.IsOpen());
  EXPECT_GT(output.OutputRate(), 0);
  output.AttachTo(engine);
  engine.Audio().Mixer().Expose("musicVolume", "Music", -20.0f);

  AudioSource* music = nullptr;
  Load([&](Scene& scene) {
    music = scene.CreateObject("Music")->AddComponent<AudioSource>();
    music->clip.name = "music";  // a name only: the samples come from the library
    music->outputGroup = "Music";
    // Looping keeps the voice from running out before Stop.
    music->loop = true;
  });
  music->Play();
  EXPECT_EQ(output.VoiceCount(), 1u);
  engine.Audio().Mixer().SetFloat("musicVolume", -80.0f);
  Frames(2);
  music->Stop();
  EXPECT_EQ(output.VoiceCount(), 0u);
}

TEST_F(SdlAudioOutputTest, WithoutADriverItPlaysNothingAndTheGameGoesOn) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudioOutput output(&SynthClips::Shared());
  EXPECT_FALSE(output.IsOpen());
  output.AttachTo(engine);
  Load([](Scene& scene) { scene.CreateObject("Shot")->AddComponent<AudioSource>()->clip = SynthClips::Shared().shot; });
  engine.ActiveScene()->FindObjectOfType<AudioSource>()->Play();
  Frames(2);
  EXPECT_EQ(output.VoiceCount(), 0u);
  EXPECT_EQ(engine.Audio().TotalPlays(), 1u) << "plays are still recorded";
}

}  // namespace
}  // namespace gelbound
