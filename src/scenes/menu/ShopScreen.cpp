/*
 * Builds the shop from TradeCatalogue's tables: a grid of things to buy above a line of materials
 * to sell. OfferOf turns a catalogue entry into the picture, name and details its button shows,
 * while the price is read from a table by the same index. A button passes that index, or the
 * material's id, to ItemsControll's Buy or Sell, so what is shown and what is traded agree as long
 * as the tables keep one order. The notices that answer a trade are made here and handed to
 * ItemsControll, and the coin label goes to UIdataControll.
 */
#include "scenes/menu/ShopScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/Equipment.h"
#include "profile/Item.h"
#include "progression/ItemsControll.h"
#include "progression/TradeCatalogue.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/EquipmentCatalog.h"
#include "scenes/menu/ResourceCatalog.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kEntryWidth = 236.0f;
constexpr float kEntryHeight = 206.0f;
// Five entries to a row: the fifth starts at 30 + 4 * 246 = 1014 and ends at 1250, which leaves 30
// on the right as on the left.
constexpr float kEntryStep = 246.0f;
constexpr float kSellWidth = 128.0f;
constexpr float kSellHeight = 150.0f;
constexpr float kSellStep = 136.0f;

// Where the shop's rows begin: on a phone the Back button takes a fingertip's
// height at the top left, beside the catalogue's title, and pushes the rows down.
struct ShopLayout {
  Box back, buyTitle;
  float catalogueTop, sellTitleTop, sellTop;
};
constexpr ShopLayout kDesktopShop{{20, 4, 140, 36}, {30, 44, 400, 36}, 84, 516, 556};
// There is little height to spare: two rows of entries end at 96 + 2 * 206 + 10 = 518, and the
// sell buttons run from 568 to 718 on a screen 720 tall.
constexpr ShopLayout kPhoneShop{{20, 2, 180, kFingertip}, {220, 48, 400, 36}, 96, 528, 568};

// What a catalogue entry shows: a picture, a name and, for a piece, its stats.
struct Offer {
  std::string picture;
  std::string name;
  std::string details;
};

// `entry` has to be an index within kBuyObjects, and the id read from its text an index within the
// matching catalogue; neither is checked here.
Offer OfferOf(int entry, const ItemsControll& items) {
  const std::string_view text = TradeCatalogue::kBuyObjects[entry];
  // Gems come first in the table, up to and including kLastGemEntry. The test has to come before
  // the text is read, since a gem is parsed as an Item and what follows as an Equipment.
  if (entry <= TradeCatalogue::kLastGemEntry) {
    const Item gem(text);
    return {ResourceCatalog::Pictures()[gem.id], ResourceCatalog::Names()[gem.id], N_("1 gem")};
  }
  const Equipment piece(text);
  return {EquipmentCatalog::Pictures()[piece.id], EquipmentCatalog::Names()[piece.id],
          items.StatLines(piece.stats, ": ")};
}

void AddCatalogue(Scene& scene, GameObject* screen, const ItemsControll& items, const ShopLayout& layout) {
  AddLabel(scene, screen, "buyTitle", layout.buyTitle, N_("Buy"), 24, TextAnchor::MiddleLeft)->bold = true;
  for (int entry = 0; entry < TradeCatalogue::kEntries; ++entry) {
    const Offer offer = OfferOf(entry, items);
    // Whole-number division gives the row and the remainder the column: entry 7 is in column 2 of
    // row 1, at x = 30 + 2 * 246 = 522 and, on a desktop, y = 84 + 216 = 300.
    const Box box{30 + (entry % 5) * kEntryStep,
                  layout.catalogueTop + static_cast<float>(entry / 5) * (kEntryHeight + 10), kEntryWidth, kEntryHeight};
    GameObject* button = AddButton(scene, screen, "ButtonBuy" + std::to_string(entry), box, "",
                                   "ItemsControll.Buy(" + std::to_string(entry) + ")", nullptr, menu_colors::Panel)
                             ->gameObject();
    AddImage(scene, button, "Image", {8, 6, 52, 52}, Color::White(), offer.picture);
    AddLabel(scene, button, "name", {68, 2, 164, 58}, offer.name, 18, TextAnchor::MiddleLeft)->bold = true;
    AddLabel(scene, button, "details", {8, 60, 224, 118}, offer.details, 15, TextAnchor::UpperLeft);
    AddLabel(scene, button, "price", {8, 178, 220, 26}, Counted("%1 coin", "%1 coins", TradeCatalogue::kPrices[entry]),
             20, TextAnchor::MiddleRight);
  }
}

void AddSellButtons(Scene& scene, GameObject* screen, const ShopLayout& layout) {
  AddLabel(scene, screen, "sellTitle", {30, layout.sellTitleTop, 600, 36}, N_("Sell a whole stack"), 24,
           TextAnchor::MiddleLeft)
      ->bold = true;
  // The loop counts through ids from 0, so the sellable materials have to be the first ids of
  // ResourceCatalog and kSellCoins has to follow the same order.
  for (int id = 0; id < TradeCatalogue::kSellable; ++id) {
    GameObject* button = AddButton(scene, screen, "ButtonSell" + std::to_string(id),
                                   {30 + id * kSellStep, layout.sellTop, kSellWidth, kSellHeight}, "",
                                   "ItemsControll.Sell(" + std::to_string(id) + ")", nullptr, menu_colors::Panel)
                             ->gameObject();
    AddImage(scene, button, "Image", {40, 4, 48, 48}, Color::White(), ResourceCatalog::Pictures()[id]);
    // Two lines for the longer names where a phone's letters are large.
    AddLabel(scene, button, "name", {0, 52, kSellWidth, 60}, ResourceCatalog::Names()[id], 16);
    AddLabel(scene, button, "price", {0, 112, kSellWidth, 34},
             Counted("+%1 coin", "+%1 coins", TradeCatalogue::kSellCoins[id]), 18)
        ->color = menu_colors::Marker;
  }
}

}  // namespace

GameObject* BuildShopScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  // `controllers` must already hold an ItemsControll and a UIdataControll, as both are used
  // without a check.
  auto& items = *controllers.GetComponent<ItemsControll>();
  GameObject* screen = AddScreen(scene, canvas, "ShopScreen", N_("Shop"));
  const ShopLayout& layout = ByLayout(scene, kDesktopShop, kPhoneShop);
  AddBackButton(scene, screen, "ButtonCloseShop", layout.back, N_("Back"), screen);
  controllers.GetComponent<UIdataControll>()->countCoinsMarket =
      AddLabel(scene, screen, "coins", {980, 4, 280, 36}, "", 24, TextAnchor::MiddleRight);
  AddCatalogue(scene, screen, items, layout);
  AddSellButtons(scene, screen, layout);
  // The notices are added after the entries and the sell buttons so that they lie above them.
  items.NotHaveCoins = AddNotice(scene, screen, "PanelNotEnoughCoins", N_("Not enough coins"), "");
  items.NoteHaveRes =
      AddNotice(scene, screen, "PanelNothingToSell", N_("Nothing to sell"), N_("You have none of that."));
  items.SaccessPursh = AddNotice(scene, screen, "PanelBought", N_("Bought"), N_("It is waiting in your inventory."));
  items.SaccessSell = AddNotice(scene, screen, "PanelSold", N_("Sold"), "");
  return screen;
}

}  // namespace gelbound
