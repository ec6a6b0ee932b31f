/*
 * Builds a playable arena or dungeon scene in code and leaves pointers to its parts in members for
 * the tests to read and change. A test sets the option fields first and then calls LoadArena,
 * because the build reads them at that moment. Each load builds the scene anew and replaces the
 * pointers, so one copied before a reload must not be used after it. Services, adverts and event
 * keeping are set up in the constructor, before any scene exists that could ask for them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "arena/ArenaEnding.h"
#include "arena/GameManager.h"
#include "arena/UpgradeControll.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "run/BulletScript.h"
#include "run/Kislota.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "run/RunLayers.h"
#include "scenes/GameScenes.h"
#include "services/adverts/InterAd.h"
#include "support/EngineFixture.h"
#include "support/MockGameServices.h"

namespace gelbound::testing {

// A small arena: a player with its HUD in layout 1, sticks, projectile
// templates and special attacks; a wave director with enemy, boss and
// potion templates; the arena's layer table. Pieces the test does not need
// are simply not looked at.
class ArenaFixture : public EngineFixture {
 protected:
  ArenaFixture() {
    RegisterGameOperations(engine.Operations());
    // The adverts take their time from the engine's simulated seconds, so they advance with the
    // frames a test runs and not with the wall clock.
    adverts = std::make_unique<LocalAdverts>(LocalAdverts::Options{.autoClose = true},
                                             [this] { return engine.SimulatedSeconds(); });
    adverts->AttachTo(engine);
    // The explicit type registers the mock under the interface, the type that game code asks for,
    // and not under the mock's own.
    engine.ProvideService<GameServices>(&services);
    // Events reads these kept lines, so keeping has to be on before the first scene logs anything.
    engine.Events().KeepLines(true);
    // The time scale is static and would otherwise carry a pause over from an earlier test in the
    // same process.
    Time::timeScale = 1.0f;
  }
  ~ArenaFixture() override {
    // The adverts go before the engine: nothing of the scene may hold them then.
    engine.RegisterScene("after", [](Scene&) {});
    // This has to happen in the destructor's body: after it the members go, adverts among them,
    // and then the base class with the engine.
    engine.LoadSceneNow("after");
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  // Builds the arena as "Game" (so that a restart builds it again) and
  // loads it; `extra` runs at the end of the build.
  void LoadArena(std::function<void(Scene&)> extra = {}) {
    // An empty scene under this name gives a return to the menu somewhere to go.
    engine.RegisterScene("menu", [](Scene&) {});
    Load(
        [this, extra](Scene& scene) {
          // The builder may run again after LoadArena has returned, so it holds its own copy of
          // `extra`; an empty one is skipped.
          Build(scene);
          if (extra) extra(scene);
        },
        "Game");
  }

  // The object is switched off before it is returned, so components the caller adds to an inactive
  // child go onto an object that is already off.
  static GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* o = parent->GetScene().CreateObject(name, parent);
    o->SetActive(active);
    return o;
  }
  // The text sits on a child and not on the template's root, so code that looks for it has to
  // search below the root.
  static GameObject* PopupTemplate(Scene& scene, const std::string& name) {
    GameObject* t = scene.CreateTemplate(name);
    GameObject* text = scene.CreateObject("text", t);
    text->AddComponent<Text>();
    text->AddComponent<WorldWidget>();
    return t;
  }
  // A layout list of two entries: 0 empty, 1 the phone layout's widget.
  template <class T>
  static std::vector<Ref<T>> Layout(T* widget) {
    return {Ref<T>(), Ref<T>(widget)};
  }
  static std::vector<ObjectRef> LayoutObject(GameObject* object) { return {ObjectRef(), ObjectRef(object)}; }

  GameObject* MakeBulletTemplate(Scene& scene, const std::string& name) {
    GameObject* t = scene.CreateTemplate(name);
    t->tag = "Magic";
    t->layer = PhysicsLayer::PlayerProjectile;
    t->AddComponent<CircleCollider2D>()->isTrigger = true;
    t->GetComponent<CircleCollider2D>()->radius = 0.1f;
    t->AddComponent<BulletScript>();
    return t;
  }

  // Needs popupTemplate, which Build therefore makes before anything else. Bosses start from this
  // template too and differ by the flags Build sets on them.
  GameObject* MakeMobTemplate(Scene& scene, const std::string& name) {
    GameObject* t = scene.CreateTemplate(name);
    t->tag = "Enemy";
    auto* mob = t->AddComponent<MoveMob>();
    mob->HitDamageText = popupTemplate;
    return t;
  }

  // The order matters: the popup template comes before the mobs that refer to it, the player's
  // bullets before the upgrades that copy their list, and the upgrades before the director that is
  // given them.
  void Build(Scene& scene) {
    ApplyRunLayers(scene.Service<PhysicsWorld2D>());
    popupTemplate = PopupTemplate(scene, "Popup");

    playerObject = scene.CreateObject("Player");
    playerObject->tag = "Player";
    playerObject->layer = PhysicsLayer::Player;
    playerObject->AddComponent<Rigidbody2D>();
    playerObject->AddComponent<CircleCollider2D>()->radius = 0.4f;
    player = playerObject->AddComponent<MovePlayer>();
    player->isDungeonPlayer = dungeon;
    player->Defense = 0.0;
    player->MaxHealth = 250;  // as the health upgrade's first level writes it
    player->RotationObject = Child(playerObject, "Body");
    player->isDamage = Child(playerObject, "Hurt", false);
    player->RotationMagic = Child(playerObject, "Pivot");
    player->PointOfShot = Child(player->RotationMagic.get(), "Muzzle");
    // Half a unit out lies beyond the player's circle of radius 0.4; a bullet of radius 0.1 made
    // here just touches it. As a child of the pivot, the muzzle swings around the player when the
    // pivot turns.
    player->PointOfShot->transform.localPosition = {0.5f, 0.0f};
    player->MA_water = Child(playerObject, "MA_water", false);
    player->MA_lightning = Child(playerObject, "MA_lightning", false);
    // Bullets and MA_st are filled in step, so one index picks the matching pair from both.
    for (int e = 0; e < 5; ++e) {
      GameObject* bullet = MakeBulletTemplate(scene, "Bullet" + std::to_string(e));
      player->Bullets.push_back(bullet);
      GameObject* ultra = scene.CreateTemplate("MA_st" + std::to_string(e));
      ultra->tag = "MA_death";
      player->MA_st.push_back(ultra);
    }
    player->hitDamageText = PopupTemplate(scene, "MinusText");
    player->HitRegenerationText = PopupTemplate(scene, "PlusText");

    GameObject* ui = scene.CreateObject("UI");
    moveStick = Child(ui, "MoveStick", false)->AddComponent<FixedJoystick>();
    aimStick = Child(ui, "AimStick", false)->AddComponent<FixedJoystick>();
    aimStick->role = JoystickRole::Aim;
    moveStick->deadZone = aimStick->deadZone = 0.0f;  // the thumb's offset is the reading
    player->MoveJoystick = {moveStick->gameObject()};
    player->RotationJoystick = {aimStick->gameObject()};
    expText = Child(ui, "Exp")->AddComponent<Text>();
    healthBar = Child(ui, "Health")->AddComponent<Slider>();
    energyBar = Child(ui, "Energy")->AddComponent<Slider>();
    player->expText = Layout(expText);
    player->HealthUI = Layout(healthBar);
    player->Energy = Layout(energyBar);
    // Starts hidden, so a test that finds it active knows the game opened it. The statistics text
    // below it is active itself and hidden through its parent.
    deathPanel = Child(ui, "DeathPanel", false);
    statistics = Child(deathPanel, "Statistics")->AddComponent<Text>();
    player->DeahtPanel = LayoutObject(deathPanel);
    player->StatisticText = Layout(statistics);
    // Button and count text share an index, and the count is a child of its button, so it appears
    // and disappears with it.
    for (int i = 0; i < 3; ++i) {
      GameObject* button = Child(ui, "Potion" + std::to_string(i), false);
      player->ButtonsPotionsUI.push_back(button);
      player->textsCountPotions.push_back(Child(button, "count")->AddComponent<Text>());
    }
    // The names count from 1 while the list counts from 0: "Debuff1" is entry 0.
    for (int i = 0; i < 2; ++i) player->DebufImg.push_back(Child(ui, "Debuff" + std::to_string(i + 1), false));
    auto* interstitial = scene.CreateObject("Ads")->AddComponent<InterAd>();
    interstitial->interstitialUnitId = "interstitial";
    player->interAd = interstitial;

    if (withUpgrades) {
      upgrades = playerObject->AddComponent<UpgradeControll>();
      // Copies the list as it stands, so the five bullets must already be in it.
      upgrades->FireBalls = player->Bullets;
      // The three lists grow together to kUpgradeCount entries, with one upgrade's bar, price and
      // button at the same index.
      for (int i = 0; i < UpgradeControll::kUpgradeCount; ++i) {
        upgrades->SlidersAndroid.push_back(Child(ui, "UpBar" + std::to_string(i))->AddComponent<Slider>());
        upgrades->TextsPricesAndroid.push_back(Child(ui, "UpPrice" + std::to_string(i))->AddComponent<Text>());
        upgrades->ButtonsUpperesAndroid.push_back(Child(ui, "UpButton" + std::to_string(i)));
      }
    }

    // The run's ending: the dungeon's on its exit, the arena's on its controller.
    if (dungeon) {
      GameObject* exitObject = scene.CreateObject("Exit");
      exitObject->tag = "end";
      exit = exitObject->AddComponent<EndDungeonControll>();
    }
    GameObject* controller = scene.CreateObject("GameController");
    if (!dungeon) controller->AddComponent<ArenaEnding>();
    if (withDirector) {
      director = controller->AddComponent<GameManager>();
      director->TergetWaveTimer = firstDelay;
      // The position in this list is the kind by which the tests count enemies, so it has mobKinds
      // entries.
      for (int i = 0; i < mobKinds; ++i) director->Mobs.push_back(MakeMobTemplate(scene, "Mob" + std::to_string(i)));
      for (int i = 0; i < 4; ++i) {
        GameObject* boss = MakeMobTemplate(scene, "Boss" + std::to_string(i));
        boss->GetComponent<MoveMob>()->Boss = true;
        boss->GetComponent<MoveMob>()->isShooting = true;
        director->Bosses.push_back(boss);
      }
      for (int i = 0; i < 3; ++i) {
        GameObject* potion = scene.CreateTemplate("Potion" + std::to_string(i));
        // Tests find and count potions by this tag.
        potion->tag = "potion";
        director->PotionsPrefubs.push_back(potion);
      }
      director->WaveText = Child(ui, "WaveText")->AddComponent<Text>();
      director->SecondsText = Child(ui, "SecondsText")->AddComponent<Text>();
      // Built switched off, so an active floor is the director's doing.
      director->greenGround = Child(scene.CreateObject("Floors"), "greenGround", false);
      // Null when the arena is built without upgrades.
      director->levels = upgrades;
    }
  }

  // The events logged so far named `name`, as JSON.
  std::vector<nlohmann::json> Events(const std::string& name) {
    // The lines cover everything the engine has logged since the fixture was made, earlier loads
    // included, so tests after one wave take the last entry.
    std::vector<nlohmann::json> found;
    for (const std::string& line : engine.Events().KeptLines()) {
      // A line that is not valid JSON makes parse throw, which fails the test.
      nlohmann::json event = nlohmann::json::parse(line);
      // A line without an "event" key gives null here, which equals no name, so it is passed over.
      if (event["event"] == name) found.push_back(std::move(event));
    }
    return found;
  }

  // How many interstitials have been on screen.
  int InterstitialsShown() const {
    int shown = 0;
    // The prefix takes in the kind of advert, so other adverts and other steps of an interstitial
    // are not counted.
    for (const std::string& line : adverts->History()) shown += line.starts_with("shown\tinterstitial") ? 1 : 0;
    return shown;
  }

  // Options read by Build.
  bool dungeon = false;
  bool withUpgrades = false;
  bool withDirector = true;
  int mobKinds = 8;
  // Seconds until the director's first wave; the countdown test shortens it.
  float firstDelay = 3.0f;

  ::testing::NiceMock<MockGameServices> services;
  // This and the pointers below belong to the scene, not to the fixture, and hold until the next
  // load.
  GameObject* popupTemplate = nullptr;
  GameObject* playerObject = nullptr;
  MovePlayer* player = nullptr;
  UpgradeControll* upgrades = nullptr;
  GameManager* director = nullptr;
  EndDungeonControll* exit = nullptr;  // the dungeon's ending, in the dungeon
  FixedJoystick* moveStick = nullptr;
  FixedJoystick* aimStick = nullptr;
  Text* expText = nullptr;
  Slider* healthBar = nullptr;
  Slider* energyBar = nullptr;
  GameObject* deathPanel = nullptr;
  Text* statistics = nullptr;
  // Being a member of the derived fixture, it is destroyed before the engine in the base class,
  // whose clock it reads.
  std::unique_ptr<LocalAdverts> adverts;
};

}  // namespace gelbound::testing
