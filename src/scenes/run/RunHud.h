#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Translation.h"

namespace gelbound {

class Button;
class GameObject;
class Image;
class RewAd;
class Scene;
class Slider;
class Text;

// What a run's head-up display is built with: the parts only some runs
// have, and how its panels leave the run. A part left out is never built.
struct RunHudOptions {
  bool upgrades = false;        // the in-run upgrade panel and the button that opens it
  bool continueAdvert = false;  // the death panel's "Continue (watch an advert)"
  bool crystalsAdvert = false;  // the death panel's "Watch an advert: +100 crystals"
  bool restart = false;         // the pause and death panels' Restart
  bool levelLine = false;       // a title and a guide line wide enough for "Dungeon: N" and its altar line
  bool earnings = false;        // what the run earned on the death panel, what leaving gives on the pause panel
  std::string pauseLeaveCaption = N_("Leave");
  std::string deathLeaveCaption = N_("Leave");
  std::string leaveBinding = "MovePlayer.Leave()";
  GameObject* leaveTarget = nullptr;  // what the leave buttons bind to; the player when null
  std::string deathText;              // the death panel's text until the run writes its statistics
  bool controlsHintEveryRun = false;  // the controls hint at every start, not only on the device's first run
};

// A run's head-up display in the phone layout: every widget the run's
// components write to or bind their operations to. The parts a run did not
// ask for are null.
struct RunHud {
  static constexpr int kUpgrades = 6;
  static constexpr int kPotions = 3;
  static constexpr int kJoystickKinds = 3;

  GameObject* canvas = nullptr;
  Slider* health = nullptr;
  Slider* energy = nullptr;
  Text* expText = nullptr;
  Image* bufImg = nullptr;            // hidden until a buff is chosen
  std::vector<GameObject*> debufImg;  // debuff id k shows entry k - 1
  Text* waveText = nullptr;
  Text* secondsText = nullptr;
  GameObject* upgradePanel = nullptr;  // in the order of the number keys, 1 to 6
  Button* upgradeClose = nullptr;
  std::array<Slider*, kUpgrades> upgradeBars{};
  std::array<Text*, kUpgrades> upgradePrices{};
  std::array<Button*, kUpgrades> upgradeButtons{};
  std::array<GameObject*, kPotions> potionButtons{};
  std::array<Text*, kPotions> potionCounts{};
  Button* ultraButton = nullptr;
  Button* pauseButton = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* deathPanel = nullptr;
  Text* statistics = nullptr;
  Text* deathEarnings = nullptr;  // the run's crystals, experience and wave, when asked for
  Text* leaveEarnings = nullptr;
  Button* continueButton = nullptr;                         // a rewarded advert, then the run goes on
  Button* crystalsAdButton = nullptr;                       // a rewarded advert for 100 crystals, then the menu
  std::array<GameObject*, kJoystickKinds> moveJoysticks{};  // by the lobby's kind: fixed, floating, dynamic
  std::array<GameObject*, kJoystickKinds> aimJoysticks{};
};

// The names of the upgrades by id, as their column shows them, with the
// number key that buys each.
inline constexpr std::array<const char*, RunHud::kUpgrades> kUpgradeNames{
    N_("Health"), N_("Damage"), N_("Fire rate"), N_("Shot speed"), N_("Walk speed"), N_("Regen")};
inline constexpr std::array<int, RunHud::kUpgrades> kUpgradeKeys{1, 3, 4, 5, 6, 2};

// Builds the HUD on a new canvas, with the parts `options` asks for.
// Buttons bind to the operations of the player object's components
// (`player`); the death panel's advert buttons show the rewarded advert of
// `rewAd`.
RunHud BuildRunHud(Scene& scene, GameObject* player, RewAd& rewAd, const RunHudOptions& options);

}  // namespace gelbound
