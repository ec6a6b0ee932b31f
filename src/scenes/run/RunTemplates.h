#pragma once

#include <string>
#include <vector>

#include "platform/ui/Color.h"

namespace gelbound {

class GameObject;
class Scene;

// The small templates of the arena: sounds, effects, pop-up numbers,
// pickups, potions, the player's shots and special attacks, enemy acid and
// spread attacks. Each is made once per scene and copied as the run goes.
namespace run_templates {

inline constexpr int kElements = 5;

// The pop-up numbers, each in its own style: what the player deals in warm
// white, what it takes in red, what it heals in green.
inline constexpr Color kDealtNumber = Color::Rgb(255, 246, 214);
inline constexpr Color kTakenNumber = Color::Rgb(255, 72, 72);
inline constexpr Color kHealNumber = Color::Rgb(120, 255, 140);

// A sound object: plays `clip` when made and removes itself once it ends.
GameObject* Sound(Scene& scene, const std::string& clip, float volume = 1.0f);
// A picture that stays `seconds`, drawn on `layer`, swelling and fading as it goes.
GameObject* Effect(Scene& scene, const std::string& name, const std::string& sprite, float size, float seconds,
                   int layer, Color tint = Color::White());
// A pop-up number: a child "text" `height` units high, drawn on `layer`,
// that rises and fades over its lifetime.
GameObject* Popup(Scene& scene, const std::string& name, Color colour, float height, int layer);
GameObject* ExpPickup(Scene& scene, GameObject* pickupSound);
// The three potions by id: 0 health, 1 energy, 2 experience.
std::vector<GameObject*> Potions(Scene& scene);
// The player's projectile for each element (tag "Magic").
std::vector<GameObject*> PlayerShots(Scene& scene);
// The special attacks made at the player for elements 0 to 2 (tag "MA_death").
std::vector<GameObject*> SpecialAttacks(Scene& scene);

// How an enemy's acid looks and flies: its picture and size (world units),
// speed, the debuff it gives (0 none) and the damage it carries until its
// enemy writes its own.
struct AcidLook {
  std::string sprite;
  float size = 0.4f;
  float speed = 6.0f;
  int debuf = 0;
  int damage = 10;
};
// One flying acid projectile (tag "Kislota"), with its shot sound and splash.
GameObject* Acid(Scene& scene, const std::string& name, const AcidLook& look, GameObject* sound, GameObject* splash);
// A spread attack: copies of acid fanned out from the attacker, at the given
// angles (degrees from the attacker's aim) and speeds; it removes itself once
// they have flown off.
GameObject* Spread(Scene& scene, const std::string& name, const AcidLook& look, const std::vector<float>& angles,
                   const std::vector<float>& speeds, GameObject* sound, GameObject* splash);
// Angles of `count` shots evenly round a circle, the first at `start`.
std::vector<float> Ring(int count, float start = 0.0f);

}  // namespace run_templates

}  // namespace gelbound
