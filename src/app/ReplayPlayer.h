#pragma once

#include <cstddef>
#include <string>

#include "app/Replay.h"

namespace gelbound {

class Engine;

// Plays a replay's frames into an engine whose scene was started from the
// replay's start state, and compares every checkpoint as its frame starts.
class ReplayPlayer {
 public:
  ReplayPlayer(const Replay& replay, Engine& engine);

  // Puts the next frame's taps and input in place. False once every
  // recorded frame has been played.
  bool BeforeFrame();
  // The frame time the next frame was played with.
  double FrameSeconds() const { return replay_.frames[next_ - 1].seconds; }
  // "" while every checkpoint so far matched; else the first that did not.
  const std::string& Difference() const { return difference_; }
  std::size_t ChecksDone() const { return checksDone_; }

 private:
  void FrameStarts();

  const Replay& replay_;
  Engine& engine_;
  std::size_t next_ = 0;
  std::size_t nextCheck_ = 0;
  std::size_t checksDone_ = 0;
  double runSeconds_ = 0.0;
  std::string difference_;
};

}  // namespace gelbound
