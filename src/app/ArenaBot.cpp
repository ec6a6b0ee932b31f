#include "app/ArenaBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/Replay.h"
#include "app/UiQuery.h"
#include "arena/GameManager.h"
#include "arena/UpgradeControll.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "render/ArenaControls.h"
#include "run/BulletScript.h"
#include "run/Kislota.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "run/PotionScript.h"

namespace gelbound {

namespace {

constexpr double kUpgradeEvery = 0.25;
constexpr double kItemEvery = 0.3;
constexpr double kDeathTapEvery = 1.0;
// How often it looks again where to walk and aim, as a player's eye and
// thumb would: a new way every frame is no one's play, and costs the kept
// run a reading every frame.
constexpr double kLookEvery = 0.2;
// How near a threat counts, and how near the autopilot lets enemies come.
constexpr float kEnemyReach = 6.5f;
constexpr float kBossReach = 9.0f;
// The reach is compared with the distance at closest approach, and the lookahead limits how far
// along the acid's path that approach is searched.
constexpr float kAcidReach = 1.4f;
constexpr float kAcidLookahead = 1.2f;
// How near a wall it lets itself be pressed.
constexpr float kWallReach = 2.0f;

// Upgrades by how much they help when two cost the same: damage, fire
// rate, health, regeneration, shot speed, walking speed.
constexpr std::array<int, UpgradeControll::kUpgradeCount> kPreference{1, 2, 0, 5, 3, 4};
// The number key of each upgrade id.
constexpr std::array<int, UpgradeControll::kUpgradeCount> kKeyOf{1, 3, 4, 5, 6, 2};

// Unit vector pointing from the first point to the second, so Away(at, goal) heads towards the
// goal. Points that nearly coincide give +x instead of a division by zero.
Vector2 Away(Vector2 from, Vector2 at) {
  const Vector2 d = at - from;
  const float m = d.Magnitude();
  return m > 1e-4f ? d / m : Vector2{1.0f, 0.0f};
}

Vector2 ForwardOf(const GameObject& object) { return object.transform.right(); }

// Its thumb moves in the steps a kept run holds in a byte, towards the
// middle: a way of unit length stays within the stick's rim.
Vector2 OnReadingGrid(Vector2 way) {
  const auto step = [](float value) { return std::trunc(value * kReadingSteps) / kReadingSteps; };
  return {step(way.x), step(way.y)};
}

// Pushes `stick` as far as makes it read `reading`, past its dead zone.
void PushToRead(Joystick& stick, Vector2 reading) {
  const float length = reading.Magnitude();
  ArenaControls::PushStick(stick, reading.Normalized() * (stick.deadZone + length * (1.0f - stick.deadZone)));
}

}  // namespace

bool ArenaBot::Plays(const Scene& scene) { return scene.FindObjectOfType<GameManager>() != nullptr; }

// Returns a unit direction, or zero when the pushes cancel out. `danger` grows beside `push`
// because opposite threats can cancel in the sum while still being a threat.
Vector2 ArenaBot::Steer(const Scene& scene, Vector2 at) const {
  Vector2 push;
  float danger = 0.0f;
  for (const MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) {
    const Vector2 e = mob->transform().position().xy();
    const float reach = mob->Boss ? kBossReach : kEnemyReach;
    const float d = (at - e).Magnitude();
    if (d > reach) continue;
    // Falls from 1 at contact to 0 at the edge of reach, and is squared for the push. A common mob
    // at 3.25 of 6.5 gives weight 0.5, push 0.25 and danger 0.5; two of them already rule out
    // fetching a potion.
    const float weight = (reach - d) / reach;
    push += Away(e, at) * (weight * weight * (mob->Boss ? 3.0f : 1.0f));
    danger += weight;
  }
  for (const Kislota* acid : scene.FindObjectsOfType<Kislota>()) {
    if (acid->isFake) continue;
    const Vector2 a = acid->transform().position().xy();
    const Vector2 v = ForwardOf(*acid->gameObject()) * acid->SpeedMove;
    const float speed2 = v.x * v.x + v.y * v.y;
    const Vector2 rel = at - a;
    // Time at which the acid comes closest on a straight path, found by projection. Acid flying
    // away clamps to 0, and a standing one skips the division.
    const float t = speed2 > 0 ? std::clamp((rel.x * v.x + rel.y * v.y) / speed2, 0.0f, kAcidLookahead) : 0.0f;
    const Vector2 closest = a + v * t;
    const float miss = (at - closest).Magnitude();
    if (miss > kAcidReach || (t >= kAcidLookahead && rel.Magnitude() > kAcidReach)) continue;
    // Step sideways out of its line (the side it would pass on).
    Vector2 side = miss > 1e-3f ? (at - closest) / miss : Vector2{-v.y, v.x}.Normalized();
    // Sooner hits weigh more: with miss 0.7, t = 0.25 gives 1.5 while t = 1 gives 0.6. The added
    // 0.25 keeps the weight finite at t = 0.
    const float weight = (kAcidReach - miss) / kAcidReach * (1.5f / (t + 0.25f));
    push += side * weight;
    danger += weight;
  }
  // Walls and blocks ("Ground"): a player pinned against one has no way out.
  for (const GameObject* wall : scene.FindGameObjectsWithTag("Ground")) {
    const auto* box = wall->GetComponent<BoxCollider2D>();
    if (!box) continue;
    const Vector2 centre = wall->transform.position().xy() + box->offset;
    const Vector2 half = box->size / 2;
    // Clamping the position to the box gives its nearest point, so a long wall pushes straight out
    // rather than away from its centre. At distance 1 the push is 1.5.
    const Vector2 nearest{std::clamp(at.x, centre.x - half.x, centre.x + half.x),
                          std::clamp(at.y, centre.y - half.y, centre.y + half.y)};
    const float d = (at - nearest).Magnitude();
    if (d < kWallReach) push += Away(nearest, at) * ((kWallReach - d) * 1.5f);
  }
  // Away from corners: the middle keeps the most ways out.
  const float fromMiddle = (at - roomCentre_).Magnitude();
  if (fromMiddle > roomRadius_) push += Away(at, roomCentre_) * ((fromMiddle - roomRadius_) * 0.08f);

  if (danger < 0.6f) {
    // Nothing presses: fetch the nearest potion, else keep moving round the fight.
    float best = std::numeric_limits<float>::max();
    Vector2 goal;
    for (const PotionScript* potion : scene.FindObjectsOfType<PotionScript>()) {
      const Vector2 p = potion->transform().position().xy();
      if ((p - at).Magnitude() < best) {
        best = (p - at).Magnitude();
        goal = p;
      }
    }
    // `best` still at its maximum means no potion was found and `goal` is unset.
    if (best < std::numeric_limits<float>::max()) push += Away(at, goal) * 0.8f;
  }
  // Weak or cancelled pushes would leave the player standing, so the current random heading takes
  // over.
  if (push.Magnitude() < 0.15f) push += strafe_ * 0.4f;
  return push.Magnitude() > 1e-3f ? push.Normalized() : Vector2{};
}

// Returns a unit vector, or zero when no living mob exists; Act then chooses another direction.
Vector2 ArenaBot::Aim(const Scene& scene, const MovePlayer& player, Vector2 at) const {
  const MoveMob* target = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) {
    if (mob->Health <= 0) continue;
    const float d = (mob->transform().position().xy() - at).Magnitude();
    if (d < best) {
      best = d;
      target = mob;
    }
  }
  if (!target) return {};
  Vector2 goal = target->transform().position().xy();
  // Lead a walking target by the shot's flight time.
  float shotSpeed = 10.0f;
  // The first bullet's speed stands for the whole shot. The floor of 1 keeps the division below
  // finite.
  if (!player.Bullets.empty() && player.Bullets.front()) {
    if (const auto* bullet = player.Bullets.front()->GetComponent<BulletScript>())
      shotSpeed = std::max(1.0f, bullet->SpeedMove);
  }
  // One-step estimate: at distance 10 with shot speed 10, a target moving at 2 is aimed at 2 units
  // ahead.
  if (const auto* body = target->GetComponent<Rigidbody2D>()) goal += body->velocity * (best / shotSpeed);
  return Away(at, goal);
}

// Picks the cheapest affordable upgrade below its cap. The strict comparison lets the earlier
// entry of kPreference win a tie.
void ArenaBot::BuyUpgrade(const UpgradeControll& upgrades, const MovePlayer& player) {
  int pick = -1;
  for (int id : kPreference) {
    // Before its first frame the panel has no prices yet.
    if (static_cast<std::size_t>(id) >= upgrades.Prices.size() || upgrades.Level(id) >= UpgradeControll::kCaps[id])
      continue;
    const int price = upgrades.Prices[static_cast<std::size_t>(id)];
    if (price > player.Exp) continue;
    if (pick < 0 || price < upgrades.Prices[static_cast<std::size_t>(pick)]) pick = id;
  }
  if (pick < 0) return;
  // Relies on the number keys having consecutive codes: upgrade 5 maps to 2, hence Alpha1 + 1.
  const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + kKeyOf[static_cast<std::size_t>(pick)] - 1);
  Input::PressKey(key);
  Input::ReleaseKey(key);
}

// Returns how many buttons were pressed; a label without a pressable button is skipped and not
// counted.
int ArenaBot::UseItems(Scene& scene, const MovePlayer& player) {
  int taps = 0;
  const auto tap = [&scene, &taps](const std::string& label) {
    if (Button* button = FindPressableButton(scene, label)) {
      button->Press();
      ++taps;
    }
  };
  // A potion is drunk when it does something, and the health one only once it is needed.
  if (player.Health < player.MaxHealth * 7 / 10) tap("MovePlayer.PotionUse(0)");
  if (player.TimerMultiAttack < 16.0f) tap("MovePlayer.PotionUse(1)");
  tap("MovePlayer.PotionUse(2)");
  // Needs both a full timer and a mob within 5 units, and stops at the first such mob so the
  // attack is tapped once.
  if (player.TimerMultiAttack >= static_cast<float>(player.MaxEnergy)) {
    const Vector2 at = player.transform().position().xy();
    for (const MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) {
      if ((mob->transform().position().xy() - at).Magnitude() < 5.0f) {
        tap("MovePlayer.UltraAttack()");
        break;
      }
    }
  }
  return taps;
}

// Prefers the advert button, but `continued_` allows that press only once; later calls go for the
// leave button.
int ArenaBot::AfterDeath(Scene& scene) {
  if (!continued_) {
    if (Button* advert = FindPressableButton(scene, "RewAd.ShowAd(1)")) {
      continued_ = true;
      advert->Press();
      return 1;
    }
  }
  if (Button* leave = FindPressableButton(scene, "MovePlayer.Leave()")) {
    leave->Press();
    return 1;
  }
  return 0;
}

void ArenaBot::Walk(Scene& scene, Vector2 way) {
  way = OnReadingGrid(way);
  Input::SetAxis("Horizontal", way.x);
  Input::SetAxis("Vertical", way.y);
  for (Joystick* stick : ShownJoysticks(scene, 0)) {
    way.Magnitude() > 0.0f ? PushToRead(*stick, way) : stick->Release();
  }
}

void ArenaBot::Look(const Scene& scene, const MovePlayer& player) {
  const Vector2 at = player.transform().position().xy();
  move_ = OnReadingGrid(Steer(scene, at));
  aim_ = OnReadingGrid(Aim(scene, player, at));
  if (aim_.Magnitude() < 0.5f) aim_ = move_.Magnitude() > 0.5f ? move_ : OnReadingGrid(strafe_);
  if (aim_.x == 0.0f) aim_.x = 1e-3f;
  if (aim_.y == 0.0f) aim_.y = 1e-3f;
}

int ArenaBot::Act(Scene& scene, double now) {
  Input::SetButton("Fire1", true);
  MovePlayer* player = scene.FindObjectOfType<MovePlayer>();
  if (!player) {
    if (now < nextDeathTap_) return 0;
    nextDeathTap_ = now + kDeathTapEvery;
    return AfterDeath(scene);
  }
  if (Button* resume = FindPressableButton(scene, "MovePlayer.PauseGame(1)")) {
    resume->Press();
    return 1;
  }
  if (now >= nextStrafeTurn_) {
    nextStrafeTurn_ = now + 2.5;
    const float turn = std::uniform_real_distribution<float>(0.0f, 6.2831853f)(rng_);
    strafe_ = {std::cos(turn), std::sin(turn)};
  }
  if (now >= nextLook_) {
    nextLook_ = now + kLookEvery;
    Look(scene, *player);
  }
  Walk(scene, move_);
  for (Joystick* stick : ShownJoysticks(scene, 1)) PushToRead(*stick, aim_);
  int taps = 0;
  if (now >= nextUpgrade_) {
    nextUpgrade_ = now + kUpgradeEvery;
    if (const auto* upgrades = player->GetComponent<UpgradeControll>()) BuyUpgrade(*upgrades, *player);
  }
  if (now >= nextItem_) {
    nextItem_ = now + kItemEvery;
    taps += UseItems(scene, *player);
  }
  return taps;
}

}  // namespace gelbound
