#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Camera;
class MovePlayer;

// A small, brief shake of the drawn view when a hit lands that matters:
// the player hurt, a boss hit; never on every shot. It moves the picture
// through the camera's drawn `shake`, never the camera the game sees, and
// follows the comfort option (off, low, full), read when the run starts.
// It settles in real time, so a pause or a death never freezes it askew.
// The scene sets camera and player.
class ViewShake : public ComponentOf<ViewShake> {
 public:
  static constexpr float kHurtKick = 0.16f;     // world units, at full
  static constexpr float kBossHitKick = 0.07f;  // world units, at full
  static constexpr float kLowShare = 0.4f;      // of full, at low
  static constexpr float kSettleSeconds = 0.2f;

  Ref<Camera> camera;
  Ref<MovePlayer> player;

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(camera, player); }

  // The drawn offset `kick` world units strong, `phase` seconds in: a
  // tremble that never leaves a circle of that radius.
  static Vector2 Offset(float kick, double phase);

 private:
  bool PlayerHurt();
  bool BossHit();

  float strength_ = 1.0f;  // 0 off, kLowShare low, 1 full
  float kick_ = 0.0f;      // world units, settling to 0
  double phase_ = 0.0;
  int playerHealth_ = -1;
  int bossCount_ = 0;
  long bossHealth_ = 0;
};

}  // namespace gelbound
