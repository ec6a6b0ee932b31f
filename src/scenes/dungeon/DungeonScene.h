#pragma once

namespace gelbound {

class Scene;

// "Dungeon": the start room, four altar rooms and the exit room in a row;
// the class's player with its stats; the exit's rewards.
void BuildDungeonScene(Scene& scene);
// "DebugScene": the dungeon player in one room with a spawner that releases
// every enemy kind once, and a button back to the menu.
void BuildDebugScene(Scene& scene);

}  // namespace gelbound
