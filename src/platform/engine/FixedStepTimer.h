#pragma once

namespace gelbound {

// Turns frame times into a whole number of fixed physics steps. A frame
// that owes more than `maxSteps` runs that many and forgets the rest, so a
// stall never makes the game race to catch up. The step length is asked
// for at every frame (the engine passes Time::fixedDeltaTime), so it has
// one home.
class FixedStepTimer {
 public:
  explicit FixedStepTimer(int maxSteps = 8) : maxSteps_(maxSteps) {}

  // Adds a frame's scaled time; returns how many steps of `stepSeconds` to run now.
  int Advance(double seconds, double stepSeconds);
  double Accumulated() const { return accumulator_; }
  void Reset() { accumulator_ = 0.0; }

 private:
  int maxSteps_;
  double accumulator_ = 0.0;
};

}  // namespace gelbound
