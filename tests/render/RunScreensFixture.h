#pragma once

#include <cstdlib>
#include <string>
#include <tuple>

#include "lobby/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Camera.h"
#include "render/ScreenCheck.h"
#include "render/TapTargets.h"
#include "render/WorldRenderer.h"
#include "run/MoveMob.h"

namespace gelbound::testing {

// A run's scene drawn headless at 1280 x 720 and checked as the menu's
// screens are. With GELBOUND_SHOTS_DIR set, every frame checked is also
// written there as PNG.
class RunScreensFixture : public MenuFixture {
 protected:
  ~RunScreensFixture() override {
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  // The frame's texts, drawn; and every control a tap reaches takes a
  // fingertip on a phone held sideways.
  int Check(const std::string& root, const std::string& shot) {
    const int checked = screen_.CheckScreen(*engine.ActiveScene(), root);
    for (const auto& [width, height, pixelsPerPoint] :
         {std::tuple{844, 390, 1.0f}, std::tuple{800, 360, 1.0f}, std::tuple{2340, 1080, 3.0f}}) {
      std::string faults;
      for (const std::string& fault : TapSizeFaults(*engine.ActiveScene(), width, height, pixelsPerPoint))
        faults += "\n  " + fault;
      EXPECT_TRUE(faults.empty()) << shot << " at " << width << "x" << height << ":" << faults;
    }
    if (const char* dir = std::getenv("GELBOUND_SHOTS_DIR")) {
      EXPECT_TRUE(screen_.SavePng(std::string(dir) + "/" + shot + ".png"));
    }
    return checked;
  }
  int EnemiesInView() const {
    const Camera* camera = WorldRenderer::ActiveCamera(*engine.ActiveScene());
    int seen = 0;
    for (const MoveMob* mob : engine.ActiveScene()->FindObjectsOfType<MoveMob>()) {
      const Vector2 at = camera->WorldToScreen(mob->transform().position().xy(), {1280, 720});
      seen += at.x > 0 && at.y > 0 && at.x < 1280 && at.y < 720;
    }
    return seen;
  }
  // Both sticks' aim held at `direction`, the fire button down.
  void Aim(Vector2 direction) {
    for (Joystick* stick : engine.ActiveScene()->FindObjectsOfType<Joystick>()) {
      if (stick->role == JoystickRole::Aim) stick->SetThumb(direction);
    }
    Input::SetButton("Fire1", true);
  }

  ScreenCheck screen_;
};

}  // namespace gelbound::testing
