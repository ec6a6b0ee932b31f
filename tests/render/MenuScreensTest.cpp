#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "lobby/MenuFixture.h"
#include "platform/sdk/LocalAdverts.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/SceneRenderer.h"
#include "services/GPGSIds.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The menu's screens drawn headless, each checked against its own widget
// tree: every shown plain panel's colour fills a good part of its rect, and
// every shown text leaves glyphs in its rect.
class MenuScreensTest : public testing::MenuFixture {
 protected:
  ~MenuScreensTest() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  void Draw() {
    if (!surface_) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      frame_ = std::make_unique<SceneRenderer>(renderer_);
    }
    frame_->Draw(*engine.ActiveScene(), kWidth, kHeight);
  }

  SDL_Color Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255};
  }

  // Share of the rect's pixels within `tolerance` of `colour`.
  double Share(const Rect& r, Color colour, int tolerance) const {
    long hits = 0;
    long all = 0;
    for (int y = int(r.y) + 2; y < int(r.y + r.height) - 2; ++y) {
      for (int x = int(r.x) + 2; x < int(r.x + r.width) - 2; ++x) {
        const SDL_Color p = Pixel(x, y);
        const auto near = [&](Uint8 a, float b) { return std::abs(int(a) - int(std::lround(b * 255))) <= tolerance; };
        hits += near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
        ++all;
      }
    }
    return all ? double(hits) / all : 0.0;
  }

  // Pixels of the rect that differ from its most common colour: glyphs.
  long Marks(const Rect& r) const {
    const SDL_Color ground = Pixel(int(r.x) + 1, int(r.y) + 1);
    long marks = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        const SDL_Color p = Pixel(x, y);
        marks += std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 60;
      }
    }
    return marks;
  }

  static bool InsideScreen(const Rect& r) {
    return r.width > 4 && r.height > 4 && r.x >= 0 && r.y >= 0 && r.x + r.width <= kWidth && r.y + r.height <= kHeight;
  }
  static bool InScrolledGrid(const GameObject& o) {
    for (const Transform* p = o.transform.parent(); p; p = p->parent()) {
      if (p->gameObject()->GetComponent<GridLayoutGroup>()) return true;
    }
    return false;
  }

  // Checks every shown widget under `rootPath` (drawn on top of whatever is
  // behind it); returns how many were checked.
  int CheckScreen(const std::string& rootPath) {
    Draw();
    GameObject* root = engine.ActiveScene()->Find(rootPath);
    EXPECT_NE(root, nullptr) << rootPath << " is not shown";
    if (!root) return 0;
    const Letterbox box = Letterbox::Fit(kWidth, kHeight);
    int checked = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      const auto* rect = o.GetComponent<RectTransform>();
      if (rect && !InScrolledGrid(o)) {
        const Rect r = box.ToOutput(rect->ScreenRect());
        const auto* image = o.GetComponent<Image>();
        // A slider's picture colours only its filled part.
        const bool plainPanel = image && image->sprite.empty() && image->color.a >= 0.99f && !o.GetComponent<Slider>();
        if (plainPanel && InsideScreen(r) && o.transform.childCount() == 0) {
          EXPECT_GT(Share(r, image->color, 6), 0.5) << o.Path() << ": its colour is not drawn in its rect";
          ++checked;
        }
        const auto* text = o.GetComponent<Text>();
        if (text && !text->text.empty() && text->text != " " && InsideScreen(r)) {
          EXPECT_GT(Marks(r), 10) << o.Path() << ": \"" << text->text << "\" left no glyphs";
          ++checked;
        }
      }
      for (Transform* child : o.transform.children()) visit(*child->gameObject());
    };
    visit(*root);
    return checked;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> frame_;
};

TEST_F(MenuScreensTest, TheLobbyMarketAndSettingsAreDrawnAsTheirWidgetsSay) {
  OpenMenu();
  Step();
  EXPECT_GT(CheckScreen("Canvas/Lobby"), 20);
  ASSERT_TRUE(Tap("OpenMarket"));
  EXPECT_GT(CheckScreen("Canvas/Market"), 3);
  ASSERT_TRUE(Tap("Back"));
  ASSERT_TRUE(Tap("OpenSettings"));
  EXPECT_GT(CheckScreen("Canvas/Settings"), 2);
}

TEST_F(MenuScreensTest, AFirstStartShowsTheRegistrationWindowAsItsWidgetsSay) {
  const std::string cloud = testing::FreshFolder("screens-cloud");
  LocalGameServices::Options options;
  options.cloudDir = cloud;
  LocalGameServices services(options);
  services.SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
  services.AttachTo(engine);
  OpenMenu(false);
  Frames(20);
  ASSERT_TRUE(Tap("ButtonCloseAccess")) << "the first sign-in's notice comes first";
  EXPECT_GE(CheckScreen("Canvas/PunelRegistration"), 3);
  std::filesystem::remove_all(cloud);
}

TEST_F(MenuScreensTest, TheClassInventoryAndShopScreensAreDrawnAsTheirWidgetsSay) {
  OpenMenu();
  Step();
  // A few pieces and stacks to show, as a dungeon run hands them over.
  engine.Prefs().SetString("AddNewEquipments", "#0004c1est01:12w;#0013c2est03:4w;#0021c1est05:15w;");
  engine.Prefs().SetString("AddNewResourses", "#0009c5e;#0002c3e;");
  Step();
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  EXPECT_GT(CheckScreen("Canvas/ClassScreen"), 5);
  ASSERT_TRUE(Tap("ButtonInventory"));
  EXPECT_GT(CheckScreen("Canvas/InventoryScreen"), 5);
  ASSERT_TRUE(Tap("ButtonShop"));
  EXPECT_GT(CheckScreen("Canvas/ShopScreen"), 5);
}

// Both adverts over the market, and the question before a reward is lost:
// the card's texts, the countdown and the buttons are drawn, and so is the
// house advert's picture (more than the flat colour behind it).
TEST_F(MenuScreensTest, TheAdvertOverlaysAreDrawnAsTheirWidgetsSay) {
  LocalAdverts adverts(LocalAdverts::Options{});
  adverts.AttachTo(engine);
  OpenMenu();
  Frames(40);
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("WatchAdvert"));
  Frames(1);
  const auto pictureDrawn = [&] {
    const Rect r = Letterbox::Fit(kWidth, kHeight)
                       .ToOutput(engine.ActiveScene()->Find("AdvertOverlay/AdvertPanel/Card/Picture")
                                     ->GetComponent<RectTransform>()
                                     ->ScreenRect());
    return Marks(r) > r.width * r.height / 10;
  };
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel"), 5) << "status, title, line, close, the picture's back";
  EXPECT_TRUE(pictureDrawn());

  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  Frames(1);
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel/Card/AdvertConfirm"), 3) << "the question and its two answers";
  ASSERT_TRUE(Tap("ButtonLoseReward"));

  auto interstitial = adverts.CreateInterstitialAd("unit");
  interstitial->LoadAd({});
  Frames(40);
  interstitial->Show();
  Frames(1);
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel"), 5);
  EXPECT_TRUE(pictureDrawn());
}

}  // namespace
}  // namespace gelbound
