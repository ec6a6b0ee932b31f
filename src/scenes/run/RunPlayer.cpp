/*
 * Assembles a run's player, then its camera and music, and ties the player to the HUD.
 * BuildRunPlayer comes first, because the camera follows the object it returns and the wiring
 * functions need its MovePlayer. Camera and music are returned inactive, for the player to switch
 * on. WireRunHud hands over the camera along with the widgets, so both the camera and the HUD have
 * to exist before it is called.
 */
#include "scenes/run/RunPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "run/CameraFollow.h"
#include "run/MA_water.h"
#include "run/MovePlayer.h"
#include "scenes/run/MusicFollowsPause.h"
#include "scenes/run/PauseOnFocusLoss.h"
#include "scenes/run/RunHud.h"
#include "scenes/run/RunLayout.h"

namespace gelbound {

namespace {

// The view: 12 units high, about 21 wide at 16:9.
constexpr float kViewHalfHeight = 6.0f;

// A lasting special attack: a ring carried round the player, shown by the
// special attack and hidden again after its time.
GameObject* LastingAttack(Scene& scene, GameObject* player, const std::string& name, const std::string& sprite,
                          float radius, float spin) {
  // The picture is 2.2 times the radius, slightly wider than the trigger's diameter: a radius of
  // 1.7 gives a picture of 3.74 over a trigger of 3.4.
  GameObject* attack = scene.CreateObject(name, player);
  attack->tag = "MA_death";
  attack->layer = PhysicsLayer::SpecialAttack;
  AddPicture(attack, sprite, radius * 2.2f, runkit::kGroundLayer, 5)->color = Color::Rgb(255, 255, 255, 200);
  auto* collider = attack->AddComponent<CircleCollider2D>();
  collider->radius = radius;
  collider->isTrigger = true;
  attack->AddComponent<MA_water>()->Speed = spin;
  attack->SetActive(false);
  return attack;
}

}  // namespace

// Each part is written into MovePlayer as it is made, and the returned struct repeats the ones a
// caller still has to dress or pass on. Body and Hurt have no picture yet.
RunPlayer BuildRunPlayer(Scene& scene, Vector3 start) {
  RunPlayer parts;
  GameObject* player = scene.CreateObject("Player");
  player->tag = "Player";
  player->layer = PhysicsLayer::Player;
  player->transform.localPosition = start;
  // Heavier than any slime, so a crowd jostles the player without carrying it off.
  player->AddComponent<Rigidbody2D>()->mass = 5.0f;
  // The body circle is 0.7 across, well inside the ring picture of 1.1 * 1.1 = 1.21, so others can
  // overlap the drawn edge before they touch the player.
  player->AddComponent<CircleCollider2D>()->radius = 0.35f;
  auto* voice = player->AddComponent<AudioSource>();
  auto* bottle = player->AddComponent<AudioSource>();
  auto* move = player->AddComponent<MovePlayer>();
  parts.player = player;
  parts.move = move;

  move->MaxEnergy = 20;
  move->EnergyRegen = 1;
  move->Defense = 0.0;
  move->CountPotions = {0, 0, 0};
  move->bufID = 0;  // not -1: the lobby's buff is read at start
  move->audioSource = voice;
  move->audioSourceBottle = bottle;
  move->damage = NamedClip("hurt");
  move->step = NamedClip("step");
  move->SoundBottlePickup = NamedClip("pickup");
  move->SoundBottleDrink = NamedClip("potion");

  // Under the body: the player is found at a glance in any crowd.
  AddPicture(scene.CreateObject("Ring", player), "ring/player", kRunPlayerSize * 1.1f, runkit::kPlayerLayer, 0);
  parts.body = scene.CreateObject("Body", player);
  move->RotationObject = parts.body;
  parts.hurt = scene.CreateObject("Hurt", player);
  parts.hurt->SetActive(false);
  move->isDamage = parts.hurt;

  parts.pivot = scene.CreateObject("RotationMagic", player);
  move->RotationMagic = parts.pivot;
  // As a child of the pivot, the muzzle circles the player at 0.75 when the pivot turns. A shot
  // placed there with the 0.16 trigger from RunTemplates clears the 0.35 body circle by 0.24.
  GameObject* muzzle = scene.CreateObject("PointOfShot", parts.pivot);
  muzzle->transform.localPosition = {0.75f, 0.0f, 0.0f};
  move->PointOfShot = muzzle;

  // These two are made once, as children of the player, and are only shown and hidden afterwards.
  // The attacks of elements 0 to 2 are templates instead, copied for each use.
  move->MA_water = LastingAttack(scene, player, "MA_water", "effect/3", 1.7f, 2.0f);
  move->MA_lightning = LastingAttack(scene, player, "MA_lightning", "effect/4", 2.1f, 3.5f);
  return parts;
}

GameObject* BuildRunCamera(Scene& scene, GameObject* player, Vector3 start) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->transform.localPosition = start;
  auto* view = camera->AddComponent<Camera>();
  view->orthographicSize = kViewHalfHeight;
  view->backgroundColor = Color::Rgb(24, 26, 34);
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->Player = player;
  follow->Speed = 2.5f;
  // The player shows it at the start of the run.
  camera->SetActive(false);
  return camera;
}

GameObject* BuildRunMusic(Scene& scene) {
  GameObject* music = scene.CreateObject("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = NamedClip("battleMusic");
  source->outputGroup = "Music";
  source->loop = true;
  // This takes effect when the player activates the object, not here, because the object is
  // switched off before it is returned.
  source->playOnAwake = true;
  source->volume = 0.7f;
  music->AddComponent<MusicFollowsPause>();
  music->SetActive(false);
  return music;
}

void WireRunHud(MovePlayer& move, const RunHud& hud, GameObject* camera) {
  // Layout lists are indexed by the layout id, 1 for the phone: entry 0 stays empty.
  move.MeCamera = {nullptr, camera};
  move.expText = {nullptr, hud.expText};
  move.HealthUI = {nullptr, hud.health};
  move.Energy = {nullptr, hud.energy};
  move.BufImg = {nullptr, hud.bufImg};
  move.DeahtPanel = {nullptr, hud.deathPanel};
  move.StatisticText = {nullptr, hud.statistics};
  move.allBufsImg = {"buff/0", "buff/1"};
  // The lists from here on have no empty entry 0: debuff id k sits at k - 1, and joysticks and
  // potions sit at their own kind or id. They are appended to, not assigned, so they must start
  // empty, and a second call would add every entry again.
  for (GameObject* icon : hud.debufImg) move.DebufImg.push_back(icon);
  for (int kind = 0; kind < RunHud::kJoystickKinds; ++kind) {
    move.MoveJoystick.push_back(hud.moveJoysticks[kind]);
    move.RotationJoystick.push_back(hud.aimJoysticks[kind]);
  }
  for (int id = 0; id < RunHud::kPotions; ++id) {
    move.ButtonsPotionsUI.push_back(hud.potionButtons[id]);
    move.textsCountPotions.push_back(hud.potionCounts[id]);
  }
}

// Call this after the HUD is built: the panel pointers are read from `hud` once, and one that is
// still null is passed on as null.
void AddRunPause(GameObject* controller, MovePlayer& move, const RunHud& hud) {
  auto* pause = controller->AddComponent<PauseOnFocusLoss>();
  pause->player = &move;
  pause->pausePanel = hud.pausePanel;
  pause->deathPanel = hud.deathPanel;
}

}  // namespace gelbound
