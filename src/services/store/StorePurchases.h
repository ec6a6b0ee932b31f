#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NotCopied.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Translation.h"
#include "platform/sdk/store/Store.h"

namespace gelbound {

class Text;

// The game's side of the in-app store: the buttons that sell an offer start
// its purchase, and a purchase the store reports as made is granted by the
// offer's `grant` (the game's own operation, such as "LobbyManager.NoAds()")
// exactly once:
//   1. the grant runs and the purchase's token goes into the PurchaseBook;
//   2. the preferences are committed, both in one step;
//   3. only then is the purchase finished: consumed (bought again later) or
//      acknowledged (owned for good).
// A kill between any two steps loses nothing and doubles nothing: the store
// lists a purchase it has not finished, and the next start grants it, or
// only finishes it when the book holds it already.
//
// At start-up, once `waitFor` is switched on (the market, which the profile
// load switches on, so that no load replaces what a grant added), it shows
// the store's prices, grants what is unfinished and restores owned products
// this device has not applied; Restore() does the same on demand and says
// what it restored. Store answers that arrive after the scene has gone are
// dropped.
class StorePurchases : public ComponentOf<StorePurchases> {
 public:
  struct Offer {
    std::string productId;
    bool consumable = false;
    Binding grant;
    Ref<Text> caption;  // shows `name`, and the store's price once it has answered
    std::string name;
  };

  static constexpr const char* kPending = N_("Your purchase is pending");
  static constexpr const char* kAlreadyOwned = "You own it already.";
  static constexpr const char* kUnavailable = N_("The store is not available right now.");
  static constexpr const char* kUnreachable = N_("The store could not be reached. Try again later.");
  static constexpr const char* kNothingRestored = N_("Nothing to restore: every purchase is already applied.");

  std::vector<Offer> offers;
  Ref<Component> waitFor;

  void Update() override;
  void OnDestroy() override;
  void VisitRefs(RefVisitor& visit) override;

  // Starts the purchase of offers[offer].
  void Buy(int offer);
  void Restore();
  static void RegisterOperations(OperationRegistry& registry);

 private:
  void StartUp();
  // Runs `then` on this component when an answer comes, unless it has gone.
  template <class F>
  auto WhileHere(F then);
  void ShowPrices(const std::vector<StoreProduct>& products);
  void OnPurchasesUpdated(const PurchaseResult& result);
  // Grants and finishes what the store lists; the names of what it granted.
  std::vector<std::string> Settle(const std::vector<Purchase>& purchases);
  // Grants `purchase` unless the book holds it; true when it granted.
  bool GrantAndFinish(const Offer& offer, const Purchase& purchase);
  const Offer* OfferFor(const std::string& productId) const;
  std::string NameOf(const Offer& offer) const;
  void Say(const std::string& message) const;

  Store* store_ = nullptr;
  bool started_ = false;
  NotCopied<std::shared_ptr<StorePurchases*>> self_;
  std::map<std::string, std::string> titles_;  // product id -> the store's title
};

}  // namespace gelbound
