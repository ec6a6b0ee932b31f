#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace gelbound {

// The crystal market: six permanent unlocks bought with crystals. Which are
// bought is the "Unlock" text, one "0"/"1" per item; the balance is
// "Crystals". The profile load switches the market on.
class MarketControll : public ComponentOf<MarketControll> {
 public:
  static constexpr int kItemCount = 6;

  std::string unlockMarkets = "000000";  // working copy of the "Unlock" flags
  int Crystals = 0;                      // the balance as the market knows it
  // Set up with the scene, one entry per item.
  std::vector<int> prices;
  std::vector<ObjectRef> Buttons;  // buy buttons, hidden once bought
  std::vector<ObjectRef> Ram;      // frames, shown once bought
  Ref<Text> _crystalsCountText;

  void Start() override;
  void FixedUpdate() override;
  void VisitRefs(RefVisitor& visit) override;

  // Re-reads the flags; whether item `id` is bought (never for an id past the six).
  bool isBuy(int id);
  void Buy(int id);
  // Why item `id` cannot be bought now (owned, or too dear); empty when it can.
  std::string BuyRefusal(int id);
  void BuyCrystals();
  void UpdateCrystals();

  // The six flags a stored "Unlock" text stands for. A text of any other
  // shape (only a foreign cloud copy has one) keeps each "1" of its first six
  // characters; everything else, missing characters too, is "0".
  static std::string RepairedFlags(const std::string& stored);

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void GetUnlocks();
  void SetUnlock();
  void UpdateUnlocks(int id);
  void UpdateUiUnlocks();
  void SpendOrEarn(int crystals);
};

}  // namespace gelbound
