#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameClock.h"
#include "app/FrameLog.h"
#include "app/KeyBindings.h"
#include "platform/core/Vector.h"
#include "render/ArenaControls.h"
#include "render/FrameTimeOverlay.h"
#include "render/WatchBar.h"

struct SDL_Renderer;
struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace gelbound {

class Engine;
class ReplayWatch;
class SceneRenderer;
class UiInput;
class WatchPlayback;

// A message box for an error that stops the game before it has a window;
// nothing happens where there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool physicsOverlay = false;
  int fps = 0;                 // the frame-rate cap; 0: the display's refresh rate
  std::string screenshotPath;  // the last frame, as PNG, when set
  // In a browser, the canvas pixels drawn per CSS pixel; 0: automatic, the
  // screen's own up to WebPage::kMostAutomaticScale.
  double renderScale = 0.0;
  KeyBindings keys;
};

// The game in a desktop window: SDL events in (keyboard, mouse, touch, game
// controller), the measured frame time to the engine, the scene drawn each
// frame. Losing focus or being minimised pauses the application; coming
// back resumes it; closing the window quits. In a run, the mouse aims and
// its left button fires, and the controller's face buttons use the special
// attack and the potions (see ArenaControls).
class DesktopWindow {
 public:
  // `ui` takes the pointers, keys and controller buttons meant for the UI.
  DesktopWindow(Engine& engine, WindowOptions options, UiInput& ui);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  bool Open(std::string* error);
  // Runs until the player quits (or `seconds` of game time have passed).
  // `beforeFrame` runs before each tick with the seconds so far; false stops.
  void Run(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds);
  // One frame of Run: events, input, the tick and the drawing; false once
  // the loop is to end, after which Finish takes the screenshot if asked.
  bool Frame(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds);
  void Finish();

  // Shows `watch` in place of the game, played at its recorded pace under
  // the watch bar (Space pauses, 1, 2 and 4 set the speed, the arrows seek,
  // Escape goes back); the game's own engine waits meanwhile. `over` is
  // told when it has been played to its end or the player went back, or
  // with `quit` when the window was closed; it answers whether the window
  // goes on (with the game again), else Run ends on the watch's last frame.
  void Watch(ReplayWatch& watch, std::function<bool(bool quit)> over);
  bool Watching() const { return watchOver_ != nullptr; }

  UiInput& Ui() { return *uiInput_; }
  // Each frame's costs go to `log` (--frame-log) from the next frame on; null: nowhere.
  void SetFrameLog(FrameLog* log) { frameLog_ = log; }
  Engine& GetEngine() { return engine_; }

 private:
  void Handle(const SDL_Event& event);
  void LeaveForeground();
  // An advert covers the game: play input is held back, taps go to the advert.
  bool AdvertOnScreen() const;
  void HandleController(const SDL_Event& event);
  void HandleControllerButton(int button, bool down);
  // Taps the shown, reachable button bound to `label`; false when there is none.
  bool PressBound(const std::string& label);
  void HandleMouseButton(const SDL_Event& event, bool down);
  void HandleTyping(int key);
  bool HandleMenuKey(int key, unsigned short modifiers);
  void ToggleFullscreen();
  void Draw(bool present);
  bool WatchFrame();
  void HandleWatching(const SDL_Event& event);
  void EndWatch(bool quit);

  Engine& engine_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  _SDL_GameController* controller_ = nullptr;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  UiInput* uiInput_;
  ArenaControls arena_;
  bool mouseFiring_ = false;  // the left button went down on the arena, not on a widget
  Vector2 lastMove_;
  bool lastFire_ = false;
  double frameSeconds_ = 1.0 / 60.0;
  bool typing_ = false;
  std::uint64_t lastCounter_ = 0;
  FrameClock clock_;
  std::uint64_t lookedPrint_ = 0;
  std::uint64_t drawnAt_ = 0;
  long changingFrames_ = 0;
  bool sdlStarted_ = false;
  FrameTimes frameTimes_;  // of the frame under way
  FrameLog* frameLog_ = nullptr;
  FrameTimeOverlay frameMeter_;
  bool showFrameMeter_ = false;  // F2
  bool artToPrepare_ = true;
  std::unique_ptr<WatchPlayback> watching_;
  std::function<bool(bool quit)> watchOver_;  // set while a watch is shown
  bool goesOn_ = true;
  WatchBar watchBar_;
};

}  // namespace gelbound
