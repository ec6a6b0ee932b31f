/*
 * Assembles the arena: ground, player, camera, music, adverts, HUD, templates, enemies and the
 * controller that directs them, wired together through component fields. The order matters: the
 * HUD needs the player and the adverts' RewAd, the wiring needs the HUD and the camera, and the
 * enemies need the shot templates already stored in the player's Bullets. The chosen element is
 * read once and decides the hurt picture, the orb and the bullet handed to the enemies. Looks,
 * lasting attacks, camera and music are built inactive, to be switched on during play.
 */
#include "scenes/game/GameScene.h"

#include <string>

#include "arena/BulletScript.h"
#include "arena/CameraFollow.h"
#include "arena/GameManager.h"
#include "arena/MA_water.h"
#include "arena/MovePlayer.h"
#include "arena/UpgradeControll.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "services/InterAd.h"
#include "services/RewAd.h"
#include "scenes/AdOverlay.h"
#include "scenes/Advertising.h"
#include "scenes/game/ArenaEnemies.h"
#include "scenes/game/ArenaHud.h"
#include "scenes/game/ArenaLayout.h"
#include "scenes/game/ArenaTemplates.h"
#include "scenes/game/MusicFollowsPause.h"
#include "scenes/game/PauseOnFocusLoss.h"

namespace gelbound {

namespace {

namespace tpl = arena_templates;

// Shared by the player and the camera, so the view opens centred on the player instead of sliding
// over to it.
constexpr Vector3 kPlayerStart{0.0f, -6.0f, 0.0f};
// Wider than the collider: 1.1 drawn against 0.7 across (radius 0.35), so pictures can overlap a
// little before bodies touch.
constexpr float kPlayerSize = 1.1f;
// The view: 12 units high, about 21 wide at 16:9.
constexpr float kViewHalfHeight = 6.0f;
constexpr float kFirstWaveDelay = 3.0f;

SpriteRenderer* Picture(GameObject* object, const std::string& sprite, float size, int layer, int order) {
  auto* picture = object->AddComponent<SpriteRenderer>();
  picture->sprite = sprite;
  picture->size = {size, size};
  picture->sortingLayer = layer;
  picture->sortingOrder = order;
  return picture;
}

// A lasting special attack: a ring carried round the player, shown by the
// special attack and hidden again after its time.
GameObject* LastingAttack(Scene& scene, GameObject* player, const std::string& name, const std::string& sprite, float radius,
                          float spin) {
  // A child of the player, so it is carried along without any code to follow it.
  GameObject* attack = scene.CreateObject(name, player);
  attack->tag = "MA_death";
  attack->layer = PhysicsLayer::SpecialAttack;
  // The picture is a tenth wider than the circle that hits: radius 1.7 gives 3.74 drawn against
  // 3.4 across. Both follow when the radius changes.
  Picture(attack, sprite, radius * 2.2f, arena::kGroundLayer, 5)->color = Color::Rgb(255, 255, 255, 200);
  auto* collider = attack->AddComponent<CircleCollider2D>();
  collider->radius = radius;
  // A trigger reports overlaps without pushing, so the ring does not shove enemies away.
  collider->isTrigger = true;
  attack->AddComponent<MA_water>()->Speed = spin;
  attack->SetActive(false);
  return attack;
}

struct PlayerParts {
  GameObject* player = nullptr;
  MovePlayer* move = nullptr;
  UpgradeControll* upgrades = nullptr;
};

// Builds the player's object tree and fills the fields that need no HUD. WirePlayerHud and
// BuildGameScene add the rest, because those parts are built later.
PlayerParts BuildPlayer(Scene& scene, int element) {
  PlayerParts parts;
  GameObject* player = scene.CreateObject("Player");
  player->tag = "Player";
  player->layer = PhysicsLayer::Player;
  player->transform.localPosition = kPlayerStart;
  // Heavier than any slime, so a crowd jostles the player without carrying it off.
  player->AddComponent<Rigidbody2D>()->mass = 5.0f;
  player->AddComponent<CircleCollider2D>()->radius = 0.35f;
  // Two sources of the same type on one object, so each is kept by pointer: a lookup by type could
  // not tell them apart.
  auto* voice = player->AddComponent<AudioSource>();
  auto* bottle = player->AddComponent<AudioSource>();
  auto* move = player->AddComponent<MovePlayer>();
  parts.upgrades = player->AddComponent<UpgradeControll>();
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
  parts.upgrades->upSound = NamedClip("levelUp");

  GameObject* body = scene.CreateObject("Body", player);
  move->RotationObject = body;
  // Looks are pushed in element order, so allTexturs[e] shows "hero/e". All start hidden, or the
  // heroes would be drawn on top of one another.
  for (int e = 0; e < tpl::kElements; ++e) {
    GameObject* look = scene.CreateObject("Look" + std::to_string(e), body);
    Picture(look, "hero/" + std::to_string(e), kPlayerSize, arena::kBodyLayer, 10);
    look->SetActive(false);
    move->allTexturs.push_back(look);
  }
  // The hurt flash of the look chosen for this run.
  GameObject* hurt = scene.CreateObject("Hurt", player);
  Picture(hurt, "hurt/hero/" + std::to_string(element), kPlayerSize, arena::kBodyLayer, 10);
  hurt->SetActive(false);
  move->isDamage = hurt;

  // The pivot sits at the player's centre and has no picture. Turning it swings orb and muzzle
  // round the player together, with the muzzle 0.13 farther out (0.75 against 0.62).
  GameObject* pivot = scene.CreateObject("RotationMagic", player);
  move->RotationMagic = pivot;
  GameObject* orb = scene.CreateObject("Orb", pivot);
  orb->transform.localPosition = {0.62f, 0.0f, 0.0f};
  Picture(orb, "shot/" + std::to_string(element), 0.42f, arena::kBodyLayer, 11);
  GameObject* muzzle = scene.CreateObject("PointOfShot", pivot);
  muzzle->transform.localPosition = {0.75f, 0.0f, 0.0f};
  move->PointOfShot = muzzle;

  move->MA_water = LastingAttack(scene, player, "MA_water", "effect/3", 1.7f, 2.0f);
  move->MA_lightning = LastingAttack(scene, player, "MA_lightning", "effect/4", 2.1f, 3.5f);
  return parts;
}

GameObject* BuildCamera(Scene& scene, GameObject* player) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->transform.localPosition = kPlayerStart;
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

// The arena's music: started by the player at the run's start (its `AC`).
GameObject* BuildMusic(Scene& scene) {
  GameObject* music = scene.CreateObject("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = NamedClip("battleMusic");
  source->outputGroup = "Music";
  source->loop = true;
  source->playOnAwake = true;
  source->volume = 0.7f;
  music->AddComponent<MusicFollowsPause>();
  // Left off, so the looping track waits until the player switches this object on.
  music->SetActive(false);
  return music;
}

// Hands the HUD's parts to the player and the upgrades. Many lists are appended to, so call this
// once per scene: a second call would enter each button and joystick twice.
void WirePlayerHud(MovePlayer& move, UpgradeControll& upgrades, const ArenaHud& hud, GameObject* camera) {
  // Layout lists are indexed by the layout id, 1 for the phone: entry 0 stays empty.
  move.MeCamera = {nullptr, camera};
  move.expText = {nullptr, hud.expText};
  move.HealthUI = {nullptr, hud.health};
  move.Energy = {nullptr, hud.energy};
  move.BufImg = {nullptr, hud.bufImg};
  move.DeahtPanel = {nullptr, hud.deathPanel};
  move.StatisticText = {nullptr, hud.statistics};
  move.allBufsImg = {"buff/0", "buff/1"};
  for (GameObject* icon : hud.debufImg) move.DebufImg.push_back(icon);
  // Both lists grow in the same pass, so one index picks the move and the aim joystick of the same
  // kind.
  for (int kind = 0; kind < ArenaHud::kJoystickKinds; ++kind) {
    move.MoveJoystick.push_back(hud.moveJoysticks[kind]);
    move.RotationJoystick.push_back(hud.aimJoysticks[kind]);
  }
  for (int id = 0; id < ArenaHud::kPotions; ++id) {
    move.ButtonsPotionsUI.push_back(hud.potionButtons[id]);
    move.textsCountPotions.push_back(hud.potionCounts[id]);
  }
  // The upgrade id is the index in all three lists, so the bar, price and button of one upgrade
  // must stay in step.
  for (int id = 0; id < ArenaHud::kUpgrades; ++id) {
    upgrades.SlidersAndroid.push_back(hud.upgradeBars[id]);
    upgrades.TextsPricesAndroid.push_back(hud.upgradePrices[id]);
    upgrades.ButtonsUpperesAndroid.push_back(hud.upgradeButtons[id]->gameObject());
  }
}

}  // namespace

void BuildGameScene(Scene& scene) {
  const int element = pref::Element.Get(scene.GetEngine().Prefs());
  const ArenaLayout layout = BuildArenaLayout(scene);
  const PlayerParts parts = BuildPlayer(scene, element);
  MovePlayer& move = *parts.move;
  GameObject* camera = BuildCamera(scene, parts.player);
  move.AC = BuildMusic(scene);

  GameObject* adverts = BuildAdverts(scene, true, parts.player);
  move.interAd = adverts->GetComponent<InterAd>();
  // The HUD takes RewAd by reference, so the adverts object must exist by now and carry that
  // component.
  const ArenaHud hud = BuildArenaHud(scene, parts.player, *adverts->GetComponent<RewAd>());
  WirePlayerHud(move, *parts.upgrades, hud, camera);

  // Shots, special attacks, pop-ups.
  move.Bullets = tpl::PlayerShots(scene);
  // The upgrades get the same shot templates the player fires, so the list is handed over only
  // after it has been filled.
  parts.upgrades->FireBalls = move.Bullets;
  move.MA_st = tpl::SpecialAttacks(scene);
  move.hitDamageText = tpl::Popup(scene, "PlayerDamage", Color::Rgb(255, 90, 90), 0.5f);
  move.HitRegenerationText = tpl::Popup(scene, "PlayerHeal", Color::Rgb(120, 255, 140), 0.5f);

  EnemyCommons commons;
  commons.expPoint = tpl::ExpPickup(scene, tpl::Sound(scene, "pickup", 0.35f));
  commons.hitPopup = tpl::Popup(scene, "EnemyDamage", Color::Rgb(255, 240, 200), 0.42f);
  commons.hitSound = tpl::Sound(scene, "hit", 0.6f);
  commons.biteSound = tpl::Sound(scene, "hit", 0.9f);
  commons.hitSplash = tpl::Effect(scene, "HitSplash", "effect/splat", 0.9f, 0.2f, arena::kShotLayer);
  commons.acidSound = tpl::Sound(scene, "spit", 0.5f);
  // The acid splash lies one layer above the hit splash, so a sign of danger is not covered by the
  // player's own hits.
  commons.acidSplash = tpl::Effect(scene, "AcidSplash", "effect/acidpop", 0.5f, 0.2f, arena::kDangerLayer);
  // An element outside 0 to kElements - 1 falls back to shot 0. The range is checked before the
  // cast, since -1 turned into an unsigned index would become huge.
  commons.tempBullet = move.Bullets[static_cast<std::size_t>(element >= 0 && element < tpl::kElements ? element : 0)]
                           ->GetComponent<BulletScript>();
  const EnemyRoster roster = BuildEnemyRoster(scene, commons);

  GameObject* controller = scene.CreateObject("GameController");
  auto* director = controller->AddComponent<GameManager>();
  director->TergetWaveTimer = kFirstWaveDelay;
  director->Mobs = roster.mobs;
  director->Bosses = roster.bosses;
  director->PotionsPrefubs = tpl::Potions(scene);
  director->WaveText = hud.waveText;
  director->SecondsText = hud.secondsText;
  director->greenGround = layout.greenGround;
  director->levels = parts.upgrades;

  auto* pause = controller->AddComponent<PauseOnFocusLoss>();
  pause->player = &move;
  // These are the HUD's own panels. The death panel is the one WirePlayerHud gave the player, so
  // both components refer to one object.
  pause->pausePanel = hud.pausePanel;
  pause->deathPanel = hud.deathPanel;
  // Over everything: the advert card a death or a continue brings up.
  BuildAdOverlay(scene);
}

}  // namespace gelbound
