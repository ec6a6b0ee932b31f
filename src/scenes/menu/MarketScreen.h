#pragma once

#include <array>

namespace gelbound {

class Button;
class GameObject;
class RewAd;
class Scene;

// The crystal prices of the six market items (see ArenaChoices.h for what
// each unlocks): an early unlock within a few arena runs, the strongest
// ones, with lasting special attacks or halved damage, after many.
inline constexpr std::array<int, 6> kMarketPrices{40, 80, 150, 250, 100, 200};

// The crystal market, an overlay opened by `opener`: the balance, the six
// items with their pictures, names and prices, a buy button each (hidden
// once bought, when the item's "Owned" frame shows), the 500-crystal grant
// and the rewarded advert for 100 crystals, shown by `rewAd`. Adds the
// MarketControll to `controllers`, switched off, for the profile load there
// to switch on. Buying also refreshes the lobby's locks, so a bought element
// can be chosen at once.
//
// Pictures: "element/N", "buff/N", "pickup/crystal", "ui/frame".
GameObject* BuildMarketScreen(Scene& scene, GameObject* canvas, GameObject* controllers, Button& opener, RewAd& rewAd);

}  // namespace gelbound
