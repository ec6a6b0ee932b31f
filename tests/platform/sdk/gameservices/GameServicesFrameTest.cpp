/*
 * Checks in which frame an answer from the game services arrives when the engine drives them. A
 * component asks to be signed in from its first Update, and the engine delivers the answer at a
 * later frame start, once the latency has passed. Updates and the answer go into one log, so their
 * order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// Signs in from its first Update, as the game's start-up does, and notes
// the frame of every call.
class SignInProbe : public ComponentOf<SignInProbe> {
 public:
  std::vector<std::string> log;
  void Update() override {
    log.push_back("update " + std::to_string(Time::frameCount));
    // Only the first Update makes the request, and the later ones just log their frame. The
    // callback writes to this object, which must still exist when the answer comes.
    if (asked) return;
    asked = true;
    GameServices* services = GetEngine().FindService<GameServices>();
    services->InitializeInstance({.savedGamesEnabled = true});
    services->Activate();
    services->SignInAutomatically([this](SignInStatus status) {
      log.push_back("signed in " + std::string(ToString(status)) + " " + std::to_string(Time::frameCount));
    });
  }
  bool asked = false;
};

class GameServicesFrameTest : public testing::EngineFixture {
 protected:
  GameServicesFrameTest() : cloudDir(testing::FreshFolder("frames")) {}
  ~GameServicesFrameTest() override { std::filesystem::remove_all(cloudDir); }

  std::string cloudDir;
};

TEST_F(GameServicesFrameTest, TheEngineDeliversAtTheStartOfTheNextFrameAfterTheLatency) {
  Settings settings;
  settings.Set("cloudDir", cloudDir);
  settings.Set("latency", "0.1");
  auto services = LocalGameServices::FromSettings(settings);
  // Has to come before the scene runs, because the probe looks the services up in its first
  // Update.
  services->AttachTo(engine);
  ASSERT_EQ(engine.FindService<GameServices>(), services.get());

  SignInProbe* probe = nullptr;
  Load([&](Scene& scene) { probe = scene.CreateObject("probe")->AddComponent<SignInProbe>(); });
  Frames(8);  // 0.1 s is six frames of 1/60 s after the request
  ASSERT_GE(probe->log.size(), 8u);
  std::vector<std::string> expected;
  // Builds nine entries: the updates of frames 0 to 7, with the sign-in just before the last of
  // them.
  for (int frame = 0; frame < 8; ++frame) {
    if (frame == 7) expected.push_back("signed in success 7");
    expected.push_back("update " + std::to_string(frame));
  }
  EXPECT_EQ(probe->log, expected) << "the answer comes before that frame's Update";
  EXPECT_TRUE(services->IsSignedIn());
}

}  // namespace
}  // namespace gelbound
