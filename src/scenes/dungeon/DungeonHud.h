#pragma once

#include "scenes/run/RunHud.h"

namespace gelbound {

class EndDungeonControll;
class GameObject;
class RewAd;
class Scene;

// The run's HUD as the dungeon has it: bars, potions, the special attack and
// pause as in the arena, "Dungeon: N" in the wave's place, no upgrades; the
// pause panel's leave and the death panel's button end the run as a death
// (EndDungeonControll.DieInDungeon). And the exit's reward panel: its text,
// a grid of reward cells and the button back to the menu. In the test room
// (`testRoom`) both buttons only go back to the menu and there is no reward panel.
RunHud BuildDungeonHud(Scene& scene, GameObject* player, RewAd& rewAd, EndDungeonControll& exit, bool testRoom);

}  // namespace gelbound
