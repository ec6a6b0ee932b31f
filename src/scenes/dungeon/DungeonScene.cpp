#include "scenes/dungeon/DungeonScene.h"

#include <string>

#include "dungeon/Altar.h"
#include "dungeon/DebugSpawner.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "run/BulletScript.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/dungeon/AltarGuide.h"
#include "scenes/dungeon/DungeonHud.h"
#include "scenes/dungeon/DungeonLayout.h"
#include "scenes/dungeon/DungeonPlayer.h"
#include "scenes/menu/EquipmentCatalog.h"
#include "scenes/menu/ResourceCatalog.h"
#include "scenes/overlays/AdOverlayPanel.h"
#include "scenes/run/RunEnemies.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPlayer.h"
#include "scenes/run/RunTemplates.h"
#include "scenes/run/RunView.h"
#include "scenes/services/Advertising.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/adverts/InterAd.h"
#include "services/adverts/RewAd.h"

namespace gelbound {

namespace {

namespace tpl = run_templates;

// The common part of both scenes: the class's player, its camera, adverts,
// HUD and pop-ups, the exit's reward holder (the object tagged "end"), and
// the enemy kinds as dungeon enemies.
struct DungeonRun {
  DungeonPlayer player;
  EndDungeonControll* exit = nullptr;
  RunHud hud;
  EnemyRoster roster;
};

// The exit (tagged "end"): the portal at `at`, or, in the test room, only
// the holder of the pictures and of the way back, with nothing to walk into.
GameObject* BuildExit(Scene& scene, Vector2 at, bool testRoom) {
  GameObject* exit = scene.CreateObject("Exit");
  exit->tag = "end";
  exit->layer = PhysicsLayer::Area;
  exit->transform.localPosition = at;
  if (!testRoom) {
    auto* area = exit->AddComponent<CircleCollider2D>();
    area->radius = 1.2f;
    area->isTrigger = true;
    AddPicture(exit, "dungeon/exit", 2.6f, runkit::kGroundLayer, 2);
  }
  auto* rewards = exit->AddComponent<EndDungeonControll>();
  rewards->testRoom = testRoom;
  rewards->UIitems = EquipmentCatalog::Pictures();
  rewards->UIresours = ResourceCatalog::Pictures();
  return exit;
}

DungeonRun BuildRun(Scene& scene, Vector3 start, Vector2 exitAt, bool testRoom) {
  DungeonRun run;
  const int cls = pref::SelectedClass.Get(scene.GetEngine().Prefs());
  run.player = BuildDungeonPlayer(scene, start, cls);
  MovePlayer& move = *run.player.run.move;
  GameObject* camera = BuildRunCamera(scene, run.player.run.player, start);
  move.AC = BuildRunMusic(scene);
  run.exit = BuildExit(scene, exitAt, testRoom)->GetComponent<EndDungeonControll>();

  GameObject* adverts = BuildAdverts(scene, true, run.player.run.player);
  move.interAd = adverts->GetComponent<InterAd>();
  // Under the HUD, so that its panels draw over the vignette and the boss bars.
  BuildRunView(scene, move, camera);
  run.hud = BuildDungeonHud(scene, run.player.run.player, *adverts->GetComponent<RewAd>(), *run.exit, testRoom);
  WireRunHud(move, run.hud, camera);
  // The player's own numbers: larger than the ones it deals, over its body.
  move.hitDamageText = tpl::Popup(scene, "PlayerDamage", tpl::kTakenNumber, 0.62f, runkit::kPlayerLayer);
  move.HitRegenerationText = tpl::Popup(scene, "PlayerHeal", tpl::kHealNumber, 0.55f, runkit::kPlayerLayer);

  GameObject* shot = move.Bullets[static_cast<std::size_t>(cls >= 0 && cls < 3 ? cls : 0)];
  run.roster = BuildEnemyRoster(scene, BuildEnemyCommons(scene, shot->GetComponent<BulletScript>()));
  for (std::size_t k = 0; k < run.roster.mobs.size(); ++k) {
    auto* mob = run.roster.mobs[k]->GetComponent<MoveMob>();
    mob->isDungeon = true;
    // Each kind drops the resource of its own number, 0 to 7.
    mob->NumberMob = static_cast<int>(std::min<std::size_t>(k, EndDungeonControll::kDropKinds - 1));
  }

  AddRunPause(scene.CreateObject("DungeonController"), move, run.hud);
  return run;
}

Vector3 At(Vector2 p) { return {p.x, p.y, 0.0f}; }

// An altar in the middle of its room; its trigger covers the room but for a
// strip by each door, so the door back closes behind the player.
Altar* BuildAltar(Scene& scene, int index, const AltarRoom& spec, const DungeonRun& run,
                  const std::vector<GameObject*>& bottles) {
  const DungeonRoom& room = spec.room;
  const std::string name = "Altar" + std::to_string(index + 1);
  GameObject* object = scene.CreateObject(name);
  object->layer = PhysicsLayer::Area;
  object->transform.localPosition = room.centre;
  auto* area = object->AddComponent<BoxCollider2D>();
  area->isTrigger = true;
  area->size = {room.size.x - 5.0f, room.size.y - 1.0f};
  GameObject* stone = scene.CreateObject("Stone", object);
  AddPicture(stone, "dungeon/altar", 1.8f, runkit::kGroundLayer, 1);
  GameObject* rune = scene.CreateObject("effect", object);
  AddPicture(rune, "dungeon/rune", 3.0f, runkit::kGroundLayer, 0);

  auto* altar = object->AddComponent<Altar>();
  altar->Dif = spec.dif;
  altar->MaxCountSpawn = spec.maxCountSpawn;
  altar->isHasBoss = spec.hasBoss;
  altar->Mobs = run.roster.mobs;
  altar->Bosses = run.roster.bosses;
  const Vector2 inset = room.size / 2 - Vector2{2.5f, 2.0f};
  for (const Vector2 corner : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}}) {
    altar->SpawnPointsMobs.push_back(At(room.centre + Vector2{corner.x * inset.x, corner.y * inset.y}));
  }
  altar->SpawnPointBoss = At(room.centre + Vector2{inset.x * 0.6f, 0});
  altar->SpawnBottle = At(room.centre - Vector2{0, 2.0f});
  altar->bottls = bottles;
  altar->effect = rune;
  GameObject* back = AddDoor(scene, name + "DoorBack", room, false);
  back->SetActive(false);
  GameObject* onwards = AddDoor(scene, name + "DoorOn", room, true);
  altar->doors = {back, onwards};
  return altar;
}

}  // namespace

void BuildDungeonScene(Scene& scene) {
  // The list is put together from west to east, as the corridors need it: start room, altar rooms,
  // exit room.
  std::vector<DungeonRoom> rooms{dungeon::kStartRoom};
  for (const AltarRoom& altar : dungeon::AltarRooms()) rooms.push_back(altar.room);
  rooms.push_back(dungeon::kExitRoom);
  BuildDungeonRooms(scene, rooms);
  const Vector2 start = dungeon::kStartRoom.centre - Vector2{3, 0};
  const DungeonRun run = BuildRun(scene, At(start), dungeon::kExitRoom.centre, false);
  // One set of potion templates is made and given to every altar.
  const std::vector<GameObject*> bottles = tpl::Potions(scene);
  auto* guide = run.hud.canvas->AddComponent<AltarGuide>();
  guide->text = run.hud.secondsText;
  // The loop index sets both the altar's name and its place in the guide's list, so the object
  // "Altar1" is the one the guide calls "Altar 1".
  for (std::size_t i = 0; i < dungeon::AltarRooms().size(); ++i) {
    guide->altars.emplace_back(BuildAltar(scene, static_cast<int>(i), dungeon::AltarRooms()[i], run, bottles));
  }
  // Over everything: the interstitial a death brings up.
  BuildAdOverlay(scene);
}

void BuildDebugScene(Scene& scene) {
  const DungeonRoom& room = dungeon::kTestRoom;
  BuildDungeonRooms(scene, {room});
  const DungeonRun run = BuildRun(scene, At(room.centre - Vector2{6, 0}), room.centre, true);
  auto* spawner = scene.CreateObject("DebugSpawner")->AddComponent<DebugSpawner>();
  spawner->Mobs = run.roster.mobs;
  spawner->SpawnPointsMobs = At(room.centre + Vector2{6, 0});
  Button* menu = AddButton(scene, run.hud.canvas, "BackToMenu", {1280 - 3 * 96 - 48, 16, 180, 96}, N_("Menu"),
                           "EndDungeonControll.GoToMenu()", run.exit->gameObject());
  // With the HUD's buttons, under the pause and death panels' dimming.
  menu->gameObject()->transform.SetSiblingIndex(run.hud.pausePanel->transform.GetSiblingIndex());
  BuildAdOverlay(scene);
}

}  // namespace gelbound
