/*
 * Gives each test its own engine, preferences and device, so only process-wide state, the log echo
 * and the random seed, needs setting by hand. A test calls Load first, then advances time with
 * Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/TestDevice.h"

namespace gelbound::testing {

// A headless engine over a memory store, seeded, with one scene "test"
// that the test builds.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture() {
    Debug::SetEchoToStderr(false);
    // Members are built before this body runs, so the seed is set after the engine exists.
    Random::InitState(1234);
  }
  ~EngineFixture() override { Debug::SetEchoToStderr(true); }

  Scene& Load(std::function<void(Scene&)> build, const std::string& name = "test") {
    engine.RegisterScene(name, std::move(build));
    EXPECT_TRUE(engine.LoadSceneNow(name));
    return *engine.ActiveScene();
  }
  // At the default step, Frames(60) advances one second.
  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
  }

  MemoryPreferenceStore prefs;
  TestDevice device;
  Engine engine{prefs, device};
};

}  // namespace gelbound::testing
