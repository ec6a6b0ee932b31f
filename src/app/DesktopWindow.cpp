#include "app/DesktopWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "app/ReplayWatch.h"
#include "app/UiQuery.h"
#include "app/Version.h"
#include "app/WatchPlayback.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/sdk/adverts/AdOverlay.h"
#include "platform/sdk/adverts/Adverts.h"
#include "platform/ui/Button.h"
#include "render/AppIcons.h"
#include "render/SceneFingerprint.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/UiInput.h"

namespace gelbound {

void ShowErrorBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

namespace {

// A controller stick's travel, in SDL's units.
constexpr float kStickRange = 32767.0f;
constexpr float kPadDeadZone = 0.15f;
constexpr int kTriggerHeld = 8000;
constexpr int kFallbackFps = 60;
// A screen that shows nothing new is drawn again this often (a caret's blink).
constexpr double kIdleRedrawSeconds = 0.25;
// After this many frames in a row that changed, the scene is busy: its
// fingerprint is taken only every kBusyLookEvery frames.
constexpr long kBusyFrames = 30;
constexpr long kBusyLookEvery = 10;
// The time a frame gives to painting pictures after the first screen.
constexpr double kArtSecondsPerFrame = 0.004;

// Counts on the digit keys and KeyCode's values from Alpha1 being consecutive: SDLK_3 is two past
// SDLK_1 and gives Alpha1 + 2. Keys not named here give nothing.
std::optional<KeyCode> GameKey(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_6) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_1));
  if (key == SDLK_ESCAPE) return KeyCode::Escape;
  if (key == SDLK_p) return KeyCode::P;
  if (key == SDLK_SPACE) return KeyCode::Space;
  return std::nullopt;
}

// The codes are SDL scancodes, indexes into SDL's own key array. SDL refreshes it while events are
// polled, so Frame polls first and reads after. An empty list counts as not held.
bool AnyHeld(const std::vector<int>& codes) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  for (int code : codes) {
    if (keys[code]) return true;
  }
  return false;
}

// The keyboard axes from the bound keys.
Vector2 KeyboardAxes(const KeyBindings& keys) {
  const auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
  return {axis(AnyHeld(keys.right), AnyHeld(keys.left)), axis(AnyHeld(keys.up), AnyHeld(keys.down))};
}

Vector2 ControllerStick(SDL_GameController* controller, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
  // Screen-up is positive, as the on-screen sticks read.
  return {SDL_GameControllerGetAxis(controller, x) / kStickRange,
          -SDL_GameControllerGetAxis(controller, y) / kStickRange};
}

// Frames per second: the setting, else the display's refresh rate.
int FrameRateCap(SDL_Window* window, int setting) {
  // A setting of 0 or less means the display decides. SDL reports a rate of 0 when it doesn't know
  // it, and then the fallback applies.
  if (setting > 0) return setting;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return kFallbackFps;
}

// An accelerated renderer, else (or when SDL_RENDER_DRIVER asks for it)
// the software one. That draws into the window's surface, which SDL would
// otherwise hand to OpenGL to show: where OpenGL is itself software
// (llvmpipe), that present cost more than the whole frame's drawing.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!driver || SDL_strcasecmp(driver, "software") != 0) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
      return renderer;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

double SecondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// The engine and ui are borrowed and must outlive this object. Nothing is opened here; Open does
// that and can report a failure.
DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options, UiInput& ui)
    : engine_(engine), options_(std::move(options)), uiInput_(&ui) {}

// Things go in the reverse order of their making, with sceneRenderer_ before the renderer it draws
// with. The checks let a window that failed partway through Open be destroyed too, and SDL_Quit
// runs only after a successful SDL_Init.
DesktopWindow::~DesktopWindow() {
  sceneRenderer_.reset();
  if (controller_) SDL_GameControllerClose(controller_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool DesktopWindow::Open(std::string* error) {
  // Touches arrive as touches; the mouse events SDL makes of them are ignored below.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The window's class is the application id, so that the desktop matches
  // it with the installed entry and icon (unless the player set their own).
  setenv("SDL_VIDEO_X11_WMCLASS", AppId(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", AppId(), 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    *error = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
#ifdef __EMSCRIPTEN__
  WebPage::SetRenderScale(options_.renderScale);  // SDL sizes the canvas when it makes the window
#endif
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Gelbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  SetWindowIcon(window_);
  renderer_ = CreateRenderer(window_);
  if (!renderer_) {
    *error = SDL_GetError();
    return false;
  }
  frameSeconds_ = 1.0 / FrameRateCap(window_, options_.fps);
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_);
  sceneRenderer_->showPhysics = options_.physicsOverlay;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  uiInput_->SetWindowSize(static_cast<float>(w), static_cast<float>(h));
  return true;
}

void DesktopWindow::ToggleFullscreen() {
  // The window's own flags are asked, not options_, which just holds the mode at the start.
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Gives a controller button the same limits as a tap: the labelled button must be found pressable
// and CanTap must agree, or nothing is pressed and the result is false.
bool DesktopWindow::PressBound(const std::string& label) {
  Scene& scene = *engine_.ActiveScene();
  Button* button = FindPressableButton(scene, label);
  if (!button || !uiInput_->CanTap(scene, *button)) return false;
  button->Press();
  return true;
}

// The d-pad walks the buttons, A taps the highlighted one, B goes back. In a
// run the face buttons also play: Y the special attack, A, B and X the three
// potions (when nothing is highlighted or there is nothing to go back from),
// Start pauses.
void DesktopWindow::HandleControllerButton(int button, bool down) {
  // Start comes before the test of down because Escape needs its release as well as its press; the
  // other buttons act on the press alone.
  if (button == SDL_CONTROLLER_BUTTON_START) {
    down ? Input::PressKey(KeyCode::Escape) : Input::ReleaseKey(KeyCode::Escape);
    return;
  }
  if (!down) return;
  Scene& scene = *engine_.ActiveScene();
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: uiInput_->Navigate(scene, {0, -1}); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: uiInput_->Navigate(scene, {0, 1}); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: uiInput_->Navigate(scene, {-1, 0}); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: uiInput_->Navigate(scene, {1, 0}); break;
    case SDL_CONTROLLER_BUTTON_A:
      if (uiInput_->HasHighlight()) {
        uiInput_->ActivateHighlighted();
      } else {
        PressBound("MovePlayer.PotionUse(0)");
      }
      break;
    case SDL_CONTROLLER_BUTTON_B:
      // Back reports whether it had something to leave, and the potion is tried just when it had
      // not.
      if (!uiInput_->Back(scene)) PressBound("MovePlayer.PotionUse(1)");
      break;
    case SDL_CONTROLLER_BUTTON_BACK: uiInput_->Back(scene); break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: uiInput_->ScrollPage(scene, -1.0f); break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: uiInput_->ScrollPage(scene, 1.0f); break;
    case SDL_CONTROLLER_BUTTON_X: PressBound("MovePlayer.PotionUse(2)"); break;
    case SDL_CONTROLLER_BUTTON_Y: PressBound("MovePlayer.UltraAttack()"); break;
    default: break;
  }
}

void DesktopWindow::HandleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERBUTTONDOWN) Input::NoteDevice(InputDevice::Controller);
  if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    HandleControllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
  } else if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    controller_ = SDL_GameControllerOpen(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
}

// The left button: on a widget it taps, drags or types as in the menus; in
// a run, anywhere else it fires.
void DesktopWindow::HandleMouseButton(const SDL_Event& event, bool down) {
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  Scene& scene = *engine_.ActiveScene();
  const Vector2 at{float(event.button.x), float(event.button.y)};
  // In a run, a press that no widget takes becomes fire. mouseFiring_ remembers this, so the
  // release ends the fire even over a widget, and the interface isn't sent an up without its down.
  if (down && ArenaControls::HasPlayer(scene) && !uiInput_->TakesPress(scene, at)) {
    mouseFiring_ = true;
    arena_.SetMouseFire(true);
    return;
  }
  if (!down && mouseFiring_) {
    mouseFiring_ = false;
    arena_.SetMouseFire(false);
    return;
  }
  down ? uiInput_->PointerDown(scene, UiInput::kMouse, at) : uiInput_->PointerUp(scene, UiInput::kMouse, at);
}

void DesktopWindow::HandleTyping(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) uiInput_->Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) uiInput_->Submit();
  if (key == SDLK_ESCAPE || key == SDLK_TAB) uiInput_->StopTyping();
}

// Tab and the arrows walk the buttons of the top panel, Return presses,
// Escape goes back. While a run shows its sticks the arrows move the player.
bool DesktopWindow::HandleMenuKey(SDL_Keycode key, Uint16 modifiers) {
  Scene& scene = *engine_.ActiveScene();
  const bool playing = !ShownJoysticks(scene, 0).empty();
  // True means the key is used up and isn't passed on to the game. Escape is passed on when Back
  // finds nothing to leave, which lets it act as a game key in a run.
  switch (key) {
    case SDLK_TAB: uiInput_->NavigateNext(scene, !(modifiers & KMOD_SHIFT)); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: uiInput_->ActivateHighlighted(); return true;
    case SDLK_ESCAPE: return uiInput_->Back(scene);
    case SDLK_PAGEUP: uiInput_->ScrollPage(scene, -1.0f); return true;
    case SDLK_PAGEDOWN: uiInput_->ScrollPage(scene, 1.0f); return true;
    case SDLK_UP:
      if (!playing) uiInput_->Navigate(scene, {0, -1});
      return false;
    case SDLK_DOWN:
      if (!playing) uiInput_->Navigate(scene, {0, 1});
      return false;
    case SDLK_LEFT:
      if (!playing) uiInput_->Navigate(scene, {-1, 0});
      return false;
    case SDLK_RIGHT:
      if (!playing) uiInput_->Navigate(scene, {1, 0});
      return false;
    default: return false;
  }
}

// Fingers and buttons held when the game goes out of sight are let go: their
// release will never come.
void DesktopWindow::LeaveForeground() {
  uiInput_->ReleaseAll();
  mouseFiring_ = false;
  arena_.SetMouseFire(false);
  engine_.SetApplicationPaused(true);
}

void DesktopWindow::Handle(const SDL_Event& event) {
  Scene& scene = *engine_.ActiveScene();
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  switch (event.type) {
    case SDL_QUIT: engine_.Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: LeaveForeground(); break;
    case SDL_APP_DIDENTERFOREGROUND: engine_.SetApplicationPaused(false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: LeaveForeground(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: engine_.SetApplicationPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          uiInput_->SetWindowSize(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      Input::NoteDevice(InputDevice::KeyboardMouse);
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
      if (event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
        sceneRenderer_->showPhysics = !sceneRenderer_->showPhysics;
      if (event.key.keysym.sym == SDLK_F2 && !event.key.repeat) showFrameMeter_ = !showFrameMeter_;
      if (uiInput_->WantsTextInput()) {
        HandleTyping(event.key.keysym.sym);
        break;  // typing is not play
      }
      if (AdvertOnScreen()) break;  // nor is an advert
      if (HandleMenuKey(event.key.keysym.sym, event.key.keysym.mod)) break;
      if (auto key = GameKey(event.key.keysym.sym); key && !event.key.repeat) Input::PressKey(*key);
      break;
    case SDL_KEYUP:
      if (auto key = GameKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
      break;
    case SDL_TEXTINPUT: uiInput_->TextTyped(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN: HandleMouseButton(event, true); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        uiInput_->PointerMove(scene, UiInput::kMouse, {float(event.motion.x), float(event.motion.y)});
        arena_.MouseMoved({float(event.motion.x), float(event.motion.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event, false); break;
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      uiInput_->Wheel(scene, {float(x), float(y)}, static_cast<float>(event.wheel.y));
      break;
    }
    case SDL_FINGERDOWN:
      uiInput_->PointerDown(scene, event.tfinger.fingerId, {event.tfinger.x * w, event.tfinger.y * h});
      break;
    case SDL_FINGERMOTION:
      uiInput_->PointerMove(scene, event.tfinger.fingerId, {event.tfinger.x * w, event.tfinger.y * h});
      break;
    case SDL_FINGERUP:
      uiInput_->PointerUp(scene, event.tfinger.fingerId, {event.tfinger.x * w, event.tfinger.y * h});
      break;
    default: HandleController(event); break;
  }
}

bool DesktopWindow::AdvertOnScreen() const {
  Adverts* adverts = engine_.FindService<Adverts>();
  return adverts && adverts->Overlay().IsOpen();
}

void DesktopWindow::Draw(bool present) {
  const Uint64 start = SDL_GetPerformanceCounter();
  if (watching_) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    sceneRenderer_->Draw(*watching_->Watch().GetEngine().ActiveScene(), width, height);
    watchBar_.Draw(renderer_, sceneRenderer_->Texts(), width, height, watching_->BarState());
  } else {
    sceneRenderer_->Draw(*engine_.ActiveScene());
  }
  if (showFrameMeter_) {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    frameMeter_.Draw(renderer_, sceneRenderer_->Texts(), width);
  }
  const Uint64 drawn = SDL_GetPerformanceCounter();
  if (present) SDL_RenderPresent(renderer_);
  frameTimes_.drawMs = 1000.0 * SecondsSince(start);
  frameTimes_.presentMs = 1000.0 * SecondsSince(drawn);
  frameTimes_.drawMs -= frameTimes_.presentMs;
}

void DesktopWindow::Run(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds) {
  while (true) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!Frame(beforeFrame, seconds)) break;
    if (!Watching() && engine_.IsApplicationPaused()) SDL_Delay(50);
    const double rest = frameSeconds_ - SecondsSince(frameStart);
    if (rest > 0.0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
  Finish();
}

bool DesktopWindow::Frame(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds) {
  if (lastCounter_ == 0) lastCounter_ = SDL_GetPerformanceCounter();
  if (watchOver_) return WatchFrame();
  if (engine_.QuitRequested()) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (engine_.QuitRequested()) return false;

  const bool typing = uiInput_->WantsTextInput();
  const bool playHeld = typing || AdvertOnScreen();
  ArenaControls::Frame input;
  input.keyboardMove = playHeld ? Vector2{} : KeyboardAxes(options_.keys);
  input.fireHeld = !playHeld && AnyHeld(options_.keys.fire);
  if (controller_ && !playHeld) {
    const Vector2 pad = ControllerStick(controller_, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    if (pad.Magnitude() > kPadDeadZone) input.padMove = pad;
    const Vector2 aim = ControllerStick(controller_, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    if (aim.Magnitude() > kPadDeadZone) input.padAim = aim;
    if (input.padMove.Magnitude() > 0.0f || input.padAim.Magnitude() > 0.0f) Input::NoteDevice(InputDevice::Controller);
    input.fireHeld =
        input.fireHeld || SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHeld;
  }
  for (const Joystick* stick : ShownJoysticks(*engine_.ActiveScene(), 1)) {
    input.fireHeld = input.fireHeld || (!playHeld && uiInput_->IsHolding(*stick));
  }
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  input.windowSize = {float(w), float(h)};
  const bool fire = arena_.Apply(*engine_.ActiveScene(), input) && !playHeld;
  const Vector2 move = input.padMove.Magnitude() > 0.0f ? input.padMove : input.keyboardMove;
  // Only changes are passed on, so a script or the bot can hold a
  // direction or the fire button without the idle keyboard undoing it.
  if (fire != lastFire_) Input::SetButton("Fire1", fire);
  if (!(move == lastMove_)) {
    Input::SetAxis("Horizontal", move.x);
    Input::SetAxis("Vertical", move.y);
  }
  lastFire_ = fire;
  lastMove_ = move;
  if (typing != typing_) {
    typing_ = typing;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  if (!beforeFrame(engine_.SimulatedSeconds())) return false;
  if (Watching()) return true;  // a watch has begun: the game's engine waits until it is over
  const Uint64 now = SDL_GetPerformanceCounter();
  frameTimes_ = {};
  frameTimes_.frameMs =
      1000.0 * static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  engine_.Tick(clock_.Take(frameTimes_.frameMs / 1000.0));
  frameTimes_.updateMs = 1000.0 * SecondsSince(now);
  frameTimes_.fixedSteps = engine_.LastFixedSteps();
  lastCounter_ = now;
  // An unchanged screen (an idle menu) is not drawn again every frame. A
  // scene that changes all the time (a run) is only looked at now and then
  // for a standstill, and drawn every frame.
  bool changed = true;
  if (changingFrames_ < kBusyFrames || changingFrames_ % kBusyLookEvery == 0) {
    const std::uint64_t print = SceneFingerprint(*engine_.ActiveScene());
    changed = print != lookedPrint_;
    lookedPrint_ = print;
  }
  changingFrames_ = changed ? changingFrames_ + 1 : 0;
  const bool shownBefore = drawnAt_ != 0;
  if (changed || showFrameMeter_ || drawnAt_ == 0 || SecondsSince(drawnAt_) >= kIdleRedrawSeconds) {
    Draw(true);
    drawnAt_ = SDL_GetPerformanceCounter();
  }
  // The first screen paints only the pictures it shows, so it comes up
  // sooner (on a phone's browser, by most of a second); the others are
  // painted a slice of each frame after it, before a run needs them.
  if (artToPrepare_ && shownBefore) artToPrepare_ = sceneRenderer_->Art().PrepareSome(kArtSecondsPerFrame);
  frameMeter_.Add(frameTimes_.frameMs);
  if (frameLog_) {
    CountObjects(*engine_.ActiveScene(), frameTimes_);
    frameLog_->Write(frameTimes_);
  }
  return !(seconds && engine_.SimulatedSeconds() >= *seconds);
}

void DesktopWindow::Watch(ReplayWatch& watch, std::function<bool(bool quit)> over) {
  uiInput_->ReleaseAll();
  mouseFiring_ = false;
  arena_.SetMouseFire(false);
  watching_ = std::make_unique<WatchPlayback>(watch);
  watchOver_ = std::move(over);
}

void DesktopWindow::EndWatch(bool quit) {
  std::unique_ptr<WatchPlayback> ended = std::move(watching_);
  const auto over = std::move(watchOver_);
  watchOver_ = nullptr;
  goesOn_ = over(quit);
  if (!goesOn_) {
    watching_ = std::move(ended);  // its last frame stays for the screenshot
    return;
  }
  // The game's engine takes up again from now, not from when the watch began.
  lastCounter_ = SDL_GetPerformanceCounter();
  drawnAt_ = 0;
}

void DesktopWindow::HandleWatching(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: EndWatch(true); return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        uiInput_->SetWindowSize(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
      }
      return;
    case SDL_KEYDOWN:
      if (event.key.repeat) return;
      switch (event.key.keysym.sym) {
        case SDLK_SPACE: watching_->TogglePause(); break;
        case SDLK_1: watching_->SetSpeed(1); break;
        case SDLK_2: watching_->SetSpeed(2); break;
        case SDLK_4: watching_->SetSpeed(4); break;
        case SDLK_LEFT: watching_->SeekBy(-WatchPlayback::kArrowSeconds); break;
        case SDLK_RIGHT: watching_->SeekBy(WatchPlayback::kArrowSeconds); break;
        case SDLK_ESCAPE: watching_->Back(); break;
        case SDLK_F11: ToggleFullscreen(); break;
        default: break;
      }
      return;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      int windowWidth = 0;
      int width = 0;
      int height = 0;
      SDL_GetWindowSize(window_, &windowWidth, nullptr);
      SDL_GetRendererOutputSize(renderer_, &width, &height);
      const float scale = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
      double fraction = 0.0;
      const WatchBar::Action action =
          watchBar_.Hit({float(event.button.x) * scale, float(event.button.y) * scale}, width, height, &fraction);
      watching_->Act(action, fraction);
      return;
    }
    default: return;
  }
}

bool DesktopWindow::WatchFrame() {
  goesOn_ = true;
  SDL_Event event;
  while (goesOn_ && watchOver_ && SDL_PollEvent(&event)) HandleWatching(event);
  if (!watchOver_) return goesOn_;
  const Uint64 now = SDL_GetPerformanceCounter();
  watching_->Advance(static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  lastCounter_ = now;
  Draw(true);
  if (watching_->Over()) EndWatch(false);
  return goesOn_;
}

// Draws once more, unpresented, so that the screenshot shows the final scene. A failed save is
// logged and not reported to the caller.
void DesktopWindow::Finish() {
  if (!options_.screenshotPath.empty()) {
    Draw(false);
    std::string error;
    if (!SaveRendererPng(renderer_, options_.screenshotPath, &error)) Debug::LogError("screenshot: " + error);
  }
}

}  // namespace gelbound
