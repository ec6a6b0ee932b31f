#pragma once

namespace gelbound {

// The window's frame times in whole ticks of 1/720 s, which divide the
// usual refresh rates (60, 72, 90, 120, 144, 240 Hz): a run in the window
// then plays with frame times a replay keeps as a small number, and
// steady frames as nothing at all. What a frame's ticks leave over or take
// ahead of the measured time goes to the next, so the game's clock keeps
// to the wall clock.
class FrameClock {
 public:
  static constexpr int kTicksPerSecond = 720;

  // The time to play the frame that took `measuredSeconds` with: at least one tick.
  double Take(double measuredSeconds);

 private:
  double carry_ = 0.0;
};

}  // namespace gelbound
