#pragma once

namespace gelbound {

// The clock the game reads. The engine sets these; game code reads them
// (and writes timeScale: 0 stops physics steps and every scaled timer).
struct Time {
  // Inside FixedUpdate: the step length; inside Update: the frame's scaled time.
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1.0f;
  // Scaled seconds since the engine started.
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline long frameCount = 0;

  static void Reset();
};

}  // namespace gelbound
