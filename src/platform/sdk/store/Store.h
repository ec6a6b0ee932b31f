#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gelbound {

class StoreSheet;

// A product as the store sells it: its id, its title and its price in the
// player's currency, as the store writes it ("$1.99").
struct StoreProduct {
  std::string id;
  std::string title;
  std::string price;
};

// Where one purchase stands in the store's books. A purchase the game has
// not finished (Purchased) is what the game still has to grant; finishing
// it acknowledges it (kept for good) or consumes it (bought again later).
enum class PurchaseState { Pending, Purchased, Acknowledged, Consumed, Cancelled, Failed };

struct Purchase {
  std::string token;  // the store's own name for the purchase, unique in the account
  std::string productId;
  PurchaseState state = PurchaseState::Pending;
  long long time = 0;  // when it last changed, in seconds since 1970 (UTC)
  std::string reason;  // why it failed
};

enum class PurchaseOutcome { Purchased, Pending, Cancelled, Failed, AlreadyOwned };

// What a purchase came to: the answer to a purchase the game started, or a
// pending one that has completed since.
struct PurchaseResult {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  Purchase purchase;   // the product's id at least; the token once the store has one
  std::string reason;  // for Failed, in words a player can read
};

// The in-app store, as the game calls it. Game code finds it with
// GetEngine().FindService<Store>().
//
// Every answer arrives on the game's thread at the start of a later frame
// than the request, one after another.
class Store {
 public:
  using PurchasesHandler = std::function<void(const PurchaseResult&)>;
  using PurchasesCallback = std::function<void(bool reached, const std::vector<Purchase>&)>;

  virtual ~Store() = default;

  // Where the results of purchases arrive, those started by LaunchPurchase
  // and pending ones completing later; one handler at a time (an empty one
  // stops them).
  virtual void SetPurchasesUpdatedHandler(PurchasesHandler handler) = 0;
  // The products of `ids` the store sells; `reached` is false when the
  // store could not be asked.
  virtual void QueryProducts(const std::vector<std::string>& ids,
                             std::function<void(bool reached, const std::vector<StoreProduct>&)> callback) = 0;
  // Shows the store's purchase sheet for the product; its result goes to
  // the purchases handler.
  virtual void LaunchPurchase(const std::string& productId) = 0;
  // The purchases the account owns or has not finished: pending, purchased
  // and acknowledged ones.
  virtual void QueryPurchases(PurchasesCallback callback) = 0;
  // Finishes a purchase the game has granted; true once the store has it.
  virtual void Acknowledge(const std::string& token, std::function<void(bool done)> callback) = 0;
  virtual void Consume(const std::string& token, std::function<void(bool done)> callback) = 0;
  // The purchase sheet on screen, as state the frontend draws.
  virtual StoreSheet& Sheet() = 0;
};

}  // namespace gelbound
