#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector.h"

struct SDL_Renderer;

namespace gelbound {

class TextCache;

// The strip along the bottom of a watched run: play or pause, the three
// speeds, the seek bar with the run's time, and the way back. It draws
// over the run and says what a click on it asks for.
class WatchBar {
 public:
  enum class Action { None, TogglePause, Speed1, Speed2, Speed4, Seek, Back };

  struct State {
    bool paused = false;
    int speed = 1;
    double seconds = 0.0;
    double totalSeconds = 0.0;
  };

  void Draw(SDL_Renderer* renderer, TextCache& texts, int width, int height, const State& state) const;
  // What a click at `at` (in output pixels) asks for; for Seek, `*fraction`
  // is where along the run, 0 to 1.
  Action Hit(Vector2 at, int width, int height, double* fraction) const;

 private:
  struct Place {
    Action action;
    float x, y, width, height;
  };
  std::vector<Place> Layout(int width, int height) const;
};

}  // namespace gelbound
