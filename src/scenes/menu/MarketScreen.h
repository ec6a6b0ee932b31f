#pragma once

#include <array>
#include <string>

namespace gelbound {

class Button;
class GameObject;
class RewAd;
class Scene;

// The crystal prices of the six market items (see ArenaChoices.h for what
// each unlocks): an early unlock within a few arena runs, the strongest
// ones, with lasting special attacks or halved damage, after many.
inline constexpr std::array<int, 6> kMarketPrices{40, 80, 150, 250, 100, 200};

// What the store sells, as StorePurchases offers them: the lobby's Remove
// ads and the market's crystal pack. BuyOffer is the binding of their buttons.
inline constexpr int kRemoveAdsOffer = 0;
inline constexpr int kCrystalPackOffer = 1;
std::string BuyOffer(int offer);

// The crystal market, an overlay opened by `opener`: the balance, the six
// items with their pictures, names and prices, a buy button each (hidden
// once bought, when the item's "Owned" frame shows), the 500-crystal pack
// sold by the store ("BuyCrystals"), the rewarded advert for 100 crystals,
// shown by `rewAd`, and "Restore purchases". Adds the MarketControll to
// `controllers`, switched off, for the profile load there to switch on, and
// the StorePurchases that sells the pack and the lobby's Remove ads, whose
// button must be built already. Buying also refreshes the lobby's locks, so
// a bought element can be chosen at once.
//
// Pictures: "element/N", "buff/N", "pickup/crystal", "ui/frame".
GameObject* BuildMarketScreen(Scene& scene, GameObject* canvas, GameObject* controllers, Button& opener, RewAd& rewAd);

}  // namespace gelbound
