#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

namespace gelbound {

// What one frame of the game loop cost, in milliseconds of the wall clock.
struct FrameTimes {
  double frameMs = 0.0;     // since the frame before began: 1000 / fps
  double updateMs = 0.0;    // the engine's tick: fixed steps, Update, destroys
  int fixedSteps = 0;       // physics steps in that tick
  double drawMs = 0.0;      // the scene drawn (0: the frame was not drawn)
  double presentMs = 0.0;   // the drawn frame handed to the screen
  std::size_t objects = 0;  // objects alive in the scene
  std::size_t enemies = 0;  // of which tagged "Enemy"
};

class Scene;
// The objects alive in `scene` and the enemies among them, into `frame`.
void CountObjects(const Scene& scene, FrameTimes& frame);

// --frame-log FILE: one line a frame, its fields apart by spaces in the
// order of the header line that starts the file ("#" and the names), so
// that a sort or a spreadsheet gives the median and the 99th percentile of
// any column. The first field is the wall clock's seconds since the log
// opened.
class FrameLog {
 public:
  static constexpr const char* kHeader = "# wall_s frame_ms update_ms fixed_steps draw_ms present_ms objects enemies";

  FrameLog() = default;
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  ~FrameLog();

  // Truncates `path` and writes the header; false with `error` set when it cannot.
  bool Open(const std::string& path, std::string* error);
  bool IsOpen() const { return file_ != nullptr; }
  void Write(const FrameTimes& frame);

 private:
  std::FILE* file_ = nullptr;
  std::chrono::steady_clock::time_point opened_;
};

}  // namespace gelbound
