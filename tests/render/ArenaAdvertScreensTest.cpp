#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/sdk/adverts/LocalAdverts.h"
#include "profile/PrefKeys.h"
#include "render/RunScreensFixture.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/adverts/RewAdButton.h"

namespace gelbound {
namespace {

// The arena's death drawn headless at 1280 x 720 on the local advertising
// platform: the death panel with its advert buttons, and the interstitial
// over the arena.
class ArenaAdvertScreensTest : public testing::RunScreensFixture {
 protected:
  void DieInArena(LocalAdverts::Options options) {
    adverts = std::make_unique<LocalAdverts>(options);
    adverts->AttachTo(engine);
    Load(BuildGameScene, "Game");
    Frames(60 * 4);  // the first wave has come, the adverts have loaded
    engine.ActiveScene()->FindObjectOfType<MovePlayer>()->Health = 0;
    Frames(2);
  }
  std::string DeathText(const std::string& path) const {
    return engine.ActiveScene()->Find("Canvas/DeahtPanel/Panel/" + path)->GetComponent<Text>()->text;
  }
  // How far the face of the button at `path` (just inside its top edge, clear of its caption)
  // is drawn from the colour of a ready advert button.
  int FromAccent(const std::string& path) const {
    const Rect r = Letterbox::Fit(1280, 720).ToOutput(
        engine.ActiveScene()->Find(path)->GetComponent<RectTransform>()->ScreenRect());
    const SDL_Color face = screen_.Pixel(int(r.x + r.width / 2), int(r.y + 8));
    const auto channel = [](Uint8 drawn, float wanted) {
      return std::abs(int(drawn) - int(std::lround(wanted * 255)));
    };
    return channel(face.r, menu_colors::Accent.r) + channel(face.g, menu_colors::Accent.g) +
           channel(face.b, menu_colors::Accent.b);
  }

  std::unique_ptr<LocalAdverts> adverts;
};

TEST_F(ArenaAdvertScreensTest, TheDeathPanelShowsBothAdvertButtonsReady) {
  pref::NoAds.Set(prefs, 1);  // nothing over the panel
  DieInArena({});
  EXPECT_GE(Check("Canvas/DeahtPanel", "death-adverts"), 6)
      << "the title, the statistics, continue, the crystals advert, restart, leave";
  EXPECT_EQ(DeathText("Continue/text"), "Continue (watch an advert)");
  EXPECT_EQ(DeathText("WatchAdvert/text"), "Watch an advert: +100 crystals");
  for (const char* button : {"Continue", "WatchAdvert"}) {
    EXPECT_LT(FromAccent("Canvas/DeahtPanel/Panel/" + std::string(button)), 12) << button << " in the advert's colour";
  }
}

TEST_F(ArenaAdvertScreensTest, WithoutAdvertsTheDeathPanelsAdvertButtonsAreGreyed) {
  DieInArena({.fill = LocalAdverts::Fill::NoFill});
  EXPECT_GE(Check("Canvas/DeahtPanel", "death-no-adverts"), 6);
  for (const char* button : {"Continue", "WatchAdvert"}) {
    EXPECT_EQ(DeathText(std::string(button) + "/text"), RewAdButton::kNoAdvertText);
    EXPECT_GT(FromAccent("Canvas/DeahtPanel/Panel/" + std::string(button)), 40)
        << button << " looks unlike a ready one";
  }
}

// The interstitial of a death: its card, countdown and close button drawn
// over the arena and its death panel.
TEST_F(ArenaAdvertScreensTest, TheInterstitialIsDrawnOverTheArena) {
  DieInArena({});
  ASSERT_TRUE(adverts->Overlay().IsOpen());
  EXPECT_GE(Check("AdvertOverlay/AdvertPanel", "interstitial"), 5) << "status, title, line, close, the picture's back";
  const Rect picture = Letterbox::Fit(1280, 720).ToOutput(engine.ActiveScene()
                                                              ->Find("AdvertOverlay/AdvertPanel/Card/Picture")
                                                              ->GetComponent<RectTransform>()
                                                              ->ScreenRect());
  EXPECT_GT(screen_.Marks(picture), picture.width * picture.height / 10) << "the house advert's picture";
  EXPECT_TRUE(Shown(engine.ActiveScene()->Find("Canvas/DeahtPanel"))) << "the death panel waits beneath";
}

}  // namespace
}  // namespace gelbound
