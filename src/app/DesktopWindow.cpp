#include "app/DesktopWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "app/UiQuery.h"
#include "app/Version.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "render/AppIcons.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/Adverts.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/UiInput.h"

namespace gelbound {

namespace {

// A controller stick's travel, in SDL's units.
constexpr float kStickRange = 32767.0f;

std::optional<KeyCode> GameKey(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_6) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_1));
  if (key == SDLK_ESCAPE) return KeyCode::Escape;
  if (key == SDLK_SPACE) return KeyCode::Space;
  return std::nullopt;
}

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
  return {SDL_GameControllerGetAxis(controller, x) / kStickRange, -SDL_GameControllerGetAxis(controller, y) / kStickRange};
}

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options) : engine_(engine), options_(std::move(options)) {}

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
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Gelbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  SetWindowIcon(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = SDL_GetError();
    return false;
  }
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_);
  sceneRenderer_->showPhysics = options_.physicsOverlay;
  sceneRenderer_->Art().PrepareAll();
  uiInput_ = std::make_unique<UiInput>();
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  uiInput_->SetWindowSize(static_cast<float>(w), static_cast<float>(h));
  return true;
}

void DesktopWindow::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::HandleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    // The d-pad walks the menus' buttons, A taps the highlighted one.
    Scene& scene = *engine_.ActiveScene();
    switch (event.cbutton.button) {
      case SDL_CONTROLLER_BUTTON_DPAD_UP: uiInput_->Navigate(scene, {0, -1}); break;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN: uiInput_->Navigate(scene, {0, 1}); break;
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT: uiInput_->Navigate(scene, {-1, 0}); break;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: uiInput_->Navigate(scene, {1, 0}); break;
      case SDL_CONTROLLER_BUTTON_A: uiInput_->ActivateHighlighted(); break;
      default: break;
    }
  } else if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    controller_ = SDL_GameControllerOpen(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
}

void DesktopWindow::Handle(const SDL_Event& event) {
  Scene& scene = *engine_.ActiveScene();
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  switch (event.type) {
    case SDL_QUIT:
      engine_.Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_.SetApplicationPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine_.SetApplicationPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          uiInput_->ReleaseAll();
          engine_.SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          engine_.SetApplicationPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          uiInput_->SetWindowSize(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
      if (event.key.keysym.sym == SDLK_F3 && !event.key.repeat) sceneRenderer_->showPhysics = !sceneRenderer_->showPhysics;
      if (event.key.keysym.sym == SDLK_BACKSPACE) uiInput_->Backspace();
      if (event.key.keysym.sym == SDLK_RETURN) uiInput_->Submit();
      if (uiInput_->WantsTextInput() || AdvertOnScreen()) break;  // typing is not play, nor is an advert
      if (auto key = GameKey(event.key.keysym.sym); key && !event.key.repeat) Input::PressKey(*key);
      break;
    case SDL_KEYUP:
      if (auto key = GameKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
      break;
    case SDL_TEXTINPUT:
      uiInput_->TextTyped(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        uiInput_->PointerDown(scene, UiInput::kMouse, {float(event.button.x), float(event.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        uiInput_->PointerMove(scene, UiInput::kMouse, {float(event.motion.x), float(event.motion.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        uiInput_->PointerUp(scene, UiInput::kMouse, {float(event.button.x), float(event.button.y)});
      }
      break;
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
    default:
      HandleController(event);
      break;
  }
}

bool DesktopWindow::AdvertOnScreen() const {
  Adverts* adverts = engine_.FindService<Adverts>();
  return adverts && adverts->Overlay().IsOpen();
}

void DesktopWindow::Draw(bool present) {
  sceneRenderer_->Draw(*engine_.ActiveScene());
  if (present) SDL_RenderPresent(renderer_);
}

void DesktopWindow::Run(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool typing = false;
  while (!engine_.QuitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (engine_.QuitRequested()) break;

    const bool advert = AdvertOnScreen();
    Vector2 move = uiInput_->WantsTextInput() || advert ? Vector2{} : KeyboardAxes(options_.keys);
    bool fire = !uiInput_->WantsTextInput() && !advert && AnyHeld(options_.keys.fire);
    if (controller_ && !advert) {
      const Vector2 pad = ControllerStick(controller_, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
      if (pad.Magnitude() > 0.15f) move = pad;
      const Vector2 aim = ControllerStick(controller_, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
      for (Joystick* stick : ShownJoysticks(*engine_.ActiveScene(), 1)) {
        if (aim.Magnitude() > 0.15f) stick->SetThumb(aim);
      }
      fire = fire || SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 8000;
    }
    // Only changes are passed on, so a script or the bot can hold a
    // direction or the fire button without the idle keyboard undoing it.
    if (fire != lastFire_) Input::SetButton("Fire1", fire);
    if (!(move == lastMove_)) {
      Input::SetAxis("Horizontal", move.x);
      Input::SetAxis("Vertical", move.y);
    }
    lastFire_ = fire;
    lastMove_ = move;
    if (uiInput_->WantsTextInput() != typing) {
      typing = !typing;
      typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    if (!beforeFrame(engine_.SimulatedSeconds())) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    engine_.Tick(static_cast<double>(now - last) / frequency);
    last = now;
    if (engine_.SceneLoads() != drawnSceneLoads_) {
      // A new scene: nothing may stay held from the old one.
      uiInput_->ReleaseAll();
      drawnSceneLoads_ = engine_.SceneLoads();
    }
    Draw(true);
    if (seconds && engine_.SimulatedSeconds() >= *seconds) break;
    if (engine_.IsApplicationPaused()) SDL_Delay(50);
  }
  if (!options_.screenshotPath.empty()) {
    Draw(false);
    std::string error;
    if (!SaveRendererPng(renderer_, options_.screenshotPath, &error)) Debug::LogError("screenshot: " + error);
  }
}

}  // namespace gelbound
