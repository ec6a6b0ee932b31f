/*
 * Carries a purchase from the store's answer to a saved grant. StartUp connects to the store once,
 * and from then on answers come back through callbacks wrapped by WhileHere. Fresh results go
 * through OnPurchasesUpdated and listed purchases through Settle; both end in GrantAndFinish, the
 * one place that grants, records, commits and finishes. That order must hold, because finishing
 * tells the store that it may stop offering the purchase for a grant.
 */
#include "services/store/StorePurchases.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Text.h"
#include "services/store/PurchaseBook.h"

namespace gelbound {

// The callback holds a weak pointer to a small box with this component's address, not the bare
// address. Once OnDestroy empties self_, the lock fails and the answer is dropped. std::invoke
// lets `then` be a member function or a lambda taking the component first.
template <class F>
auto StorePurchases::WhileHere(F then) {
  return [weak = std::weak_ptr<StorePurchases*>(*self_), then = std::move(then)](const auto&... args) {
    if (const auto self = weak.lock()) std::invoke(then, **self, args...);
  };
}

void StorePurchases::Update() {
  if (!started_ && (!waitFor || waitFor->IsEnabled())) StartUp();
}

void StorePurchases::StartUp() {
  // Set before the store is looked up, so a device without one is warned about once and not at
  // every update.
  started_ = true;
  store_ = GetEngine().FindService<Store>();
  if (!store_) {
    Debug::LogWarning("store: no store on this device; nothing can be bought");
    return;
  }
  *self_ = std::make_shared<StorePurchases*>(this);
  // Needs self_ filled just above: a callback wrapped earlier would hold an empty weak pointer and
  // never run.
  store_->SetPurchasesUpdatedHandler(WhileHere(&StorePurchases::OnPurchasesUpdated));
  std::vector<std::string> ids;
  for (const Offer& offer : offers) ids.push_back(offer.productId);
  store_->QueryProducts(ids, WhileHere([](StorePurchases& self, bool reached, const auto& products) {
                          if (reached) self.ShowPrices(products);
                        }));
  store_->QueryPurchases(WhileHere([](StorePurchases& self, bool reached, const std::vector<Purchase>& purchases) {
    // Without an answer the list proves nothing, and pruning the book by it could drop tokens the
    // store still lists.
    if (!reached) return;
    self.Settle(purchases);
    std::set<std::string> listed;
    // Pending and unknown purchases count as listed too, so their tokens are not pruned.
    for (const Purchase& p : purchases) listed.insert(p.token);
    PurchaseBook::KeepOnly(self.Prefs(), listed);
  }));
}

// self_ is filled only after a store was found, so the handler is cleared only by a component that
// set one.
void StorePurchases::OnDestroy() {
  if (store_ && *self_) store_->SetPurchasesUpdatedHandler({});
  self_->reset();
}

void StorePurchases::VisitRefs(RefVisitor& visit) {
  visit(waitFor);
  for (Offer& offer : offers) visit(offer.grant.target, offer.caption);
}

void StorePurchases::Buy(int offer) {
  if (offer < 0 || offer >= static_cast<int>(offers.size())) return;
  if (!store_) {
    Say(kUnavailable);
    return;
  }
  // Nothing is granted here; the outcome arrives later in OnPurchasesUpdated.
  store_->LaunchPurchase(offers[offer].productId);
}

void StorePurchases::Restore() {
  if (!store_) {
    Say(kUnavailable);
    return;
  }
  store_->QueryPurchases(WhileHere([](StorePurchases& self, bool reached, const std::vector<Purchase>& purchases) {
    if (!reached) {
      self.Say(kUnreachable);
      return;
    }
    // Settle names only what it granted just now, so purchases already in the book lead to the
    // "nothing to restore" message.
    const std::vector<std::string> restored = self.Settle(purchases);
    std::string names;
    for (const std::string& name : restored) names += (names.empty() ? "" : ", ") + Tr(name);
    self.Say(restored.empty() ? kNothingRestored : Placed(Tr("Restored: %1."), {names}));
  }));
}

// Titles are kept even for a product without a caption, as NameOf needs them. An offer named
// "Remove ads" at $1.99 reads "Remove ads ($1.99)" in English.
void StorePurchases::ShowPrices(const std::vector<StoreProduct>& products) {
  for (const StoreProduct& product : products) {
    titles_[product.id] = product.title;
    for (Offer& offer : offers) {
      if (offer.productId == product.id && offer.caption)
        offer.caption->text = Tr(offer.name) + " (" + product.price + ")";
    }
  }
}

void StorePurchases::OnPurchasesUpdated(const PurchaseResult& result) {
  switch (result.outcome) {
    case PurchaseOutcome::Purchased:
      // A product that matches no offer is neither granted nor finished.
      if (const Offer* offer = OfferFor(result.purchase.productId)) GrantAndFinish(*offer, result.purchase);
      break;
    case PurchaseOutcome::Pending: Say(kPending); break;
    case PurchaseOutcome::Cancelled: break;
    case PurchaseOutcome::Failed: Say(Placed(Tr("The purchase failed: %1."), {result.reason})); break;
    case PurchaseOutcome::AlreadyOwned:
      // An unfinished purchase of it may be waiting for its grant.
      Say(kAlreadyOwned);
      store_->QueryPurchases(WhileHere([](StorePurchases& self, bool reached, const std::vector<Purchase>& purchases) {
        if (reached) self.Settle(purchases);
      }));
      break;
  }
}

std::vector<std::string> StorePurchases::Settle(const std::vector<Purchase>& purchases) {
  std::vector<std::string> granted;
  for (const Purchase& purchase : purchases) {
    const Offer* offer = OfferFor(purchase.productId);
    // A pending purchase is not paid for yet, so it is left for a later listing.
    if (!offer || purchase.state == PurchaseState::Pending) continue;
    if (GrantAndFinish(*offer, purchase)) granted.push_back(NameOf(*offer));
  }
  return granted;
}

bool StorePurchases::GrantAndFinish(const Offer& offer, const Purchase& purchase) {
  // False when an earlier call granted it; the steps below then only retry the commit and the
  // finish.
  const bool grants = !PurchaseBook::IsGranted(Prefs(), purchase.token);
  if (grants) {
    std::string error;
    const std::optional<OperationCall> call = OperationCall::Parse(offer.grant.label, &error);
    bool granted = false;
    // Checked before the grant runs: a token the book cannot record would be granted again at each
    // listing.
    if (!PurchaseBook::CanHold(purchase.token)) {
      error = "its token cannot be kept: \"" + purchase.token + "\"";
    } else if (call) {
      granted = GetScene().Operations().Invoke(*call, GetScene(), offer.grant.target.get(), &error);
    }
    if (!granted) {
      // Left unfinished for a later start; fails in tests, since an offer
      // wired to nothing would take the player's money.
      Debug::LogError("store: the grant of " + offer.productId + " (" + offer.grant.label + ") failed: " + error);
      return false;
    }
    PurchaseBook::MarkGranted(Prefs(), purchase.token);
    GetEngine().Events().Emit("purchase", {{"product", purchase.productId}, {"token", purchase.token}});
  }
  // Finished only once the grant (this one or an earlier one whose commit
  // failed) is on the disk.
  if (!Prefs().CommitDurably()) {
    // The token is already in the preferences in memory, so another try in this session commits
    // without granting twice.
    Debug::LogWarning("store: the grant of " + purchase.productId +
                      " is not saved yet; the store keeps the purchase until it is");
    return grants;
  }
  // A purchase in another state needs no finishing, though its grant has still been committed
  // above.
  if (purchase.state != PurchaseState::Purchased) return grants;
  // Captures a copy of the product id and not the component, so it can still log after the scene
  // has gone.
  const auto finished = [product = purchase.productId](bool done) {
    if (!done) Debug::LogWarning("store: " + product + " is granted but not finished; the next start finishes it");
  };
  if (offer.consumable) {
    store_->Consume(purchase.token, finished);
  } else {
    store_->Acknowledge(purchase.token, finished);
  }
  return grants;
}

// Points into `offers`, so the result holds only while that list is unchanged; the first match
// wins.
const StorePurchases::Offer* StorePurchases::OfferFor(const std::string& productId) const {
  for (const Offer& offer : offers) {
    if (offer.productId == productId) return &offer;
  }
  return nullptr;
}

// Falls back to the offer's own name until the store has sent a title.
std::string StorePurchases::NameOf(const Offer& offer) const {
  const auto it = titles_.find(offer.productId);
  return it == titles_.end() ? offer.name : it->second;
}

// Goes to the log when the scene shows no message panel.
void StorePurchases::Say(const std::string& message) const {
  if (!MessagePanel::ShowIn(GetScene(), message)) Debug::Log("store: " + message);
}

void StorePurchases::RegisterOperations(OperationRegistry& registry) {
  registry.Class<StorePurchases>("StorePurchases")
      .Op("Buy", &StorePurchases::Buy)
      .Op("Restore", &StorePurchases::Restore);
}

}  // namespace gelbound
