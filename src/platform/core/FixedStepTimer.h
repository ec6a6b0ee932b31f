#pragma once

namespace gelbound {

// Turns frame times into a whole number of fixed physics steps. A frame
// that owes more than `maxSteps` runs that many and forgets the rest, so a
// stall never makes the game race to catch up.
class FixedStepTimer {
 public:
  explicit FixedStepTimer(double stepSeconds = 0.02, int maxSteps = 8) : step_(stepSeconds), maxSteps_(maxSteps) {}

  // Adds a frame's scaled time; returns how many steps to run now.
  int Advance(double seconds);
  double Accumulated() const { return accumulator_; }
  double StepSeconds() const { return step_; }
  void Reset() { accumulator_ = 0.0; }

 private:
  double step_;
  int maxSteps_;
  double accumulator_ = 0.0;
};

}  // namespace gelbound
