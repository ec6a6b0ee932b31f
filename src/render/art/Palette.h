#pragma once

#include "platform/ui/Color.h"

// The game's colours: every procedural picture and every default widget
// look takes its colours from here, so the screens read as one game.
namespace gelbound::palette {

constexpr Color kInk = Color::Rgb(30, 27, 46);  // outlines
constexpr Color kShadow = Color::Rgb(0, 0, 0, 90);
constexpr Color kShine = Color::Rgb(255, 255, 255, 150);
constexpr Color kWhite = Color::Rgb(246, 244, 236);

// Interface
constexpr Color kNight = Color::Rgb(24, 28, 44);  // screen background
constexpr Color kPanel = Color::Rgb(46, 52, 78);
constexpr Color kPanelEdge = Color::Rgb(92, 104, 150);
constexpr Color kButton = Color::Rgb(72, 160, 96);
constexpr Color kButtonEdge = Color::Rgb(38, 92, 56);
constexpr Color kField = Color::Rgb(232, 230, 220);
constexpr Color kFieldText = Color::Rgb(34, 34, 48);
constexpr Color kPlaceholder = Color::Rgb(96, 96, 110);
constexpr Color kFieldWarning = Color::Rgb(170, 60, 20);
constexpr Color kTrack = Color::Rgb(74, 80, 112);  // a slider's empty part, seen on any panel
constexpr Color kFill = Color::Rgb(98, 206, 110);
constexpr Color kHighlight = Color::Rgb(255, 214, 90);

// Materials
constexpr Color kSteel = Color::Rgb(176, 188, 204);
constexpr Color kSteelDark = Color::Rgb(92, 104, 122);
constexpr Color kWood = Color::Rgb(150, 100, 58);
constexpr Color kWoodDark = Color::Rgb(98, 62, 36);
constexpr Color kLeather = Color::Rgb(136, 86, 56);
constexpr Color kCloth = Color::Rgb(70, 86, 170);
constexpr Color kGold = Color::Rgb(255, 196, 64);
constexpr Color kGoldDark = Color::Rgb(184, 124, 30);
constexpr Color kBone = Color::Rgb(232, 222, 196);
constexpr Color kStone = Color::Rgb(118, 120, 136);
constexpr Color kStoneDark = Color::Rgb(78, 78, 96);
constexpr Color kGrass = Color::Rgb(84, 150, 70);
constexpr Color kSkin = Color::Rgb(246, 204, 160);

// Rarity 0 (common) to 3 (legendary): frames, gems.
constexpr Color kRarity[4] = {Color::Rgb(170, 178, 190), Color::Rgb(88, 201, 107), Color::Rgb(76, 155, 255),
                              Color::Rgb(255, 182, 54)};

// Elements: 0 fire, 1 ice, 2 nature, 3 water, 4 lightning.
constexpr Color kElement[5] = {Color::Rgb(255, 106, 43), Color::Rgb(127, 219, 255), Color::Rgb(107, 191, 58),
                               Color::Rgb(47, 125, 235), Color::Rgb(255, 225, 77)};

// Potions: 0 health, 1 energy, 2 experience.
constexpr Color kPotion[3] = {Color::Rgb(232, 64, 72), Color::Rgb(64, 140, 255), Color::Rgb(120, 220, 90)};

}  // namespace gelbound::palette

namespace gelbound::palette {

// `c` darkened (f < 1) or brightened (f > 1), opacity kept.
constexpr Color Shade(Color c, float f) {
  const auto clamp = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  return {clamp(c.r * f), clamp(c.g * f), clamp(c.b * f), c.a};
}
// `c` blended towards white by t.
constexpr Color Lighten(Color c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace gelbound::palette
