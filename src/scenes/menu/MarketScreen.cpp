/*
 * Builds the crystal market screen, hidden until its opener is pressed, and wires it to the
 * components on `controllers`. A disabled MarketControll is added first, then given its prices
 * and, cell by cell, the owned frames and Buy buttons, so an item's number is its index in all of
 * these. Purchases for real money go through StorePurchases, added last, whose offers are picked
 * by the index that BuyOffer writes into a button's binding. The lobby has to be built beforehand:
 * it supplies the opener and the remove-ads button whose caption is looked up here.
 */
#include "scenes/menu/MarketScreen.h"

#include <string>

#include "lobby/LobbyManager.h"
#include "lobby/MarketControll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/DataControll.h"
#include "scenes/menu/ArenaChoices.h"
#include "scenes/services/Advertising.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/adverts/RewAd.h"
#include "services/store/StoreProductIds.h"
#include "services/store/StorePurchases.h"

namespace gelbound {

namespace {

// Three cells of 300, two gaps of 12 and 8 of padding at each side make 940, the width of the
// items box in both layouts. Changing one means changing the others.
constexpr float kCellWidth = 300.0f;

// The market's top row, its grid of items (each cell's parts from its top)
// and the store's row under it: on a phone a taller cell under a fingertip
// Buy button, and fingertip buttons above and below.
struct MarketLayout {
  Box back, restore, title, items;
  float cellHeight, pictureTop, nameTop, priceTop, buyTop, buyHeight;
  // Measured from the top of the screen, unlike the tops within a cell.
  float storeTop, storeHeight;
};
constexpr MarketLayout kDesktopMarket{
    .back = {20, 20, 140, 56},
    .restore = {180, 20, 240, 56},
    .title = {340, 20, 600, 64},
    .items = {170, 110, 940, 450},
    .cellHeight = 210,
    .pictureTop = 10,
    .nameTop = 92,
    .priceTop = 126,
    .buyTop = 160,
    .buyHeight = 42,
    .storeTop = 590,
    .storeHeight = 64,
};
// Two rows of 240, a gap of 12 and 8 of padding above and below come to 508, the full height of
// the items box. It ends at 612, 10 above the store's row, so a taller cell needs room from
// elsewhere.
constexpr MarketLayout kPhoneMarket{
    .back = {20, 10, 180, kFingertip},
    .restore = {212, 10, 300, kFingertip},
    .title = {520, 10, 480, kFingertip},
    .items = {170, 104, 940, 508},
    .cellHeight = 240,
    .pictureTop = 6,
    .nameTop = 86,
    .priceTop = 116,
    .buyTop = 144,
    .buyHeight = kFingertip,
    .storeTop = 622,
    .storeHeight = kFingertip,
};

struct ItemLook {
  std::string name;
  std::string picture;
};

// Items are numbered with the locked elements first, then the buffs: item 0 is element
// kFirstLockedElement and item kFirstBuffItem is buff 0. The lobby fills its LockUI in the same
// order. The name is translated on its own before it is put into the translated phrase.
ItemLook LookOf(int item) {
  if (item >= kFirstBuffItem) {
    const int buff = item - kFirstBuffItem;
    return {Placed(Tr("%1 buff"), {Tr(kBuffNames[buff])}), BuffPicture(buff)};
  }
  const int element = item + kFirstLockedElement;
  return {Placed(Tr("%1 element"), {Tr(kElementNames[element])}), ElementPicture(element)};
}

// Appends to the market's Ram and Buttons, so it must run once per item, in ascending order, for
// index and item to agree.
void BuildItem(Scene& scene, GameObject* grid, GameObject* controllers, int item, MarketControll& market,
               const MarketLayout& layout) {
  const std::string number = std::to_string(item);
  const ItemLook look = LookOf(item);
  GameObject* cell = scene.CreateObject("Item" + number, grid);
  cell->AddComponent<RectTransform>();
  cell->AddComponent<Image>()->color = menu_colors::Panel;

  GameObject* owned = AddFill(scene, cell, "Owned" + number);
  auto* frame = owned->AddComponent<Image>();
  frame->sprite = "ui/frame";
  frame->color = menu_colors::Marker;
  // The frame covers the whole cell and is only decoration, so it must not catch taps.
  frame->raycastTarget = false;
  // Shares the Buy button's band: on the desktop it spans 150 to 198 and the button 160 to 202.
  AddLabel(scene, owned, "text", {20, layout.buyTop - 10, kCellWidth - 40, 48}, N_("Owned"), 24)->color =
      menu_colors::Marker;
  owned->SetActive(false);
  market.Ram.push_back(owned);

  AddImage(scene, cell, "Image", {kCellWidth / 2 - 40, layout.pictureTop, 80, 80}, Color::White(), look.picture);
  AddLabel(scene, cell, "name", {10, layout.nameTop, kCellWidth - 20, 32}, look.name, 22);
  Text* price = AddLabel(scene, cell, "price", {10, layout.priceTop, kCellWidth - 20, 28},
                         Counted("%1 crystal", "%1 crystals", kMarketPrices[item]), 18);
  price->color = menu_colors::Muted;
  Button* buy = AddButton(scene, cell, "Buy" + number, {20, layout.buyTop, kCellWidth - 40, layout.buyHeight},
                          N_("Buy"), "MarketControll.Buy(" + number + ")", controllers, menu_colors::Accent);
  // Listed after the purchase itself, so that the lobby's locks are refreshed from its outcome.
  buy->onClick.push_back({"LobbyManager.UpdateUiLock()", controllers});
  market.Buttons.push_back(buy->gameObject());
}

// Gives null for a null button or one without a "text" child, so callers may pass a button that
// was never built.
Text* CaptionOf(GameObject* button) {
  Transform* text = button ? button->transform.Find("text") : nullptr;
  return text ? text->gameObject()->GetComponent<Text>() : nullptr;
}

// The store's offers, each granted by the operation the game runs once a
// purchase of it has succeeded.
void AddStoreOffers(Scene& scene, GameObject* controllers, MarketControll& market, Button& crystalPack) {
  const StoreProductIds ids = StoreProductIds::FromSettings(scene.GetEngine().GetSettings());
  auto* purchases = controllers->AddComponent<StorePurchases>();
  purchases->waitFor = &market;
  // Must cover both offer constants, which index the list directly below.
  purchases->offers.resize(2);
  // Without a LobbyManager on `controllers` the remove-ads offer simply gets a null caption.
  const auto* lobby = controllers->GetComponent<LobbyManager>();
  purchases->offers[kRemoveAdsOffer] = {ids.removeAds,
                                        false,
                                        {"LobbyManager.NoAds()", controllers},
                                        CaptionOf(lobby ? lobby->AdsButton.get() : nullptr),
                                        N_("Remove ads")};
  purchases->offers[kCrystalPackOffer] = {ids.crystals500,
                                          true,
                                          {"MarketControll.BuyCrystals()", controllers},
                                          CaptionOf(crystalPack.gameObject()),
                                          N_("500 crystals")};
}

}  // namespace

// For example, offer 1 gives "StorePurchases.Buy(1)". Being text, it can be bound by the lobby
// before StorePurchases exists.
std::string BuyOffer(int offer) { return "StorePurchases.Buy(" + std::to_string(offer) + ")"; }

GameObject* BuildMarketScreen(Scene& scene, GameObject* canvas, GameObject* controllers, Button& opener, RewAd& rewAd) {
  auto* market = controllers->AddComponent<MarketControll>();
  market->SetEnabled(false);
  // The same table supplies the prices shown in the cells and on the lobby's locks, so they agree
  // with the market's.
  market->prices.assign(kMarketPrices.begin(), kMarketPrices.end());
  if (auto* keeper = controllers->GetComponent<DataControll>()) keeper->market = market;

  GameObject* root = AddFill(scene, canvas, "Market");
  root->AddComponent<Image>()->color = menu_colors::Overlay;
  opener.onClick.push_back({"GameObject.SetActive(true)", root});
  const MarketLayout& layout = ByLayout(scene, kDesktopMarket, kPhoneMarket);
  AddBackButton(scene, root, "Back", layout.back, N_("Back"), root);
  AddLabel(scene, root, "Title", layout.title, N_("Crystal market"), 44)->bold = true;
  AddImage(scene, root, "CrystalIcon", {1010, 28, 48, 48}, Color::White(), "pickup/crystal");
  market->_crystalsCountText =
      AddLabel(scene, root, "CrystalsCount", {1066, 20, 194, 64}, "0", 32, TextAnchor::MiddleLeft);

  GameObject* items = AddBox(scene, root, "Items", layout.items);
  auto* grid = items->AddComponent<GridLayoutGroup>();
  grid->columns = 3;
  grid->cellSize = {kCellWidth, layout.cellHeight};
  grid->spacing = {12, 12};
  grid->padding = 8;
  for (int item = 0; item < MarketControll::kItemCount; ++item)
    BuildItem(scene, items, controllers, item, *market, layout);

  // The store's row lines up with the grid: 170 to 530, a gap of 20, then 550 to 1110.
  Button* pack = AddButton(scene, root, "BuyCrystals", {170, layout.storeTop, 360, layout.storeHeight},
                           N_("500 crystals"), BuyOffer(kCrystalPackOffer), controllers, menu_colors::Accent);
  AddRewardedAdButton(scene, root, "WatchAdvert", {550, layout.storeTop, 560, layout.storeHeight},
                      N_("Watch an advert: +100 crystals"), rewAd, RewAd::kCrystalsReward);
  AddButton(scene, root, "RestorePurchases", layout.restore, N_("Restore purchases"), "StorePurchases.Restore()",
            controllers);
  // Needs the crystal pack's button, whose caption it hands to the offer.
  AddStoreOffers(scene, controllers, *market, *pack);
  root->SetActive(false);
  return root;
}

}  // namespace gelbound
