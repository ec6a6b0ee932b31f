#pragma once

namespace gelbound {

class PictureBook;

// The dungeon's own pictures:
//   dungeon/altar   a stone altar with a glowing rune, waiting for the player
//   dungeon/rune    the rune's glow shown while an altar is unused
//   dungeon/exit    the exit portal
//   dungeon/swing   the swordsman's arc of a swing
//   dungeon/rest    the blade's glint between two swings
void AddDungeonArt(PictureBook& book);

}  // namespace gelbound
