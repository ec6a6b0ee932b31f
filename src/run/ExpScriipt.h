#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Collider2D;
class GameObject;

// An experience pickup: flies straight at the player from anywhere and,
// on touching it, is worth kExp to both the spendable and the total
// experience of the run.
// Scene sets: ShotSound (pickup sound template), Speed; a trigger collider
// on Pickup. `Player` is found by the tag "Player" when it is made.
class ExpScriipt : public ComponentOf<ExpScriipt> {
 public:
  static constexpr int kExp = 7;

  GameObject* ShotSound = nullptr;
  ObjectRef Player;  // the player's position holder
  float Speed = 5.0f;

  void VisitRefs(RefVisitor& visit) override { visit(Player); }
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace gelbound
