/*
 * Drives interstitial and rewarded adverts through a scene on a local platform, from load to
 * close, and checks what the game gets out of them. Open builds the scene and runs one frame; the
 * tests then step time with Frames and press buttons by name. A reward takes two steps: the advert
 * runs long enough, and once it is closed the game acts on it. The last two tests load scenes of
 * their own instead of calling Open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/ui/Button.h"
#include "profile/PrefKeys.h"
#include "scenes/overlays/AdOverlayPanel.h"
#include "scenes/overlays/AdOverlayView.h"
#include "scenes/services/Advertising.h"
#include "services/adverts/AdInitialize.h"
#include "services/adverts/AdUnitIds.h"
#include "services/adverts/InterAd.h"
#include "services/adverts/RewAd.h"
#include "services/adverts/RewAdButton.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

// Stands in for the arena's player: counts the continues it is given.
class StandInPlayer : public ComponentOf<StandInPlayer> {
 public:
  void ContinuePlayOnAds() { ++continues; }
  int continues = 0;
};

// At sixty frames a second the half second is 30 frames and the five seconds are 300, so both
// constants leave 10 frames to spare.
constexpr int kFramesToLoad = 40;     // the load's half second, and some
constexpr int kFramesToReward = 310;  // the rewarded advert's five seconds, and some

// A run scene of the adverts and the advert overlay, with a stand-in player
// tagged "Player", on the local platform with the options each test gives.
class AdvertsTest : public testing::EngineFixture {
 protected:
  // Die stops the game's time, and a static outlives the fixture: left at 0 it would carry over
  // into the next test.
  ~AdvertsTest() override { Time::timeScale = 1.0f; }

  // The platform is attached and the operations are registered before the scene loads, so both are
  // there when its components start. With withPlayerOperation false the player still exists, but
  // ContinuePlayOnAds cannot be called on it by name.
  void Open(LocalAdverts::Options options = {}, bool withPlayerOperation = true) {
    adverts = std::make_unique<LocalAdverts>(options);
    adverts->AttachTo(engine);
    OperationRegistry& registry = engine.Operations();
    InterAd::RegisterOperations(registry);
    RewAd::RegisterOperations(registry);
    AdOverlayView::RegisterOperations(registry);
    if (withPlayerOperation) {
      registry.Class<StandInPlayer>("MovePlayer").Op("ContinuePlayOnAds", &StandInPlayer::ContinuePlayOnAds);
    }
    engine.RegisterScene("menu", [](Scene& scene) { scene.CreateObject("MenuMarker"); });
    Scene& scene = Load([](Scene& s) {
      GameObject* player = s.CreateObject("Player");
      player->tag = "Player";
      player->AddComponent<StandInPlayer>();
      GameObject* ads = BuildAdverts(s, true);
      GameObject* canvas = s.CreateObject("Canvas");
      AddRewardedAdButton(s, canvas, "ContinueByAdvert", {0, 0, 300, 60}, "Continue", *ads->GetComponent<RewAd>(),
                          RewAd::kContinueReward);
      BuildAdOverlay(s);
    });
    // The scene owns these objects, so the pointers hold only while it is loaded; after the change
    // to the menu they must not be used.
    player = scene.FindObjectOfType<StandInPlayer>(true);
    interAd = scene.FindObjectOfType<InterAd>(true);
    rewAd = scene.FindObjectOfType<RewAd>(true);
    Frames(1);
  }
  Button* ButtonNamed(const std::string& name) const {
    for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>(true)) {
      if (b->gameObject()->name == name) return b;
    }
    return nullptr;
  }
  // False has two causes: no button of that name, or a press the button refused, as when it is not
  // interactable.
  bool Tap(const std::string& name) {
    Button* button = ButtonNamed(name);
    return button && button->Press();
  }
  std::string ContinueCaption() const {
    return engine.ActiveScene()->Find("Canvas/ContinueByAdvert/text")->GetComponent<Text>()->text;
  }
  bool OverlayShown() const { return engine.ActiveScene()->Find("AdvertOverlay/AdvertPanel") != nullptr; }
  // The death as the arena takes it: the game stands still, the player is hidden.
  void Die() {
    // Adverts have to run on all the same: tests count frames through their countdowns after Die,
    // with the game's time at zero.
    Time::timeScale = 0.0f;
    player->gameObject()->SetActive(false);
  }

  std::unique_ptr<LocalAdverts> adverts;
  StandInPlayer* player = nullptr;
  InterAd* interAd = nullptr;
  RewAd* rewAd = nullptr;
};

TEST_F(AdvertsTest, TheInterstitialShownBeforeItLoadedDoesNothingAndIsNotLoadedAgainAfterShowing) {
  Open();
  interAd->ShowAd();
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(adverts->History().empty()) << "nothing shown, nothing loaded yet";

  Frames(kFramesToLoad);
  ASSERT_TRUE(interAd->IsAdLoaded());
  Die();
  interAd->ShowAd();
  Frames(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_FALSE(ButtonNamed("ButtonCloseAdvert")->interactable) << "an interstitial closes after its countdown";
  // A little over three seconds, which outlasts the countdown that kept the button from being
  // pressed.
  Frames(190);
  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Time::timeScale, 0.0f) << "the platform leaves the game's time alone";

  // Two seconds, four times a load's length, so a second load would have finished by now had
  // showing started one.
  Frames(kFramesToLoad * 3);
  EXPECT_FALSE(interAd->IsAdLoaded()) << "one advert per load of the scene";
  interAd->ShowAd();
  Frames(1);
  EXPECT_FALSE(OverlayShown());
}

// ShowAd may change ID only when an advert is really there. ID starts as kCrystalsReward; the
// first call comes too early and leaves it, the second shows the advert and sets kContinueReward,
// and the third finds the advert used up.
TEST_F(AdvertsTest, ARewardedAdvertThatHadNotLoadedKeepsThePreviousId) {
  Open();
  rewAd->ShowAd(RewAd::kContinueReward);
  EXPECT_EQ(rewAd->ID, RewAd::kCrystalsReward);
  Frames(kFramesToLoad);
  rewAd->ShowAd(RewAd::kContinueReward);
  EXPECT_EQ(rewAd->ID, RewAd::kContinueReward);
  rewAd->ShowAd(RewAd::kCrystalsReward);
  EXPECT_EQ(rewAd->ID, RewAd::kContinueReward) << "shown already: the advert is no longer loaded";
}

// The amount is kept in two places that have to agree, the Crystals preference and the third field
// of the DATA head. Both go from 250 to 350, while the other fields and the body after the slash
// stay as they were.
TEST_F(AdvertsTest, TheCrystalsRewardAddsExactlyOneHundredIntoTheStoredProfileAndReturnsToTheMenu) {
  prefs.SetInt("Crystals", 250);
  prefs.SetString("DATA", "0%000000%250%Tester/body");
  Open();
  Frames(kFramesToLoad);
  rewAd->ShowAd(RewAd::kCrystalsReward);
  Frames(kFramesToReward);
  EXPECT_EQ(prefs.GetInt("Crystals", 0), 250) << "paid once the advert is closed";
  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  Frames(1);
  EXPECT_EQ(prefs.GetInt("Crystals", 0), 350);
  EXPECT_EQ(prefs.GetString("DATA", ""), "0%000000%350%Tester/body") << "the menu's start loads this head";
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
}

TEST_F(AdvertsTest, ContinuingByAdvertShowsThePlayerAgainAndContinuesIt) {
  Open();
  Frames(kFramesToLoad);
  EXPECT_EQ(ContinueCaption(), "Continue");
  Die();
  ASSERT_TRUE(Tap("ContinueByAdvert"));
  Frames(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(ContinueCaption(), RewAdButton::kNoAdvertText) << "the advert has shown";
  Frames(kFramesToReward);
  EXPECT_EQ(player->continues, 0) << "the run goes on only once the advert is gone";
  ASSERT_TRUE(Tap("ButtonCloseAdvert")) << "after the reward it closes at once";
  // The overlay is closed within the tap itself; the player is checked only after one more frame.
  EXPECT_FALSE(adverts->Overlay().IsOpen());
  Frames(1);
  EXPECT_TRUE(player->gameObject()->activeSelf());
  EXPECT_EQ(player->continues, 1);
  EXPECT_EQ(engine.ActiveScene()->name(), "test");
}

TEST_F(AdvertsTest, ClosingTheRewardedAdvertEarlyPaysNothing) {
  Open();
  Frames(kFramesToLoad);
  Die();
  rewAd->ShowAd(RewAd::kContinueReward);
  // One second in, far short of five, closing asks for confirmation first. Another second of
  // watching still earns nothing, and the long wait after the confirmed close shows that no reward
  // arrives late.
  Frames(60);
  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  Frames(1);
  EXPECT_NE(engine.ActiveScene()->Find("AdvertOverlay/AdvertPanel/Card/AdvertConfirm"), nullptr);
  ASSERT_TRUE(Tap("ButtonKeepWatching"));
  Frames(60);
  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  ASSERT_TRUE(Tap("ButtonLoseReward"));
  Frames(kFramesToReward);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(player->continues, 0);
  EXPECT_FALSE(player->gameObject()->activeSelf());
}

TEST_F(AdvertsTest, WithoutAPlayerOperationTheRewardOnlyLogs) {
  // With autoClose no tap is needed. The last history entry proves that the platform did give the
  // reward, so the player stays hidden only for want of the operation.
  Open({.autoClose = true}, false);
  Frames(kFramesToLoad);
  Die();
  rewAd->ShowAd(RewAd::kContinueReward);
  Frames(kFramesToReward);
  EXPECT_EQ(adverts->History().back(), "rewarded\trewarded\t" + rewAd->RewardedUnitId);
  EXPECT_FALSE(player->gameObject()->activeSelf());
  EXPECT_EQ(player->continues, 0);
}

// No fill, no network, and both of the scene's loads failing.
class AdvertFaultTest : public AdvertsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // Any other name falls through to failLoads, which the FailedLoads case relies on. Two failures
  // are one each for the interstitial and the rewarded load.
  static LocalAdverts::Options Fault(const std::string& name) {
    if (name == "NoFill") return {.fill = LocalAdverts::Fill::NoFill};
    if (name == "Offline") return {.fill = LocalAdverts::Fill::Offline};
    return {.failLoads = 2};
  }
};

TEST_P(AdvertFaultTest, WhenNoAdvertLoadsTheButtonsSayNoneIsReadyAndNothingShows) {
  Open(Fault(GetParam()));
  Frames(kFramesToLoad * 2);
  EXPECT_EQ(ContinueCaption(), RewAdButton::kNoAdvertText);
  EXPECT_FALSE(ButtonNamed("ContinueByAdvert")->interactable);
  EXPECT_FALSE(Tap("ContinueByAdvert"));
  interAd->ShowAd();
  rewAd->ShowAd(RewAd::kContinueReward);
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(rewAd->ID, RewAd::kCrystalsReward);
}

// The parameter doubles as the test's name, so GoogleTest needs the values to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, AdvertFaultTest, ::testing::Values("NoFill", "Offline", "FailedLoads"),
                         [](const auto& info) { return info.param; });

TEST_F(AdvertsTest, WithoutAnAdvertisingPlatformTheComponentsDoNothing) {
  Scene& scene = Load([](Scene& s) {
    s.CreateObject("Init")->AddComponent<AdInitialize>();
    GameObject* ads = BuildAdverts(s, true);
    AddRewardedAdButton(s, s.CreateObject("Canvas"), "WatchAdvert", {0, 0, 300, 60}, "Watch",
                        *ads->GetComponent<RewAd>(), RewAd::kCrystalsReward);
    BuildAdOverlay(s);
  });
  Frames(kFramesToLoad);
  scene.FindObjectOfType<InterAd>(true)->ShowAd();
  scene.FindObjectOfType<RewAd>(true)->ShowAd(RewAd::kCrystalsReward);
  Frames(1);
  EXPECT_EQ(scene.Find("AdvertOverlay/AdvertPanel"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/WatchAdvert/text")->GetComponent<Text>()->text, RewAdButton::kNoAdvertText);
}

TEST_F(AdvertsTest, AdInitializeStartsThePlatformAndTheUnitsComeFromTheSettings) {
  // Set before the scene is built, so that the components find it when they start; the rewarded id
  // is left unset and keeps its default.
  engine.GetSettings().Set("ads.interstitialUnitId", "inter-7");
  adverts = std::make_unique<LocalAdverts>(LocalAdverts::Options{});
  adverts->AttachTo(engine);
  Scene& scene = Load([](Scene& s) {
    s.CreateObject("Init")->AddComponent<AdInitialize>();
    BuildAdverts(s, true);
  });
  Frames(kFramesToLoad);
  EXPECT_EQ(scene.FindObjectOfType<InterAd>(true)->interstitialUnitId, "inter-7");
  EXPECT_EQ(scene.FindObjectOfType<RewAd>(true)->RewardedUnitId, AdUnitIds::kDefaultRewarded);
  // Initialization and one load per unit make three. The scene of Open has no AdInitialize, which
  // is why a history can still be empty there after the first frames.
  ASSERT_EQ(adverts->History().size(), 3u);
  EXPECT_EQ(adverts->History()[0], "initialized");
  EXPECT_EQ(adverts->History()[1], "loaded\tinterstitial\tinter-7");
}

}  // namespace
}  // namespace gelbound
