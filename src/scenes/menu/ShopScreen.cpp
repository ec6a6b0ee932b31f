#include "scenes/menu/ShopScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "profile/Equipment.h"
#include "profile/Item.h"
#include "progression/ItemsControll.h"
#include "progression/TradeCatalogue.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/EquipmentCatalog.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResourceCatalog.h"

namespace gelbound {

namespace {

using namespace menu_ui;

constexpr Vector2 kEntrySize{236.0f, 206.0f};
constexpr float kEntryStep = 246.0f;
constexpr Vector2 kSellSize{128.0f, 150.0f};
constexpr float kSellStep = 136.0f;

// What a catalogue entry shows: a picture, a name and, for a piece, its stats.
struct Offer {
  std::string picture;
  std::string name;
  std::string details;
};

Offer OfferOf(int entry, const ItemsControll& items) {
  const std::string_view text = TradeCatalogue::kBuyObjects[entry];
  if (entry <= TradeCatalogue::kLastGemEntry) {
    const Item gem(text);
    return {ResourceCatalog::Pictures()[gem.id], ResourceCatalog::Names()[gem.id], "1 gem"};
  }
  const Equipment piece(text);
  return {EquipmentCatalog::Pictures()[piece.id], EquipmentCatalog::Names()[piece.id],
          items.StatLines(piece.stats, ": ")};
}

void AddCatalogue(Scene& scene, GameObject* screen, const ItemsControll& items) {
  AddLabel(scene, screen, "buyTitle", {30.0f, 44.0f}, {400.0f, 36.0f}, "Buy", 24, TextAnchor::MiddleLeft)->bold = true;
  for (int entry = 0; entry < TradeCatalogue::kEntries; ++entry) {
    const Offer offer = OfferOf(entry, items);
    const Vector2 topLeft{30.0f + (entry % 5) * kEntryStep, 84.0f + static_cast<float>(entry / 5) * (kEntrySize.y + 10.0f)};
    GameObject* button = AddButton(scene, screen, "ButtonBuy" + std::to_string(entry), topLeft, kEntrySize, "",
                                   {{"ItemsControll.Buy(" + std::to_string(entry) + ")", nullptr}});
    button->GetComponent<Image>()->sprite = "ui/panel";
    AddImage(AddBox(scene, button, "Image", {8.0f, 8.0f}, {72.0f, 72.0f}), Color::White(), offer.picture);
    AddLabel(scene, button, "name", {88.0f, 8.0f}, {140.0f, 72.0f}, offer.name, 18, TextAnchor::MiddleLeft)->bold = true;
    AddLabel(scene, button, "details", {8.0f, 86.0f}, {220.0f, 80.0f}, offer.details, 15, TextAnchor::UpperLeft);
    AddLabel(scene, button, "price", {8.0f, 168.0f}, {220.0f, 32.0f},
             std::to_string(TradeCatalogue::kPrices[entry]) + " coins", 20, TextAnchor::MiddleRight);
  }
}

void AddSellButtons(Scene& scene, GameObject* screen) {
  AddLabel(scene, screen, "sellTitle", {30.0f, 516.0f}, {600.0f, 36.0f}, "Sell a whole stack", 24,
           TextAnchor::MiddleLeft)
      ->bold = true;
  for (int id = 0; id < TradeCatalogue::kSellable; ++id) {
    GameObject* button = AddButton(scene, screen, "ButtonSell" + std::to_string(id), {30.0f + id * kSellStep, 556.0f},
                                   kSellSize, "", {{"ItemsControll.Sell(" + std::to_string(id) + ")", nullptr}});
    button->GetComponent<Image>()->sprite = "ui/panel";
    AddImage(AddBox(scene, button, "Image", {32.0f, 6.0f}, {64.0f, 64.0f}), Color::White(), ResourceCatalog::Pictures()[id]);
    AddLabel(scene, button, "name", {4.0f, 72.0f}, {120.0f, 36.0f}, ResourceCatalog::Names()[id], 16);
    AddLabel(scene, button, "price", {4.0f, 108.0f}, {120.0f, 36.0f},
             "+" + std::to_string(TradeCatalogue::kSellCoins[id]) + " coins", 18)
        ->bold = true;
  }
}

}  // namespace

GameObject* BuildShopScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& items = *controllers.GetComponent<ItemsControll>();
  GameObject* screen = AddScreen(scene, canvas, "ShopScreen", "Shop");
  AddButton(scene, screen, "ButtonCloseShop", {20.0f, 4.0f}, {140.0f, 36.0f}, "Back", {Show(screen, false)});
  controllers.GetComponent<UIdataControll>()->countCoinsMarket =
      AddLabel(scene, screen, "coins", {980.0f, 4.0f}, {280.0f, 36.0f}, "", 24, TextAnchor::MiddleRight);
  AddCatalogue(scene, screen, items);
  AddSellButtons(scene, screen);
  items.NotHaveCoins = AddNotice(scene, screen, "PanelNotEnoughCoins", "Not enough coins", "");
  items.NoteHaveRes = AddNotice(scene, screen, "PanelNothingToSell", "Nothing to sell", "You have none of that.");
  items.SaccessPursh = AddNotice(scene, screen, "PanelBought", "Bought", "It is waiting in your inventory.");
  items.SaccessSell = AddNotice(scene, screen, "PanelSold", "Sold", "");
  return screen;
}

}  // namespace gelbound
