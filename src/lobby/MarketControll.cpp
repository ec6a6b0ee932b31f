#include "lobby/MarketControll.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessagePanel.h"
#include "profile/EarnAchievement.h"
#include "profile/PrefKeys.h"
#include "profile/StoredHead.h"

namespace gelbound {

namespace {

constexpr int kFirstPurchase = 0;  // the achievement of the first purchase

// An index past the list or an empty reference is skipped, so a scene may set up fewer than six
// objects. The index must not be negative.
void SetShown(const std::vector<ObjectRef>& objects, int index, bool shown) {
  if (index < static_cast<int>(objects.size()) && objects[index]) objects[index]->SetActive(shown);
}

}  // namespace

std::string MarketControll::RepairedFlags(const std::string& stored) {
  // Starting from six zeros fixes the length, which lets isBuy and UpdateUnlocks index the flags
  // without checking it. A stored "1x1" becomes "101000".
  std::string flags(kItemCount, '0');
  for (int i = 0; i < kItemCount && i < static_cast<int>(stored.size()); ++i) {
    if (stored[i] == '1') flags[i] = '1';
  }
  return flags;
}

void MarketControll::Start() {
  // A foreign "Unlock" text is put right once, so that the next save
  // carries six flags again.
  GetUnlocks();
  if (unlockMarkets != pref::Unlock.Get(Prefs())) {
    SetUnlock();
    RefreshStoredHead(Prefs());
  }
  UpdateUiUnlocks();
  Crystals = pref::Crystals.Get(Prefs());
}

void MarketControll::FixedUpdate() {
  UpdateCrystals();
  // A buy button the balance does not reach looks so, and its tap says why.
  for (int id = 0; id < static_cast<int>(Buttons.size()) && id < static_cast<int>(prices.size()); ++id) {
    if (Button* buy = Buttons[id] ? Buttons[id]->GetComponent<Button>() : nullptr) {
      buy->refusal = BuyRefusal(id);
      buy->interactable = buy->refusal.empty();
    }
  }
}

std::string MarketControll::BuyRefusal(int id) {
  if (id < 0 || id >= kItemCount || id >= static_cast<int>(prices.size())) return "";
  if (isBuy(id)) return Tr("You own it already.");
  const int balance = pref::Crystals.Get(Prefs());
  if (balance < prices[id]) {
    return Placed(Tr("Not enough crystals: it costs %1, you have %2. Arena runs earn crystals."),
                  {std::to_string(prices[id]), std::to_string(balance)});
  }
  return "";
}

void MarketControll::VisitRefs(RefVisitor& visit) { visit(Buttons, Ram, _crystalsCountText); }

bool MarketControll::isBuy(int id) {
  GetUnlocks();
  return id >= 0 && id < kItemCount && unlockMarkets[id] == '1';
}

void MarketControll::Buy(int id) {
  if (id < 0 || id >= kItemCount || id >= static_cast<int>(prices.size())) return;
  // Another profile load in the menu (a sign-in) may have replaced the
  // balance since the market started; spending the old one would lose it.
  Crystals = pref::Crystals.Get(Prefs());
  if (const std::string refusal = BuyRefusal(id); !refusal.empty()) {
    MessagePanel::ShowIn(GetScene(), refusal);
    return;
  }
  SpendOrEarn(-prices[id]);
  UpdateUnlocks(id);
  UpdateUiUnlocks();
  EarnAchievement(Prefs(), kFirstPurchase);
  RefreshStoredHead(Prefs());
}

void MarketControll::BuyCrystals() {
  // SpendOrEarn adds to the member and stores the sum, so a stale balance here would overwrite the
  // current one.
  Crystals = pref::Crystals.Get(Prefs());
  SpendOrEarn(500);
  UpdateUiUnlocks();
  EarnAchievement(Prefs(), kFirstPurchase);
  RefreshStoredHead(Prefs());
}

void MarketControll::UpdateCrystals() {
  if (_crystalsCountText) _crystalsCountText->text = std::to_string(pref::Crystals.Get(Prefs()));
}

void MarketControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<MarketControll>("MarketControll")
      .Op("Buy", &MarketControll::Buy)
      .Op("BuyCrystals", &MarketControll::BuyCrystals)
      .Op("UpdateCrystals", &MarketControll::UpdateCrystals);
}

void MarketControll::GetUnlocks() { unlockMarkets = RepairedFlags(pref::Unlock.Get(Prefs())); }

void MarketControll::SetUnlock() { pref::Unlock.Set(Prefs(), unlockMarkets); }

void MarketControll::UpdateUnlocks(int id) {
  // Reading first keeps the other five flags as stored. The id must already be in range, as Buy
  // ensures.
  GetUnlocks();
  unlockMarkets[id] = '1';
  SetUnlock();
}

void MarketControll::UpdateUiUnlocks() {
  for (int i = 0; i < kItemCount; ++i) {
    if (!isBuy(i)) continue;
    SetShown(Buttons, i, false);
    SetShown(Ram, i, true);
  }
}

void MarketControll::SpendOrEarn(int crystals) {
  // A balance near the top of int (a foreign copy) stays there instead of wrapping.
  const long long balance = static_cast<long long>(Crystals) + crystals;
  // For example, 2147483600 plus 500 is stored as 2147483647.
  Crystals = static_cast<int>(
      std::clamp<long long>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  pref::Crystals.Set(Prefs(), Crystals);
  UpdateCrystals();
}

}  // namespace gelbound
