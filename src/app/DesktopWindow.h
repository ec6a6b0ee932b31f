#pragma once

#include <functional>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace gelbound {

class Engine;

// The game in a desktop window: SDL events in, the measured frame time to
// the engine, the scene drawn each frame. Losing focus or being minimised
// pauses the application; coming back resumes it; closing the window quits.
class DesktopWindow {
 public:
  explicit DesktopWindow(Engine& engine) : engine_(engine) {}
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  bool Open(std::string* error);
  // Runs until the player quits (or `seconds` of game time have passed).
  // `beforeFrame` runs before each tick with the seconds so far; false stops.
  void Run(const std::function<bool(double)>& beforeFrame, std::optional<double> seconds);

 private:
  void Handle(const SDL_Event& event);
  void Draw();

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdlStarted_ = false;
};

}  // namespace gelbound
