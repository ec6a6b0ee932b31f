#pragma once

#include <array>
#include <cstddef>

struct SDL_Renderer;

namespace gelbound {

class TextCache;

// The developers' frame meter (F2 in the window): the frames per second
// of the last second or so and a graph of the last kFrames frame times,
// one bar a frame, with lines at 60 and 30 fps, in the top-right corner.
class FrameTimeOverlay {
 public:
  static constexpr std::size_t kFrames = 120;
  // The graph's top, in milliseconds: a stall taller than this is cut.
  static constexpr double kGraphMs = 50.0;

  void Add(double frameMs);
  // Frames per second over the frames kept; 0 before the first.
  double Fps() const;
  // The slowest frame kept, in milliseconds.
  double WorstMs() const;
  void Draw(SDL_Renderer* renderer, TextCache& texts, int width) const;

 private:
  std::array<double, kFrames> frames_{};
  std::size_t next_ = 0;   // where the next frame goes
  std::size_t count_ = 0;  // frames kept, up to kFrames
};

}  // namespace gelbound
