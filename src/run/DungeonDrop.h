#pragma once

namespace gelbound {

// What the dungeon's exit (the object tagged "end") offers the enemies: a
// dying dungeon enemy marks its entry of the exit's drop list.
class DungeonDrop {
 public:
  virtual ~DungeonDrop() = default;
  virtual void MarkDrop(int numberMob) = 0;
};

}  // namespace gelbound
