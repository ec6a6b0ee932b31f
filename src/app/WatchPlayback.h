#pragma once

#include "render/WatchBar.h"

namespace gelbound {

class ReplayWatch;

// How a watched run goes on the screen: paused or playing at ×1, ×2 or ×4
// of its recorded pace, and moved along by the seek bar or the arrows.
class WatchPlayback {
 public:
  static constexpr double kArrowSeconds = 10.0;
  // At most this many recorded frames a shown frame: a slow machine plays
  // ×4 slower rather than falling ever further behind.
  static constexpr int kMostFramesPerShown = 16;

  explicit WatchPlayback(ReplayWatch& watch) : watch_(watch) {}

  // Plays the recorded frames that `realSeconds` of watching cover.
  void Advance(double realSeconds);
  // What the bar's buttons do; `fraction` is where along the run for Seek.
  void Act(WatchBar::Action action, double fraction);
  void TogglePause() { paused_ = !paused_; }
  void SetSpeed(int speed);
  // Forward or back by `seconds` of the run.
  void SeekBy(double seconds);
  void SeekToFraction(double fraction);
  void Back() { backAsked_ = true; }

  // Over: played to its end, or the player went back.
  bool Over() const;
  WatchBar::State BarState() const;
  ReplayWatch& Watch() { return watch_; }

 private:
  void SeekToSeconds(double seconds);

  ReplayWatch& watch_;
  bool paused_ = false;
  int speed_ = 1;
  double owed_ = 0.0;  // watching time not yet played
  bool backAsked_ = false;
};

}  // namespace gelbound
