/*
 * Opens the arena scene headless and checks what a player would see of it: the touch sticks, the
 * waves and the upgrade, pause and death panels. Each test writes its preferences first, since the
 * scene is built from them, then calls OpenArena, which loads the scene and fills `director` and
 * `player`. From there it sends input through UiInput or Tap, or changes the run's state directly,
 * and steps frames so that the scene catches up. The result is read back as widget state, as pixel
 * counts from `screen_`, or through Check.
 */
#include <gtest/gtest.h>

#include <string>

#include "arena/GameManager.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Camera.h"
#include "platform/ui/WorldWidget.h"
#include "profile/ComfortOptions.h"
#include "profile/PrefKeys.h"
#include "render/RunScreensFixture.h"
#include "render/UiInput.h"
#include "render/WidgetGeometry.h"
#include "render/WorldRenderer.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/arena/GameScene.h"

namespace gelbound {
namespace {

// Must stay the colour the health bars are drawn in: with another one the counts for hurt enemies
// fail, while the check that an unhurt enemy shows no bar passes whatever is drawn.
constexpr Color kEnemyBar = Color::Rgb(235, 70, 70);
constexpr Color kAcid = Color::Rgb(255, 36, 150);

// The arena drawn headless at 1280 x 720: the HUD's widgets checked as the
// menu's are, and the world checked for what must read at a glance (the
// player in the middle, enemy health bars, enemy acid).
class ArenaScreensTest : public testing::RunScreensFixture {
 protected:
  // Set in the constructor so that it is in the preferences before any test loads the arena.
  ArenaScreensTest() { pref::ComplexityInRun.Set(prefs, 2); }

  // May be called more than once in a test; each call loads a new scene, so pointers taken from
  // the one before must be looked up again.
  void OpenArena() {
    Scene& scene = Load(BuildGameScene, "Game");
    Frames(1);
    director = scene.FindObjectOfType<GameManager>();
    player = scene.FindObjectOfType<MovePlayer>();
  }
  // Output pixels of the whole frame in `colour`.
  long Everywhere(Color colour, int tolerance = 8) const { return screen_.Count({0, 0, 1280, 720}, colour, tolerance); }

  // The run's shown stick of `role`.
  Joystick* ShownStick(JoystickRole role) const {
    for (Joystick* stick : engine.ActiveScene()->FindObjectsOfType<Joystick>()) {
      if (stick->role == role) return stick;
    }
    // ASSERT and FAIL return without a value and cannot be used in a function that returns one, so
    // the failure is recorded here and null returned.
    ADD_FAILURE() << "no shown stick";
    return nullptr;
  }
  // The tests use this rectangle directly as pixels, without a Letterbox conversion, because the
  // frame is 1280 x 720.
  static Rect RectOf(const Component& c) { return c.GetComponent<RectTransform>()->ScreenRect(); }
  // The frame drawn now, as its pixels in `r`.
  std::vector<Uint32> Drawn(const Rect& r) {
    // Draws without stepping the run, so the arena behind a stick stands still between two
    // captures and comparing them can give exactly 0.
    screen_.Draw(*engine.ActiveScene());
    std::vector<Uint32> pixels;
    // Both edges are cut to whole pixels: with x = 10.6 and a width of 5, columns 10 to 14 are
    // read.
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        const SDL_Color p = screen_.Pixel(x, y);
        // Packs a pixel as 0xRRGGBB and leaves alpha out, so 255, 36, 150 becomes 0xFF2496.
        pixels.push_back(Uint32(p.r) << 16 | Uint32(p.g) << 8 | p.b);
      }
    }
    return pixels;
  }
  static long Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    long count = 0;
    // Stops at the shorter capture; the two match pixel for pixel only when both were taken of the
    // same rectangle.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
    return count;
  }

  GameManager* director = nullptr;
  MovePlayer* player = nullptr;
};

// On a PC the sticks would only hide the fight: they come into view with
// the first touch and leave it again once keys, the mouse or a controller
// are used.
TEST_F(ArenaScreensTest, TheSticksShowAfterATouchAndHideAgainAfterKeysMouseOrAController) {
  OpenArena();
  Frames(2);
  Scene& scene = *engine.ActiveScene();
  Joystick* move = ShownStick(JoystickRole::Move);
  const Rect zone = RectOf(*move);
  UiInput ui;
  ui.SetWindowSize(1280, 720);
  // The reference for every later comparison, so it has to be taken before the first touch brings
  // the stick into view.
  const std::vector<Uint32> clear = Drawn(zone);
  EXPECT_FALSE(move->IsDrawn());

  ui.PointerDown(scene, 4, zone.Centre() + Vector2{40, 0});
  EXPECT_TRUE(move->IsDrawn());
  EXPECT_TRUE(move->IsHeld()) << "the touch that shows the stick takes hold of it";
  EXPECT_GT(Differing(clear, Drawn(zone)), 2000) << "the stick is drawn over the arena";
  ui.PointerUp(scene, 4, zone.Centre());
  EXPECT_GT(Differing(clear, Drawn(zone)), 2000) << "and stays, faint, when the thumb lifts";

  ui.PointerMove(scene, UiInput::kMouse, {640, 300});
  EXPECT_EQ(Differing(clear, Drawn(zone)), 0) << "the mouse clears the view";
  // A second touch brings the stick back, so that its hiding below is owed to the keys and not to
  // the mouse move above.
  ui.PointerDown(scene, 5, zone.Centre());
  ui.PointerUp(scene, 5, zone.Centre());
  Input::NoteDevice(InputDevice::KeyboardMouse);
  EXPECT_FALSE(move->IsDrawn()) << "so do the keys";
  // Touch is noted first for the same reason: the stick must be in view again before the
  // controller can be seen to hide it.
  Input::NoteDevice(InputDevice::Touch);
  Input::NoteDevice(InputDevice::Controller);
  EXPECT_FALSE(move->IsDrawn()) << "and a controller";
}

TEST_F(ArenaScreensTest, TheTouchControlsOptionShowsTheSticksAlwaysAfterATouchOrNever) {
  struct Case {
    const char* setting;
    bool drawnUntouched;
    bool drawnAndHeldAfterATouch;
  };
  // The setting is written before OpenArena in each round. For "auto" the stick is undrawn at
  // first, then drawn and held after the touch; "never" stays undrawn and unheld throughout.
  for (const Case c : {Case{"auto", false, true}, Case{"always", true, true}, Case{"never", false, false}}) {
    pref::touchControls.Set(prefs, c.setting);
    OpenArena();
    Joystick* aim = ShownStick(JoystickRole::Aim);
    EXPECT_EQ(aim->IsDrawn(), c.drawnUntouched) << c.setting;
    UiInput ui;
    ui.SetWindowSize(1280, 720);
    ui.PointerDown(*engine.ActiveScene(), 9, RectOf(*aim).Centre());
    EXPECT_EQ(aim->IsDrawn(), c.drawnAndHeldAfterATouch) << c.setting;
    EXPECT_EQ(aim->IsHeld(), c.drawnAndHeldAfterATouch) << c.setting << ": an unseen stick takes no thumb";
    // The input device is noted through static calls, not through the scene, so it is put back to
    // the keyboard to keep one round's touch out of the next.
    ui.ReleaseAll();
    Input::NoteDevice(InputDevice::KeyboardMouse);
  }
}

TEST_F(ArenaScreensTest, ASettingOverridesTheDevicesTouchControlsChoice) {
  // The two places are made to disagree on purpose: the sticks show only if the engine's setting
  // wins over the preference.
  pref::touchControls.Set(prefs, "never");
  engine.GetSettings().Set("touchControls", "always");
  OpenArena();
  EXPECT_TRUE(ShownStick(JoystickRole::Move)->IsDrawn());
}

// A left-handed player moves with the right thumb and aims with the left;
// the potions and the special attack sit above the aim thumb, clear of it.
TEST_F(ArenaScreensTest, TheStickSizeOpacityAndHandednessShapeTheThumbZones) {
  ComfortOptions comfort;
  comfort.leftHanded = true;
  // The sizes are counted from 0, so this is the last and largest one.
  comfort.stickSize = ComfortOptions::kStickSizes - 1;
  comfort.stickOpacity = 0.5f;
  comfort.Write(prefs);
  OpenArena();
  const Joystick* move = ShownStick(JoystickRole::Move);
  const Joystick* aim = ShownStick(JoystickRole::Aim);
  const Rect moveZone = RectOf(*move);
  const Rect aimZone = RectOf(*aim);
  // 640 is the middle of the frame. The move zone must start right of it, and the aim zone must
  // end left of it.
  EXPECT_GT(moveZone.x, 640.0f);
  EXPECT_LT(aimZone.x + aimZone.width, 640.0f);
  EXPECT_GT(moveZone.width, 300.0f) << "the large sticks";
  EXPECT_EQ(move->opacity, 0.5f);
  const Rect ultra = RectOf(*engine.ActiveScene()->Find("Canvas/UltraButton")->GetComponent<RectTransform>());
  EXPECT_LT(ultra.x, 640.0f) << "on the aim thumb's side";
  // Screen y grows downwards: a button at y = 300 and 80 high ends at 380, and the aim zone may
  // start no higher than that.
  EXPECT_LE(ultra.y + ultra.height, aimZone.y) << "above the stick, not on it";
}

// A thumb landing at the window's corner reads from where it landed, but the
// stick is drawn wholly inside the window.
TEST_F(ArenaScreensTest, AStickTouchedAtTheCornerIsDrawnInsideTheWindow) {
  pref::touchControls.Set(prefs, "always");
  pref::joystick.Set(prefs, 1);  // floating sticks
  OpenArena();
  Frames(1);
  Joystick* move = ShownStick(JoystickRole::Move);
  UiInput ui;
  ui.SetWindowSize(1280, 720);
  ui.PointerDown(*engine.ActiveScene(), 3, {2, 718});
  EXPECT_EQ(move->baseCentre, (Vector2{2, 718}));
  EXPECT_EQ(move->Direction(), Vector2{}) << "no push where the thumb landed";
  // `baseCentre` keeps the landing point (2, 718) while the drawn base is pushed inwards: with a
  // radius of 80 it is drawn at (80, 640), touching the left and bottom edges.
  const StickGeometry drawn = StickGeometryOf(*move, RectOf(*move));
  EXPECT_EQ(drawn.base.x - drawn.radius, 0.0f) << "the base is drawn in from the corner";
  EXPECT_EQ(drawn.base.y + drawn.radius, 720.0f);
  // The thumb goes up 118 pixels from 718, and up reads as positive. Measured from a base drawn at
  // 640 it would be only 40.
  ui.PointerMove(*engine.ActiveScene(), 3, {2, 600});
  EXPECT_GT(move->Vertical(), 0.5f) << "and reads the thumb's way from where it landed";
}

TEST_F(ArenaScreensTest, TheFirstWaveShowsTheWholeHudThePlayerAndTheEnemysBar) {
  OpenArena();
  Frames(60 * 4);  // the first wave has come
  ASSERT_EQ(director->Wave, 2);
  // Wherever it landed, the wave's slime is brought into view.
  MoveMob* slime = engine.ActiveScene()->FindObjectOfType<MoveMob>();
  ASSERT_NE(slime, nullptr);
  slime->transform().SetPosition(player->transform().position() + Vector3{4.0f, 2.0f, 0.0f});
  Frames(1);
  const Camera* camera = WorldRenderer::ActiveCamera(*engine.ActiveScene());
  // Worked out anew at each call because the slime moves between frames. For a slime at (800, 300)
  // the box covers x 740 to 860 and y 220 to 320, reaching further above it than below.
  const auto nearSlime = [&] {
    const Vector2 at = camera->WorldToScreen(slime->transform().position().xy(), {1280, 720});
    return Rect{at.x - 60, at.y - 80, 120, 100};
  };
  EXPECT_GE(Check("Canvas", "wave-1-whole"), 5) << "the bars' numbers, EXP, the wave and its seconds";
  EXPECT_LT(screen_.Count(nearSlime(), kEnemyBar, 8), 5) << "an unhurt enemy shows no bar";
  // The damage shows only after a frame has been stepped, hence the Frames call before the next
  // look.
  slime->Health -= 2;
  Frames(1);
  EXPECT_GE(Check("Canvas", "wave-1"), 5);
  EXPECT_GT(screen_.Marks({600, 320, 80, 80}), 300) << "the player stands out in the middle";
  EXPECT_GT(screen_.Count(nearSlime(), kEnemyBar, 8), 20) << "a hurt enemy shows its health bar";
}

TEST_F(ArenaScreensTest, ACrowdedLateWaveStaysDrawnWithBarsAcidAndNumbers) {
  OpenArena();
  player->Health = 1000000;  // it must live to be looked at
  // Calls up 21 waves 20 frames apart, 420 frames in all, instead of waiting for each wave's time
  // to run out.
  for (int wave = 1; wave < 22; ++wave) {
    director->SpawnNewWave();
    Frames(20);
  }
  Aim({0.8f, 0.6f});
  Frames(150);
  ASSERT_GT(EnemiesInView(), 20) << "a crowd round the player";
  EXPECT_GE(Check("Canvas", "late-wave"), 5);
  EXPECT_GT(Everywhere(kEnemyBar), 200) << "health bars";
  EXPECT_GT(Everywhere(kAcid, 10), 40) << "enemy acid in its own colour";
  int popups = 0;
  // Only widgets with `popup` set add to the count, so other world widgets cannot satisfy the
  // check.
  for (const WorldWidget* widget : engine.ActiveScene()->FindObjectsOfType<WorldWidget>()) popups += widget->popup;
  EXPECT_GT(popups, 0) << "hits leave numbers";
}

TEST_F(ArenaScreensTest, TheUpgradePanelShowsSixPricesAndBuyButtons) {
  OpenArena();
  Frames(2);
  ASSERT_TRUE(Tap("UpgradesButton"));
  Frames(1);
  EXPECT_GE(Check("Canvas/UpgradePanel", "upgrades"), 6 * 3) << "a name, a price and a button caption per upgrade";
}

TEST_F(ArenaScreensTest, ThePausePanelShowsItsThreeButtons) {
  OpenArena();
  Frames(2);
  ASSERT_TRUE(Tap("PauseButton"));
  Frames(1);
  EXPECT_GE(Check("Canvas/PausePanel", "pause"), 4) << "the title and three captions";
}

TEST_F(ArenaScreensTest, TheDeathPanelShowsTheStatisticsAndItsChoices) {
  OpenArena();
  // The death comes after the first wave, which is what makes the statistics read one wave passed.
  Frames(60 * 4);
  player->Health = 0;
  Frames(2);
  EXPECT_GE(Check("Canvas/DeahtPanel", "death"), 5) << "the title, the statistics, continue, restart, leave";
  // rfind with position 0 looks only at the start of the text, so 0 means that it begins with
  // these words; what follows them is left open.
  EXPECT_EQ(engine.ActiveScene()
                ->Find("Canvas/DeahtPanel/Panel/text")
                ->GetComponent<Text>()
                ->text.rfind("Statistics\n\nWaves passed: 1", 0),
            0u);
}

}  // namespace
}  // namespace gelbound
