/*
 * Takes adverts through loading, showing, closing and rewarding on a clock that the tests move by
 * hand. Answers and countdowns come due inside Pump, so a test moves the clock first and pumps
 * after. Showing uses up a loaded advert and opens the one overlay of the platform, and a reward
 * is raised by a Pump after the overlay has closed. The history records these events as
 * tab-separated lines in the order they happened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/adverts/LocalAdverts.h"

namespace gelbound {
namespace {

// The platform on a clock the test moves; Pump is one frame start.
class LocalAdvertsTest : public ::testing::Test {
 protected:
  // The echo is a setting of the whole process, so the destructor has to turn it on again for the
  // tests that follow.
  LocalAdvertsTest() { Debug::SetEchoToStderr(false); }
  ~LocalAdvertsTest() override { Debug::SetEchoToStderr(true); }

  // The platform reads the fixture's clock through this function, so it must not be pumped after
  // the fixture is gone.
  std::unique_ptr<LocalAdverts> Make(LocalAdverts::Options options = {}) {
    return std::make_unique<LocalAdverts>(options, [this] { return now; });
  }
  // Frames of `seconds` each until `total` seconds have passed (a step
  // that binary fractions hold exactly, so sums meet the countdowns).
  void Run(LocalAdverts& ads, double total, double seconds = kStep) {
    // The tiny margin keeps a rounding error in the sum from adding a frame: one second in steps
    // of 0.125 is eight pumps, not nine. A total that is not a whole number of steps is overshot
    // by the last frame.
    for (double end = now + total - 1e-9; now < end;) {
      now += seconds;
      ads.Pump();
    }
  }
  // Jumps over the loading time in a single frame. This is enough only without extra latency, and
  // the clock passed in must be the one the platform reads.
  static void LoadNow(LocalAdverts& ads, double& clock) {
    clock += LocalAdverts::kLoadSeconds;
    ads.Pump();
  }

  static constexpr double kStep = 0.125;
  double now = 0.0;
};

TEST_F(LocalAdvertsTest, AnAdvertLoadsAfterItsLoadingTimeAndShowsOnce) {
  auto ads = Make();
  auto advert = ads->CreateInterstitialAd("unit-a");
  advert->Show();
  EXPECT_FALSE(ads->Overlay().IsOpen()) << "not loaded: nothing shows";

  advert->LoadAd({});
  ads->Pump();
  EXPECT_FALSE(advert->IsLoaded());
  // Tested just before and exactly at the time, since a load is due as soon as the clock reaches
  // it.
  now = LocalAdverts::kLoadSeconds - 0.01;
  ads->Pump();
  EXPECT_FALSE(advert->IsLoaded());
  now = LocalAdverts::kLoadSeconds;
  ads->Pump();
  ASSERT_TRUE(advert->IsLoaded());

  advert->Show();
  EXPECT_TRUE(ads->Overlay().IsOpen());
  EXPECT_EQ(ads->Overlay().Kind(), AdvertKind::Interstitial);
  EXPECT_FALSE(ads->Overlay().Card().title.empty());
  EXPECT_FALSE(advert->IsLoaded()) << "an advert shows once";
  // The Show before loading left no line, so the history holds just the load and the one showing.
  EXPECT_EQ(ads->History(), (std::vector<std::string>{"loaded\tinterstitial\tunit-a", "shown\tinterstitial\tunit-a"}));
}

TEST_F(LocalAdvertsTest, LatencyComesOnTopOfTheLoadingTimeAndCallbacksWaitForALaterFrame) {
  // With one second of latency, the initialization is answered at 1.0, and the load, asked for at
  // the same moment, only at 1.0 plus the loading time.
  auto ads = Make({.latencySeconds = 1.0});
  bool initialized = false;
  ads->Initialize([&](const InitializationStatus& status) { initialized = status.ready; });
  auto advert = ads->CreateRewardedAd("unit-r");
  advert->LoadAd({});
  now = 0.99;
  ads->Pump();
  EXPECT_FALSE(initialized);
  now = 1.0;
  ads->Pump();
  EXPECT_TRUE(initialized);
  EXPECT_FALSE(advert->IsLoaded());
  now = 1.0 + LocalAdverts::kLoadSeconds;
  ads->Pump();
  EXPECT_TRUE(advert->IsLoaded());

  // Asked for inside a callback: answered at a later frame start, never at once.
  auto second = Make();
  int calls = 0;
  // Without latency the inner request is due the moment it is made, yet the Pump that is running
  // must not answer it. The clock stands still here, so it is the second Pump alone that brings
  // the second call.
  second->Initialize([&](const InitializationStatus&) {
    ++calls;
    second->Initialize([&](const InitializationStatus&) { ++calls; });
  });
  second->Pump();
  EXPECT_EQ(calls, 1);
  second->Pump();
  EXPECT_EQ(calls, 2);
}

TEST_F(LocalAdvertsTest, TheInterstitialClosesOnlyAfterItsCountdown) {
  auto ads = Make();
  auto advert = ads->CreateInterstitialAd("unit-a");
  advert->LoadAd({});
  LoadNow(*ads, now);
  advert->Show();
  AdOverlay& overlay = ads->Overlay();
  EXPECT_FALSE(overlay.CanPressClose());
  EXPECT_DOUBLE_EQ(overlay.SecondsLeft(), AdOverlay::kInterstitialCloseSeconds);
  // Stops one step short of the countdown, so that the single step further down is the one that
  // frees the button.
  Run(*ads, AdOverlay::kInterstitialCloseSeconds - kStep);
  overlay.PressClose();
  EXPECT_TRUE(overlay.IsOpen()) << "the close button does nothing before its time";
  Run(*ads, kStep);
  EXPECT_TRUE(overlay.CanPressClose());
  overlay.PressClose();
  EXPECT_FALSE(overlay.IsOpen());
  EXPECT_EQ(ads->History().back(), "closed\tinterstitial\tunit-a");
}

// Starts each test with a rewarded advert on screen and its countdown just begun. The handler
// counts the rewards and checks that the sender is the advert it was added to.
class RewardedAdvertTest : public LocalAdvertsTest {
 protected:
  void SetUp() override {
    ads = Make();
    advert = ads->CreateRewardedAd("unit-r");
    advert->AddUserEarnedRewardHandler([this](RewardedAd& sender, const Reward&) {
      EXPECT_EQ(&sender, advert.get());
      ++rewards;
    });
    advert->LoadAd({});
    LoadNow(*ads, now);
    ASSERT_TRUE(advert->IsLoaded());
    advert->Show();
  }

  std::unique_ptr<LocalAdverts> ads;
  // The game's own hold on the advert. Letting go of it does not close the overlay, but no reward
  // is raised afterwards.
  std::shared_ptr<RewardedAd> advert;
  int rewards = 0;
};

TEST_F(RewardedAdvertTest, WatchedToTheEndItPaysInTheFrameAfterItIsClosed) {
  Run(*ads, AdOverlay::kRewardSeconds - kStep);
  EXPECT_FALSE(ads->Overlay().RewardEarned());
  EXPECT_FALSE(ads->Overlay().ClosesAtOnce()) << "closing now would ask first";
  Run(*ads, kStep);
  // Earning and paying are separate steps: the overlay notes the reward when the countdown ends,
  // while the handler runs only after the close.
  EXPECT_TRUE(ads->Overlay().RewardEarned());
  Run(*ads, 5.0);
  EXPECT_TRUE(ads->Overlay().IsOpen()) << "it stays until the player closes it";
  EXPECT_EQ(rewards, 0) << "nothing the reward starts may run beneath the advert";
  ads->Overlay().PressClose();
  EXPECT_FALSE(ads->Overlay().IsOpen());
  EXPECT_EQ(rewards, 0) << "the event comes at the next frame start";
  ads->Pump();
  EXPECT_EQ(rewards, 1);
  Run(*ads, 5.0);
  EXPECT_EQ(rewards, 1) << "one reward per advert";
  EXPECT_EQ(ads->History(), (std::vector<std::string>{"loaded\trewarded\tunit-r", "shown\trewarded\tunit-r",
                                                      "closed\trewarded\tunit-r", "rewarded\trewarded\tunit-r"}));
}

TEST_F(RewardedAdvertTest, ClosingItEarlyAsksFirstAndThenPaysNothing) {
  Run(*ads, 2.0);
  AdOverlay& overlay = ads->Overlay();
  // Unlike an interstitial, this advert takes the press before its countdown ends, but then the
  // press only brings up the question.
  EXPECT_TRUE(overlay.CanPressClose());
  overlay.PressClose();
  EXPECT_TRUE(overlay.IsOpen());
  EXPECT_TRUE(overlay.AsksToConfirm());
  Run(*ads, 10.0);
  EXPECT_FALSE(overlay.RewardEarned()) << "the advert stands still while the question is asked";
  overlay.KeepWatching();
  EXPECT_FALSE(overlay.AsksToConfirm());
  // Only watched time counts: two seconds before the question and one after it make three, still
  // too few for the reward, so the close has to be confirmed.
  Run(*ads, 1.0);
  overlay.PressClose();
  overlay.ConfirmClose();
  EXPECT_FALSE(overlay.IsOpen());
  // Runs on long enough for a reward wrongly left waiting to show up.
  Run(*ads, 10.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(ads->History().back(), "closed\trewarded\tunit-r");
}

TEST_F(RewardedAdvertTest, AnAdvertDestroyedBeforeItsRewardArrivesRaisesNothing) {
  // The reward is already earned when the game lets go of the advert, so what stops it is the
  // missing advert and not a short countdown.
  Run(*ads, AdOverlay::kRewardSeconds);
  advert.reset();
  EXPECT_TRUE(ads->Overlay().IsOpen()) << "the advert on screen belongs to the platform";
  ads->Overlay().PressClose();
  ads->Pump();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(ads->History().back(), "closed\trewarded\tunit-r");
}

TEST_F(LocalAdvertsTest, ALoadOfAnAdvertAlreadyDestroyedIsDropped) {
  auto ads = Make();
  // The advert is a temporary that is gone at the end of this statement, before its load is due.
  // The platform must not keep it alive for the sake of the load.
  ads->CreateInterstitialAd("unit-a")->LoadAd({});
  LoadNow(*ads, now);
  EXPECT_TRUE(ads->History().empty());
}

TEST_F(LocalAdvertsTest, FaultsMakeLoadsFailAndTheGameCanAskAgain) {
  struct Case {
    const char* name;
    LocalAdverts::Options options;
    std::string unit;
    std::vector<bool> loads;  // whether each of three loads in turn succeeds
    std::string why;
  };
  // With failLoads at 2 the first two loads fail and the third succeeds. The other faults last, so
  // asking again does not help there.
  const Case cases[] = {
      {"no fill", {.fill = LocalAdverts::Fill::NoFill}, "u", {false, false, false}, "no fill"},
      {"offline", {.fill = LocalAdverts::Fill::Offline}, "u", {false, false, false}, "network error"},
      {"two failed loads", {.failLoads = 2}, "u", {false, false, true}, "internal error"},
      {"no unit", {}, "", {false, false, false}, "invalid request: no advert unit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ads = Make(c.options);
    auto advert = ads->CreateRewardedAd(c.unit);
    for (bool expected : c.loads) {
      advert->LoadAd({});
      LoadNow(*ads, now);
      EXPECT_EQ(advert->IsLoaded(), expected);
    }
    // The first line belongs to the first load, which fails in every case, and its last field
    // gives the reason.
    EXPECT_EQ(ads->History().front(), "failed\trewarded\t" + c.unit + "\t" + c.why);
    advert->Show();
    // Show opens the overlay only if the last of the three loads succeeded.
    EXPECT_EQ(ads->Overlay().IsOpen(), c.loads.back());
  }
}

TEST_F(LocalAdvertsTest, ASecondAdvertWaitsLoadedWhileOneIsOnScreen) {
  auto ads = Make();
  auto first = ads->CreateInterstitialAd("a");
  auto second = ads->CreateRewardedAd("b");
  first->LoadAd({});
  second->LoadAd({});
  LoadNow(*ads, now);
  first->Show();
  // A Show that comes while another advert is open is ignored and does not use up the loaded
  // advert.
  second->Show();
  EXPECT_EQ(ads->Overlay().Kind(), AdvertKind::Interstitial);
  EXPECT_TRUE(second->IsLoaded());
}

TEST_F(LocalAdvertsTest, AutoCloseEndsEachAdvertAsSoonAsItMayAndStillPaysTheReward) {
  auto ads = Make({.autoClose = true});
  auto interstitial = ads->CreateInterstitialAd("a");
  auto rewarded = ads->CreateRewardedAd("b");
  int rewards = 0;
  rewarded->AddUserEarnedRewardHandler([&](RewardedAd&, const Reward&) { ++rewards; });
  interstitial->LoadAd({});
  rewarded->LoadAd({});
  LoadNow(*ads, now);

  interstitial->Show();
  Run(*ads, AdOverlay::kInterstitialCloseSeconds - kStep);
  EXPECT_TRUE(ads->Overlay().IsOpen());
  Run(*ads, kStep);
  EXPECT_FALSE(ads->Overlay().IsOpen());

  rewarded->Show();
  // The last frame of this run ends the countdown and closes the overlay, so one more Pump is
  // needed to give the handler its later frame.
  Run(*ads, AdOverlay::kRewardSeconds);
  EXPECT_FALSE(ads->Overlay().IsOpen());
  ads->Pump();
  EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdvertsTest, TheMusicIsDuckedWhileAnAdvertIsOnScreen) {
  AudioMixer mixer;
  auto ads = Make();
  ads->DuckIn(mixer);
  mixer.Expose("musicVolume", LocalAdverts::kMusicGroup, 0.0f);
  // Measured before the advert opens, so that the ducked and the restored gain are compared with
  // the mixer's own value. Ducking must bring the music below a fifth of it and leave the other
  // group alone.
  const float full = mixer.GroupGain(LocalAdverts::kMusicGroup);
  auto advert = ads->CreateInterstitialAd("a");
  advert->LoadAd({});
  LoadNow(*ads, now);
  advert->Show();
  EXPECT_LT(mixer.GroupGain(LocalAdverts::kMusicGroup), full * 0.2f);
  EXPECT_FLOAT_EQ(mixer.GroupGain("Effects"), 1.0f);
  Run(*ads, AdOverlay::kInterstitialCloseSeconds);
  ads->Overlay().PressClose();
  EXPECT_FLOAT_EQ(mixer.GroupGain(LocalAdverts::kMusicGroup), full);
}

TEST_F(LocalAdvertsTest, OptionsComeFromTheSettings) {
  Settings settings;
  EXPECT_EQ(LocalAdverts::OptionsFromSettings(settings).fill, LocalAdverts::Fill::Fill);
  settings.Set("ads.fill", "nofill");
  settings.Set("fail.adload", "3");
  settings.Set("latency", "0.25");
  settings.Set("ads.autoClose", "true");
  LocalAdverts::Options o = LocalAdverts::OptionsFromSettings(settings);
  EXPECT_EQ(o.fill, LocalAdverts::Fill::NoFill);
  EXPECT_EQ(o.failLoads, 3);
  EXPECT_DOUBLE_EQ(o.latencySeconds, 0.25);
  EXPECT_TRUE(o.autoClose);
  // The fill setting still says "nofill" here, so the result shows that being offline goes before
  // it.
  settings.Set("offline", "true");
  EXPECT_EQ(LocalAdverts::OptionsFromSettings(settings).fill, LocalAdverts::Fill::Offline)
      << "no network: no adverts either";
  // Has to be switched off again, or it would hide how the unknown value is treated.
  settings.Set("offline", "false");
  settings.Set("ads.fill", "sometimes");
  EXPECT_EQ(LocalAdverts::OptionsFromSettings(settings).fill, LocalAdverts::Fill::Fill)
      << "an unknown value is ignored";
}

}  // namespace
}  // namespace gelbound
