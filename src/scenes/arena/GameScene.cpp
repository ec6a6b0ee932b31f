/*
 * Assembles the arena run in one pass, each step feeding the next. The ground plan, player and
 * camera come first. The advert object follows because the HUD takes its RewAd, and the HUD
 * because the player, the upgrades and the director all take widgets from it. The shot templates
 * are then shared by the player, the upgrades and the enemy commons, and the resulting roster goes
 * to the director. Nothing is kept here after the build: the pieces reach one another through the
 * pointers and lists stored in their components.
 */
#include "scenes/arena/GameScene.h"

#include <string>

#include "arena/ArenaEnding.h"
#include "arena/GameManager.h"
#include "arena/UpgradeControll.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "run/BulletScript.h"
#include "run/MovePlayer.h"
#include "scenes/arena/ArenaLayout.h"
#include "scenes/overlays/AdOverlayPanel.h"
#include "scenes/run/RunEnemies.h"
#include "scenes/run/RunHud.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPlayer.h"
#include "scenes/run/RunTemplates.h"
#include "scenes/run/RunView.h"
#include "scenes/services/Advertising.h"
#include "services/adverts/InterAd.h"
#include "services/adverts/RewAd.h"

namespace gelbound {

namespace {

namespace tpl = run_templates;

// Given to both the player and the camera, so that the two begin from the same point.
constexpr Vector3 kPlayerStart{0.0f, -6.0f, 0.0f};
constexpr float kFirstWaveDelay = 3.0f;

struct PlayerParts {
  GameObject* player = nullptr;
  MovePlayer* move = nullptr;
  UpgradeControll* upgrades = nullptr;
};

// The run's player, robed in the lobby's element, with the in-run upgrades.
PlayerParts BuildPlayer(Scene& scene, int element) {
  const RunPlayer run = BuildRunPlayer(scene, kPlayerStart);
  // The braces fill PlayerParts in the order of its fields. UpgradeControll sits on the player's
  // own object, beside MovePlayer.
  PlayerParts parts{run.player, run.move, run.player->AddComponent<UpgradeControll>()};
  parts.upgrades->upSound = NamedClip("levelUp");
  // The position in allTexturs is the element's number, so the looks must be added in order. Each
  // one starts hidden, and nothing here shows the chosen one.
  for (int e = 0; e < tpl::kElements; ++e) {
    GameObject* look = scene.CreateObject("Look" + std::to_string(e), run.body);
    AddPicture(look, "hero/" + std::to_string(e), kRunPlayerSize, runkit::kPlayerLayer, 10);
    look->SetActive(false);
    run.move->allTexturs.push_back(look);
  }
  // The hurt flash of the look chosen for this run.
  AddPicture(run.hurt, "hurt/hero/" + std::to_string(element), kRunPlayerSize, runkit::kPlayerLayer, 10);
  // A child of the pivot, so turning the pivot carries the orb round at a distance of 0.62.
  GameObject* orb = scene.CreateObject("Orb", run.pivot);
  orb->transform.localPosition = {0.62f, 0.0f, 0.0f};
  AddPicture(orb, "shot/" + std::to_string(element), 0.42f, runkit::kPlayerLayer, 11);
  return parts;
}

// Fills three parallel lists: entry n of each belongs to upgrade n, so they must grow together.
// The buttons are dereferenced, so the HUD has to be built with its upgrades before this runs.
void WireUpgrades(UpgradeControll& upgrades, const RunHud& hud) {
  for (int id = 0; id < RunHud::kUpgrades; ++id) {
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
  GameObject* camera = BuildRunCamera(scene, parts.player, kPlayerStart);
  move.AC = BuildRunMusic(scene);

  // Must carry both an InterAd and a RewAd: the second is dereferenced for the HUD below.
  GameObject* adverts = BuildAdverts(scene, true, parts.player);
  move.interAd = adverts->GetComponent<InterAd>();
  // Under the HUD, so that its panels draw over the vignette and the boss bars.
  BuildRunView(scene, move, camera);
  RunHudOptions options;
  options.upgrades = true;
  options.continueAdvert = true;
  options.crystalsAdvert = true;
  options.restart = true;
  options.earnings = true;
  const RunHud hud = BuildRunHud(scene, parts.player, *adverts->GetComponent<RewAd>(), options);
  WireRunHud(move, hud, camera);
  WireUpgrades(*parts.upgrades, hud);

  // Shots, special attacks, pop-ups.
  move.Bullets = tpl::PlayerShots(scene);
  // Takes the list as it stands, so Bullets must be filled first.
  parts.upgrades->FireBalls = move.Bullets;
  move.MA_st = tpl::SpecialAttacks(scene);
  // The player's own numbers: larger than the ones it deals, over its body.
  move.hitDamageText = tpl::Popup(scene, "PlayerDamage", tpl::kTakenNumber, 0.62f, runkit::kPlayerLayer);
  move.HitRegenerationText = tpl::Popup(scene, "PlayerHeal", tpl::kHealNumber, 0.55f, runkit::kPlayerLayer);

  // The enemy commons need the BulletScript of the run's own shot. An element outside 0 to
  // kElements - 1, say -1, falls back to shot 0, which keeps the index within the list as long as
  // PlayerShots gives one shot per element.
  const EnemyCommons commons = BuildEnemyCommons(
      scene, move.Bullets[static_cast<std::size_t>(element >= 0 && element < tpl::kElements ? element : 0)]
                 ->GetComponent<BulletScript>());
  const EnemyRoster roster = BuildEnemyRoster(scene, commons);

  GameObject* controller = scene.CreateObject("GameController");
  auto* director = controller->AddComponent<GameManager>();
  controller->AddComponent<ArenaEnding>();
  director->TergetWaveTimer = kFirstWaveDelay;
  director->Mobs = roster.mobs;
  director->Bosses = roster.bosses;
  director->PotionsPrefubs = tpl::Potions(scene);
  director->WaveText = hud.waveText;
  director->SecondsText = hud.secondsText;
  director->greenGround = layout.greenGround;
  // The component on the player that WireUpgrades has already filled, so the director and the
  // HUD's widgets refer to one set of upgrades.
  director->levels = parts.upgrades;

  AddRunPause(controller, move, hud);
  // Over everything: the advert card a death or a continue brings up.
  BuildAdOverlay(scene);
}

}  // namespace gelbound
