/*
 * Makes the objects that a run copies for its sounds, effects, numbers, pickups and attacks. The
 * functions create a template in the scene, set up its components and return it; movement, hits
 * and removal are left to those components. Templates refer to one another: a player shot gets a
 * sound and an end effect made along with it, while acid is handed a sound and a splash made
 * beforehand. Ring can supply the angles that Spread turns into drops.
 */
#include "scenes/run/RunTemplates.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "profile/ComfortOptions.h"
#include "run/BulletScript.h"
#include "run/DestroyWithTimer.h"
#include "run/ExpScriipt.h"
#include "run/Kislota.h"
#include "run/MA_controll.h"
#include "run/PotionScript.h"
#include "scenes/run/FadeWithLife.h"
#include "scenes/run/RunLayout.h"

namespace gelbound::run_templates {

namespace {

constexpr float kPopupSeconds = 0.8f;
constexpr float kPopupRise = 0.9f;
constexpr float kShotPictureSize = 1.0f;

void Lifetime(GameObject* object, float seconds) { object->AddComponent<DestroyWithTimer>()->TargetTime = seconds; }

// For things that notice a touch without blocking it. Potions do not use this and add their circle
// themselves.
void Trigger(GameObject* object, float radius) {
  auto* collider = object->AddComponent<CircleCollider2D>();
  collider->radius = radius;
  collider->isTrigger = true;
}

// The pitch of each element's shot, on top of its own clip.
constexpr float kShotPitch[kElements] = {1.0f, 1.1f, 0.95f, 1.0f, 1.05f};
// Indexed by element, like the pitches above. Raising kElements without adding a clip here would
// leave a null entry, which cannot become the std::string that Sound takes.
constexpr const char* kShotClip[kElements] = {"shot/fire", "shot/ice", "shot/poison", "shot/water", "shot/lightning"};

}  // namespace

GameObject* Sound(Scene& scene, const std::string& clip, float volume) {
  GameObject* sound = scene.CreateTemplate("Sound " + clip);
  auto* source = sound->AddComponent<AudioSource>();
  source->clip = NamedClip(clip);
  source->volume = volume;
  source->playOnAwake = true;
  return sound;
}

GameObject* Effect(Scene& scene, const std::string& name, const std::string& sprite, float size, float seconds,
                   int layer, Color tint) {
  GameObject* effect = scene.CreateTemplate(name);
  // Order -1 keeps an effect behind pictures at order 0 on the same layer, such as the player's
  // shots on kShotLayer.
  SpriteRenderer* picture = AddPicture(effect, sprite, size, layer, -1);
  picture->color = tint;
  Lifetime(effect, seconds);
  auto* fade = effect->AddComponent<FadeWithLife>();
  fade->sprite = picture;
  // This finds the timer that Lifetime added above. Looked up any earlier, there would be none,
  // and the fade would have no life to follow.
  fade->life = effect->GetComponent<DestroyWithTimer>();
  return effect;
}

GameObject* Popup(Scene& scene, const std::string& name, Color colour, float height, int layer) {
  GameObject* popup = scene.CreateTemplate(name);
  Lifetime(popup, kPopupSeconds);
  // The timer sits on the parent, so the number goes as a whole after 0.8 seconds. The label gets
  // no string here; the number has to be written into each copy's "text" child.
  GameObject* text = scene.CreateObject("text", popup);
  auto* label = text->AddComponent<Text>();
  label->color = colour;
  label->bold = true;
  auto* widget = text->AddComponent<WorldWidget>();
  widget->size = {1.6f, height};
  widget->offset = {0.0f, 0.5f};
  widget->rise = kPopupRise;
  widget->popup = true;
  widget->sortingLayer = layer;
  // A player who turned the numbers off sees none: every copy carries this.
  widget->SetEnabled(ComfortOptions::Read(scene.Prefs(), scene.GetEngine().GetSettings()).damageNumbers);
  return popup;
}

GameObject* ExpPickup(Scene& scene, GameObject* pickupSound) {
  GameObject* exp = scene.CreateTemplate("ExpPoint");
  exp->layer = PhysicsLayer::Pickup;
  AddPicture(exp, "pickup/exp", 0.32f, runkit::kGroundLayer, 1);
  // The trigger is 0.4 across, a little wider than the 0.32 picture, so a pickup counts just
  // before the drawn edges meet.
  Trigger(exp, 0.2f);
  auto* pickup = exp->AddComponent<ExpScriipt>();
  pickup->ShotSound = pickupSound;
  pickup->Speed = 7.0f;
  return exp;
}

std::vector<GameObject*> Potions(Scene& scene) {
  std::vector<GameObject*> potions;
  // The loop index serves as name, picture and ID, so the returned list can be indexed by potion
  // id. Its length has to match RunHud::kPotions, which sizes the buttons and counts.
  for (int id = 0; id < 3; ++id) {
    GameObject* potion = scene.CreateTemplate("Potion" + std::to_string(id));
    potion->tag = "potion";
    potion->layer = PhysicsLayer::Pickup;
    AddPicture(potion, "potion/" + std::to_string(id), 0.7f, runkit::kGroundLayer, 2);
    // A body that does not move: a potion is no wall for the crowd to plan around.
    potion->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    potion->AddComponent<CircleCollider2D>()->radius = 0.3f;
    potion->AddComponent<PotionScript>()->ID = static_cast<std::uint8_t>(id);
    potions.push_back(potion);
  }
  return potions;
}

std::vector<GameObject*> PlayerShots(Scene& scene) {
  std::vector<GameObject*> shots;
  for (int e = 0; e < kElements; ++e) {
    GameObject* shot = scene.CreateTemplate("FireBall" + std::to_string(e));
    shot->tag = "Magic";
    shot->layer = PhysicsLayer::PlayerProjectile;
    // Drawn larger than its trigger: the picture is the comet and its trail.
    AddPicture(shot, "shot/" + std::to_string(e), kShotPictureSize, runkit::kShotLayer, 0);
    Trigger(shot, 0.16f);
    auto* bullet = shot->AddComponent<BulletScript>();
    // Every element makes three templates, the shot, its sound and its end effect, 15 in all. Only
    // the shots are returned; the others are reached through BulletScript.
    bullet->ShotSound = Sound(scene, kShotClip[e], 0.5f);
    bullet->SetPitch = kShotPitch[e];
    bullet->MagicDestroy = Effect(scene, "ShotEnd" + std::to_string(e), "effect/hit", 0.5f, 0.15f, runkit::kShotLayer,
                                  Color::Rgb(255, 255, 255, 200));
    shots.push_back(shot);
  }
  return shots;
}

std::vector<GameObject*> SpecialAttacks(Scene& scene) {
  struct Attack {
    float size, radius, speed, growth, seconds;
  };
  // Fire: a ring that rolls outwards; ice: a quick wide nova; poison: a
  // slow field of thorns that lingers.
  const Attack attacks[3] = {
      {2.0f, 0.9f, 2.0f, 2.2f, 2.5f}, {2.0f, 0.9f, 0.5f, 3.5f, 1.4f}, {2.0f, 0.9f, 1.0f, 0.9f, 5.0f}};
  std::vector<GameObject*> made;
  for (int e = 0; e < 3; ++e) {
    GameObject* attack = scene.CreateTemplate("MA_st" + std::to_string(e));
    attack->tag = "MA_death";
    attack->layer = PhysicsLayer::SpecialAttack;
    // Pictures 0 to 2 follow the element; 3 and 4 are used by the lasting attacks in RunPlayer. At
    // its starting size the picture reaches 1.0 from the centre, 0.1 beyond the trigger.
    AddPicture(attack, "effect/" + std::to_string(e), attacks[e].size, runkit::kGroundLayer, 5)->color =
        Color::Rgb(255, 255, 255, 210);
    Trigger(attack, attacks[e].radius);
    auto* motion = attack->AddComponent<MA_controll>();
    motion->Speed = attacks[e].speed;
    motion->SpeedScale = attacks[e].growth;
    motion->TargetTime = attacks[e].seconds;
    made.push_back(attack);
  }
  return made;
}

namespace {

// Fills in an object it is given instead of creating one, so that Acid can use it on a template
// and Spread on each child drop.
void MakeAcid(GameObject* acid, const AcidLook& look, GameObject* sound, GameObject* splash) {
  acid->tag = "Kislota";
  acid->layer = PhysicsLayer::EnemyProjectile;
  AddPicture(acid, look.sprite, look.size, runkit::kDangerLayer, 0);
  // The trigger is 0.84 of the picture's width, so a graze by the drawn edge does not count: a
  // size of 0.4 gives a radius of 0.168, or 0.336 across.
  Trigger(acid, look.size * 0.42f);
  auto* kislota = acid->AddComponent<Kislota>();
  kislota->SpeedMove = look.speed;
  kislota->Damage = look.damage;
  // Narrowed to eight bits, so debuff ids have to stay within 0 to 255; 256 would become 0, which
  // means no debuff.
  kislota->Debuf = static_cast<std::uint8_t>(look.debuf);
  kislota->ShotSound = sound;
  kislota->KislotaDestroy = splash;
}

}  // namespace

GameObject* Acid(Scene& scene, const std::string& name, const AcidLook& look, GameObject* sound, GameObject* splash) {
  GameObject* acid = scene.CreateTemplate(name);
  MakeAcid(acid, look, sound, splash);
  return acid;
}

GameObject* Spread(Scene& scene, const std::string& name, const AcidLook& look, const std::vector<float>& angles,
                   const std::vector<float>& speeds, GameObject* sound, GameObject* splash) {
  GameObject* spread = scene.CreateTemplate(name);
  Lifetime(spread, 0.5f);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    AcidLook drop = look;
    // Speeds repeat when there are fewer of them than angles: {4, 6} over five angles gives 4, 6,
    // 4, 6, 4. The empty list is tested first because a remainder by zero is undefined; it leaves
    // every drop at the look's own speed.
    drop.speed = speeds.empty() ? look.speed : speeds[i % speeds.size()];
    GameObject* part = scene.CreateObject("drop", spread);
    // Only the first drop of a volley is heard: one sound, not a dozen.
    MakeAcid(part, drop, i == 0 ? sound : nullptr, splash);
    const float rad = angles[i] * 3.14159265f / 180.0f;
    // A drop starts 0.3 from the centre along its own angle and is turned the same way, so 90
    // degrees starts at (0, 0.3). Both values are local, so turning the parent turns the whole
    // fan.
    part->transform.localPosition = Vector3{std::cos(rad), std::sin(rad), 0.0f} * 0.3f;
    part->transform.localRotation = Rotation{angles[i], false};
  }
  return spread;
}

std::vector<float> Ring(int count, float start) {
  std::vector<float> angles;
  // Ring(4, 45) gives 45, 135, 225 and 315; the full turn is left out, as it would repeat the
  // first angle. Angles are not wrapped, so they can reach 360 or more, and a count of 0 gives an
  // empty list.
  for (int i = 0; i < count; ++i) angles.push_back(start + 360.0f * i / count);
  return angles;
}

}  // namespace gelbound::run_templates
