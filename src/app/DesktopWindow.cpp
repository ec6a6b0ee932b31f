#include "app/DesktopWindow.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace gelbound {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::optional<KeyCode> NumberKey(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_6) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_1));
  if (key == SDLK_ESCAPE) return KeyCode::Escape;
  if (key == SDLK_SPACE) return KeyCode::Space;
  return std::nullopt;
}

// The keyboard axes: WASD and the arrows, as a player expects.
void UpdateAxes() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [&](SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b]; };
  const float h = (held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f) - (held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f);
  const float v = (held(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f) - (held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f);
  Input::SetAxis("Horizontal", h);
  Input::SetAxis("Vertical", v);
}

}  // namespace

DesktopWindow::~DesktopWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool DesktopWindow::Open(std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow("Gelbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

void DesktopWindow::Handle(const SDL_Event& event) {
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
          engine_.SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          engine_.SetApplicationPaused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (auto key = NumberKey(event.key.keysym.sym); key && !event.key.repeat) Input::PressKey(*key);
      if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_j) Input::SetButton("Fire1", true);
      break;
    case SDL_KEYUP:
      if (auto key = NumberKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
      if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_j) Input::SetButton("Fire1", false);
      break;
    default:
      break;
  }
}

void DesktopWindow::Draw() {
  SDL_SetRenderDrawColor(renderer_, 24, 28, 44, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

void DesktopWindow::Run(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine_.QuitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (engine_.QuitRequested()) break;
    UpdateAxes();
    if (!beforeFrame(engine_.SimulatedSeconds())) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    engine_.Tick(static_cast<double>(now - last) / frequency);
    last = now;
    Draw();
    if (seconds && engine_.SimulatedSeconds() >= *seconds) break;
    if (engine_.IsApplicationPaused()) SDL_Delay(50);
  }
}

}  // namespace gelbound
