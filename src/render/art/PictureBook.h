#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/art/Canvas.h"

namespace gelbound {

// A painted picture: ARGB pixels and, for frames that stretch, the width
// of the border that keeps its size (0 for pictures that scale whole).
struct Picture {
  int width = 0;
  int height = 0;
  int border = 0;
  std::vector<std::uint32_t> argb;
};

// Every procedural picture of the game by id, painted on first use and kept
// for the life of the program. Ids are families and numbers or names:
//   equipment/0..23   slot = id / 4 for ids below 12 (0 helmet, 1 armour,
//                     2 amulet), weapons 12..15 sword, 16..19 bow,
//                     20..23 staff; rarity = id mod 4 picks the frame colour
//   resource/0..12    0..8 monster materials, 9..12 gems of rarity 0..3
//   class/0..2        mage, archer, swordsman
//   element/0..4      fire, ice, nature, water, lightning
//   slime/KIND[/SIZE] KIND green, blue, red, purple, gold; SIZE small,
//                     medium (the default), large
//   boss/0..3         king slime, octopus, horned slime, ghost slime
//   projectile/0..4 (by element), projectile/arrow, magic, slash, acid, spawn
//   shot/0..4         the arena player's shots by element (translucent comets)
//   pickup/exp, pickup/coin, pickup/crystal; potion/0..2 (health, energy,
//   experience)
//   wall/stone, wall/brick, floor/stone, floor/grass, floor/dungeon, door,
//   floor/arena, floor/meadow (the arena's tiles)
//   effect/hit, explosion, splash, death, levelup, spawn, acidpop, splat; effect/0..4 (the
//   special attack of each element)
//   joystick/base, joystick/handle; joystick/0..2 (fixed, floating, dynamic
//                     previews); buff/0..1 (swift, stoneskin)
//   enemy/spitter, frost, biter, biter/attack, puddle, brood, toxic, octopus
//   hero/0..4         the arena's player, robed in the chosen element
//   acid/0..2 (plain, slowing, poisoning), acid/boss/0..3, acid/spawn
//   debuff/1..2       slowed, poisoned
//   hurt/ID           any picture above in its hurt flash
//   ui/panel, ui/button, ui/field, ui/frame (stretching frames),
//   ui/slot/0..3 (empty equipment slots), ui/coin, crystal, xp, heart,
//   energy, lock, check, close, arrow/left, arrow/right, pause, gear, star
//   ui/link/videos, store, support, news, community, pictures, chat
//                     the community links' pictograms
//   icon              the game's application icon (square, any size)
class PictureBook {
 public:
  using Painter = std::function<void(Canvas&)>;

  static PictureBook& Shared();

  // Null for an id no painter knows.
  const Picture* Find(const std::string& id);
  // The picture painted afresh at `width` x `height` (not kept); null for an
  // id no painter knows.
  std::optional<Picture> Paint(const std::string& id, int width, int height) const;
  // The picture as SVG, its outlines traced from the painter's shapes;
  // nullopt for an id no painter knows.
  std::optional<std::string> Svg(const std::string& id) const;
  bool Has(const std::string& id) const;
  std::vector<std::string> Ids() const;

  void Add(const std::string& id, int width, int height, Painter paint, int border = 0);
  void Add(const std::string& id, int size, Painter paint) { Add(id, size, size, std::move(paint)); }

 private:
  PictureBook();

  struct Recipe {
    int width;
    int height;
    int border;
    Painter paint;
  };
  std::map<std::string, Recipe> recipes_;
  std::unordered_map<std::string, Picture> painted_;
};

}  // namespace gelbound
