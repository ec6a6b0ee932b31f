/*
 * Builds small scenes by hand, draws them headless with the software renderer and judges the
 * result by the pixels read back. A test loads a scene through a builder, opens a surface, makes a
 * SceneRenderer on that surface's renderer, draws, then samples with Share or Pixel. Share takes
 * rects in the 1280 x 720 reference layout and maps them through the letterbox, while Pixel takes
 * raw surface pixels. Other tests skip the pixels and ask the text cache, the art store, the limit
 * note or the screenshot writer directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/UiRenderer.h"
#include "render/art/PictureBook.h"

namespace gelbound {
namespace {

// Far enough apart that Is(), which allows 2 steps of 255 per channel, cannot take one for
// another.
constexpr Color kPanel = Color::Rgb(40, 60, 120);
constexpr Color kButton = Color::Rgb(200, 80, 40);
constexpr Color kFill = Color::Rgb(30, 200, 90);

// All in layout units from the screen's top left. The other three lie inside the panel, x 100 to
// 700 and y 100 to 500, and do not overlap one another, so each can be sampled alone.
constexpr Rect kPanelRect{100, 100, 600, 400};
constexpr Rect kButtonRect{150, 380, 200, 80};
constexpr Rect kTextRect{150, 150, 500, 100};
constexpr Rect kSliderRect{150, 300, 400, 30};

// A panel holding a text, a button and a half-full bar.
void BuildMenu(Scene& scene) {
  GameObject* panel = testing::Widget(scene, "Panel", kPanelRect);
  panel->AddComponent<Image>()->color = kPanel;
  // Widget() places a child from its parent's top left, so the panel's corner is taken off: 150 -
  // 100 gives 50 on both axes.
  const Rect inPanel{kTextRect.x - kPanelRect.x, kTextRect.y - kPanelRect.y, kTextRect.width, kTextRect.height};
  GameObject* title = testing::Widget(scene, "Title", inPanel, panel);
  auto* text = title->AddComponent<Text>();
  // Two lines and two alphabets in one Text, which the cache test below counts as a single render.
  text->text = "Привет, Gelbound!\nLevel 3";
  text->fontSize = 36;
  GameObject* button = testing::Widget(scene, "Play", kButtonRect);
  button->AddComponent<Image>()->color = kButton;
  button->AddComponent<Button>();
  GameObject* bar = testing::Widget(scene, "Health", kSliderRect);
  bar->AddComponent<Image>()->color = kFill;
  // Half of the 400 wide bar is 200, so the fill runs from x 150 to 350.
  bar->AddComponent<Slider>()->SetValueWithoutNotify(0.5f);
}

class SceneRendererTest : public testing::RenderFixture {};
using testing::Widget;

TEST_F(SceneRendererTest, EachWidgetShowsInItsRectAtAnyWindowShape) {
  Scene& scene = Load(BuildMenu);
  // The layout's own shape, then a window too tall for it (bars above and below), then one too
  // wide (bars left and right).
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{900, 900}, std::pair{1600, 600}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    OpenSurface(w, h);
    // Lives for one pass only, so it is gone before the next OpenSurface destroys the renderer it
    // draws with.
    SceneRenderer frame(renderer);
    frame.Draw(scene, w, h);
    // x 560 to 680, y 380 to 480: right of the button, which ends at 350, and below the bar, which
    // ends at 330.
    EXPECT_GT(Share({560, 380, 120, 100}, Is(kPanel)), 0.95) << "the panel, beside the button";
    EXPECT_GT(Share(kButtonRect, Is(kButton)), 0.95);
    const Rect filled{kSliderRect.x, kSliderRect.y, kSliderRect.width / 2, kSliderRect.height};
    // Starts 2 units past the fill's edge, at 352, so that rounding at other scales cannot bring a
    // filled pixel into a share that must be exactly 0.
    const Rect empty{kSliderRect.x + kSliderRect.width / 2 + 2, kSliderRect.y, kSliderRect.width / 2 - 2,
                     kSliderRect.height};
    EXPECT_GT(Share(filled, Is(kFill)), 0.9);
    EXPECT_EQ(Share(empty, Is(kFill)), 0.0);
    // The panel's brightest channel is 120, so only glyphs pass 200. The upper bound catches a
    // solid block drawn in place of letters.
    const double inked = Share(kTextRect, [](SDL_Color p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(inked, 0.02) << "the text drew white glyphs";
    EXPECT_LT(inked, 0.5);
    // The letterbox bars stay background; the layout never spills into them.
    const Letterbox box = Letterbox::Fit(static_cast<float>(w), static_cast<float>(h));
    // True only for 1600 x 600: the scale is 600 / 720, the layout is about 1067 wide and each bar
    // about 266, so the pixel read is x 265. The other shapes have no side bars to read.
    if (box.offset.x >= 2) {
      EXPECT_FALSE(Is(kPanel)(Pixel(static_cast<int>(box.offset.x) - 1, h / 2)));
    }
  }
}

TEST_F(SceneRendererTest, UnchangedTextIsNotRenderedAgain) {
  Scene& scene = Load(BuildMenu);
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  const long first = frame.Texts().RenderCount();
  EXPECT_EQ(first, 1);
  for (int i = 0; i < 5; ++i) frame.Draw(scene);
  EXPECT_EQ(frame.Texts().RenderCount(), first);
  Text* text = scene.Find("Panel/Title")->GetComponent<Text>();
  text->color = Color::Rgb(255, 0, 0);
  frame.Draw(scene);
  EXPECT_EQ(frame.Texts().RenderCount(), first) << "a colour change is a tint, not a new texture";
  // A new string needs a new texture, so the count goes up by exactly one.
  text->text = "Level 4";
  frame.Draw(scene);
  EXPECT_EQ(frame.Texts().RenderCount(), first + 1);
  // Texts nobody draws any more are let go.
  for (long i = 0; i <= TextCache::kFramesKept + 1; ++i) frame.Draw(scene);
  // The loop draws kFramesKept + 2 frames, enough for the old string's texture to expire; only
  // "Level 4", drawn in each of them, stays.
  EXPECT_EQ(frame.Texts().CachedCount(), 1u);
}

TEST_F(SceneRendererTest, ControlsWithoutAnImageGetTheirOwnLooks) {
  Scene& scene = Load([](Scene& s) {
    GameObject* list = Widget(s, "Joystick kind", {100, 100, 300, 60});
    list->AddComponent<Dropdown>()->options = {{"Fixed", ""}, {"Floating", ""}, {"Dynamic", ""}};
    // Set directly, with no tap, so the rows are drawn on the first frame.
    list->GetComponent<Dropdown>()->expanded = true;
    GameObject* name = Widget(s, "Nickname", {600, 100, 400, 60});
    name->AddComponent<InputField>()->placeholder = "Enter a nickname";
    Widget(s, "Bare button", {600, 400, 200, 80})->AddComponent<Button>()->interactable = false;
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  const auto light = [](SDL_Color p) { return p.r > 180 && p.g > 180 && p.b > 170; };
  EXPECT_GT(Share({110, 110, 280, 40}, light), 0.5) << "the choice list's box";
  EXPECT_GT(Share({110, 170, 280, 170}, light), 0.4) << "its open rows below it";
  EXPECT_GT(Share({610, 110, 380, 40}, light), 0.5) << "the input's box";
  // Counts whatever differs from the background, so the test holds for any other shade a disabled
  // button is given.
  EXPECT_GT(Share({610, 400, 180, 80}, [](SDL_Color p) { return p.r != 24 || p.g != 28 || p.b != 44; }), 0.9)
      << "the bare button's frame";
}

// A choice list's icon gives way to a caption that would not fit beside it,
// rather than the caption running under the arrow.
TEST_F(SceneRendererTest, AChoiceListsIconGivesWayToACaptionTooLongForIt) {
  // An id no picture has is drawn as a magenta checker, which makes the icon easy to find. Both
  // boxes are 260 x 90, so only the caption's length can decide.
  Scene& scene = Load([](Scene& s) {
    Widget(s, "Short", {100, 100, 260, 90})->AddComponent<Dropdown>()->options = {{"Fixed", "no/such/icon"}};
    Widget(s, "Long", {100, 300, 260, 90})->AddComponent<Dropdown>()->options = {{"Stationary stick", "no/such/icon"}};
  });
  OpenSurface(640, 360);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  const auto magenta = [](SDL_Color p) { return p.r > 240 && p.g < 20 && p.b > 240; };
  // Samples the left 100 units of each box. Share scales them to this half-size surface, so x 100
  // to 200 is read at pixels 50 to 100.
  EXPECT_GT(Share({100, 100, 100, 90}, magenta), 0.05) << "a short caption keeps its icon";
  EXPECT_EQ(Share({100, 300, 100, 90}, magenta), 0.0) << "a long one draws alone";
}

TEST_F(SceneRendererTest, TheMenuFocusScrollbarsLocksAndVeilsShowWhereTheySay) {
  // The ring and the thumb are the renderer's own colours, set nowhere in this scene; change them
  // there and these must follow.
  const Color ring = Color::Rgb(255, 236, 96);
  const Color thumb = Color::Rgb(255, 214, 90);
  const Color veil = Color::Rgb(0, 0, 0, 128);
  Scene& scene = Load([&](Scene& s) {
    Widget(s, "Play", kButtonRect)->AddComponent<Image>()->color = kButton;
    s.Find("Play")->AddComponent<Button>()->highlighted = true;
    GameObject* grid = Widget(s, "Bag", {700, 100, 240, 240});
    grid->AddComponent<GridLayoutGroup>()->columns = 2;
    // Twelve cells in two columns make six rows, more than the grid's 240 units show, so it has
    // something to scroll.
    for (int i = 0; i < 12; ++i) {
      GameObject* cell = s.CreateObject("Cell", grid);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Image>()->color = kPanel;
    }
    GameObject* locked = Widget(s, "Locked", {100, 100, 100, 100});
    locked->AddComponent<Image>()->color = kButton;
    locked->AddComponent<Button>()->interactable = false;
    // The picture has no Button of its own: its dimming has to come from the locked parent.
    Widget(s, "Picture", {10, 10, 80, 80}, locked)->AddComponent<Image>()->color = kFill;
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  // The strip just outside the button's top edge, y 375 to 380. Share drops a pixel at each side,
  // which leaves three rows to judge.
  const Rect above{kButtonRect.x, kButtonRect.y - 5, kButtonRect.width, 5};
  EXPECT_GT(Share(above, Is(ring)), 0.9) << "the highlighted button is framed";
  // The grid's right edge is 700 + 240 = 940, so the bar stands just outside it. Nothing has been
  // scrolled, so the thumb covers the top 30 units.
  EXPECT_GT(Share({944, 100, 10, 30}, Is(thumb)), 0.9) << "the bag's scrollbar, at the top";
  EXPECT_EQ(Share({110, 110, 80, 80}, Is(kFill)), 0.0) << "a picture on a locked button is dimmed";

  // A veil over the whole layout covers a phone's bars too.
  Widget(scene, "Veil", {0, 0, 1280, 720})->AddComponent<Image>()->color = veil;
  OpenSurface(1600, 600);
  // OpenSurface has replaced the renderer, so the new surface needs a SceneRenderer of its own.
  SceneRenderer wide(renderer);
  wide.Draw(scene);
  const SDL_Color bar = Pixel(5, 300);
  // Layout point (640, 708), below every widget but the veil, so it shows dimmed background just
  // as the bar at x 5 should.
  const SDL_Color inside = Pixel(800, 590);
  EXPECT_EQ(bar.r, inside.r) << "the bar is as dim as the layout's background";
  EXPECT_EQ(bar.g, inside.g);
}

TEST_F(SceneRendererTest, AFieldWithALimitSaysWhenTheLimitIsMet) {
  Scene& scene = Load([](Scene& s) {
    Widget(s, "Nick", {100, 100, 400, 60})->AddComponent<InputField>()->characterLimit = 20;
  });
  auto* field = scene.Find("Nick")->GetComponent<InputField>();
  EXPECT_EQ(UiRenderer::LimitNote(*field), "0/20");
  // Four bytes in UTF-8 but three characters.
  field->SetText("Åsa");
  EXPECT_EQ(UiRenderer::LimitNote(*field), "3/20") << "characters, not bytes";
  // 26 letters offered to a field of 20 leave it full, and the count gives way to words.
  field->SetText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(UiRenderer::LimitNote(*field), "at most 20");
  // Zero means no limit, so there is no note even though the field still holds text.
  field->characterLimit = 0;
  EXPECT_EQ(UiRenderer::LimitNote(*field), "");
}

TEST_F(SceneRendererTest, GridChildrenAreClippedToTheGrid) {
  Scene& scene = Load([](Scene& s) {
    GameObject* grid = Widget(s, "Grid", {100, 100, 240, 240});
    grid->AddComponent<GridLayoutGroup>()->columns = 2;
    // Eight cells in two columns make four rows. The cells get no Place(), as the grid lays them
    // out.
    for (int i = 0; i < 8; ++i) {
      GameObject* cell = s.CreateObject("Cell", grid);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Image>()->color = kButton;
    }
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  EXPECT_GT(Share({110, 110, 90, 90}, Is(kButton)), 0.9);
  // The grid ends at y 340; the sample starts 2 units lower to stay clear of its edge.
  EXPECT_EQ(Share({100, 342, 240, 300}, Is(kButton)), 0.0) << "rows beyond the grid's rect are hidden";
  scene.Find("Grid")->GetComponent<GridLayoutGroup>()->ScrollBy(200);
  frame.Draw(scene);
  // Checked again after scrolling, since the clip has to hold for the moved rows too.
  EXPECT_EQ(Share({100, 342, 240, 300}, Is(kButton)), 0.0);
  EXPECT_GT(Share({110, 110, 220, 220}, Is(kButton)), 0.5) << "later rows scrolled into view";
}

TEST_F(SceneRendererTest, WorldSpritesFollowTheCameraAndSortByLayerAndOrder) {
  Scene& scene = Load([](Scene& s) {
    GameObject* eye = s.CreateObject("Camera");
    // Half the visible height, so 10 units fill 720 pixels, 72 to a unit. With the camera at x 10,
    // world point (10, 0) falls on the centre pixel (640, 360).
    eye->AddComponent<Camera>()->orthographicSize = 5;
    eye->transform.localPosition = {10, 0, 0};
    const auto sprite = [&](const char* name, Vector2 at, Color tint, int layer, int order) {
      GameObject* o = s.CreateObject(name);
      o->transform.localPosition = at;
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = "floor/grass";
      r->color = tint;
      r->sortingLayer = layer;
      r->sortingOrder = order;
    };
    // Created top-first, so only sorting can put them in the right order.
    sprite("Top", {10, 0}, Color::Rgb(255, 0, 0), 1, 0);
    // Has the highest order but a lower layer than Top, so it would win if order were compared
    // before layer.
    sprite("Middle", {10, 0}, Color::Rgb(0, 0, 255), 0, 5);
    sprite("Bottom", {10, 0}, Color::Rgb(0, 255, 0), 0, 1);
    sprite("Right", {13, 2}, Color::Rgb(0, 0, 255), 0, 0);
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  const SDL_Color centre = Pixel(640, 360);
  // The tint multiplies the picture, so pure red leaves green and blue at exactly 0. The grass's
  // own shade is not fixed, hence only "more than 0" for red.
  EXPECT_GT(centre.r, 0);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(centre.b, 0);
  // 72 pixels per unit: (13, 2) is 3 right and 2 up of the camera.
  const SDL_Color right = Pixel(640 + 3 * 72, 360 - 2 * 72);
  EXPECT_GT(right.b, 0);
  EXPECT_EQ(right.r, 0);
}

// After the first screen the pictures are painted a slice of each frame:
// a slice with no time left still paints one, and the slices end with
// every picture made once.
TEST_F(SceneRendererTest, PicturesArePaintedASliceAtATimeUntilAllAreMade) {
  OpenSurface(64, 64);
  SceneRenderer frame(renderer);
  const std::size_t pictures = PictureBook::Shared().Ids().size();
  // With a single picture the first slice would finish the work and could not report that more is
  // left.
  ASSERT_GT(pictures, 1u);
  EXPECT_TRUE(frame.Art().PrepareSome(0.0));
  EXPECT_EQ(frame.Art().TextureCount(), 1u);
  std::size_t slices = 1;
  while (frame.Art().PrepareSome(0.0)) ++slices;
  // The last call paints a picture too but returns false, so the loop does not count it. With
  // three pictures the calls give true, true, false: two slices counted, plus one.
  EXPECT_EQ(slices + 1, pictures);
  EXPECT_EQ(frame.Art().TextureCount(), pictures);
  // Time to spare changes nothing once all are made: no picture is painted twice.
  EXPECT_FALSE(frame.Art().PrepareSome(1.0));
  EXPECT_EQ(frame.Art().TextureCount(), pictures);
}

TEST_F(SceneRendererTest, AnUnknownPictureDrawsAMagentaCheckerAndEveryKnownIdPaints) {
  Scene& scene = Load([](Scene& s) {
    Widget(s, "Typo", {0, 0, 200, 200})->AddComponent<Image>()->sprite = "equipment/99";
  });
  OpenSurface(1280, 720);
  SceneRenderer frame(renderer);
  frame.Draw(scene);
  // Only part of the checker's squares are magenta, so the share asked for is low.
  EXPECT_GT(Share({0, 0, 200, 200}, [](SDL_Color p) { return p.r > 240 && p.g < 20 && p.b > 240; }), 0.3);
  EXPECT_FALSE(frame.Art().Knows("equipment/99"));
  for (int id = 0; id < 24; ++id) EXPECT_TRUE(frame.Art().Knows("equipment/" + std::to_string(id)));
  for (int id = 0; id < 13; ++id) EXPECT_TRUE(frame.Art().Knows("resource/" + std::to_string(id)));
  frame.Art().PrepareAll();
  // The unknown id drawn above adds nothing to this count.
  EXPECT_EQ(frame.Art().TextureCount(), PictureBook::Shared().Ids().size());
  for (const std::string& id : PictureBook::Shared().Ids()) {
    const Picture* picture = PictureBook::Shared().Find(id);
    long opaque = 0;
    for (std::uint32_t argb : picture->argb) opaque += (argb >> 24) > 128 ? 1 : 0;
    // More than a twentieth of the pixels must be over half opaque: for a 64 x 64 picture, more
    // than 204 of 4096.
    EXPECT_GT(opaque, static_cast<long>(picture->argb.size() / 20)) << id << " paints something";
  }
}

TEST_F(SceneRendererTest, ScreenshotsAreWrittenHeadless) {
  Scene& scene = Load(BuildMenu);
  const std::string path = ::testing::TempDir() + "gelbound-shot.png";
  std::string error;
  // No OpenSurface here: the screenshot brings its own drawing target.
  ASSERT_TRUE(SaveScreenshot(scene, path, 640, 360, &error)) << error;
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // A PNG file starts with one non-text byte and then the letters PNG, so the comparison skips the
  // first. The zeroed buffer makes an empty or short file fail here.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::remove(path.c_str());
  EXPECT_FALSE(SaveScreenshot(scene, "/nonexistent-dir/shot.png", 64, 64, &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
  // A size with no pixels is refused, even though the path itself can be written.
  EXPECT_FALSE(SaveScreenshot(scene, path, 0, 10, &error));
}

}  // namespace
}  // namespace gelbound
