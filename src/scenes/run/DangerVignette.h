#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Image;
class MovePlayer;

// The view's edge darkens red as the player's health falls below a third,
// deeper the nearer it comes to nothing, so a player in a crowd feels the
// danger without looking at the bar; each hurt pulses it briefly, unless
// the comfort options reduce flashes (then no full-screen flash at all).
// The scene sets player and image (a picture over the whole view).
class DangerVignette : public ComponentOf<DangerVignette> {
 public:
  static constexpr float kFromShare = 1.0f / 3.0f;  // of MaxHealth, where the edge begins to show
  static constexpr float kDeepest = 0.85f;          // its opacity at no health
  static constexpr float kPulse = 0.45f;            // the opacity a hurt flashes up to
  static constexpr float kPulseSeconds = 0.15f;

  Ref<MovePlayer> player;
  Ref<Image> image;

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(player, image); }

  // The edge's opacity at `health` of `maxHealth`, without a pulse.
  static float LowHealthOpacity(int health, int maxHealth);

 private:
  bool flashes_ = true;
  float pulse_ = 0.0f;
  int health_ = -1;
};

}  // namespace gelbound
