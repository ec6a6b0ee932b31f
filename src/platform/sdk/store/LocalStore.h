#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreLedger.h"
#include "platform/sdk/store/StoreSheet.h"

namespace gelbound {

class Engine;
class Settings;

// A store that runs on this machine: the account's purchases live in the
// ledger of a store folder, and the purchase sheet is the store's own,
// shown over the game. Two instances on one store folder are two devices of
// one store account.
//
// A purchase is in the ledger from the moment the sheet is answered; its
// result reaches the game in a later frame, as a real store's does. A
// pending purchase completes kPendingSeconds later, or when the store next
// starts. Answers are delivered by Pump(), which the engine calls at the
// start of every frame.
class LocalStore : public Store {
 public:
  // How the sheet is answered: Buy pays (Ok), is left pending (Pending) or
  // is declined (Fail); Cancel is pressed (Cancel); no store can be reached
  // (Offline). The player's own Cancel is a cancel in every mode.
  enum class Answer { Ok, Cancel, Fail, Pending, Offline };

  struct Options {
    std::string storeDir;
    Answer answer = Answer::Ok;
    // The next N purchases paid for fail (the store's error).
    int failPurchases = 0;
    // Seconds from a request to its answer, on `clock`.
    double latencySeconds = 0.0;
    // Answer the sheet as `answer` says as soon as it shows (runs with nobody to press).
    bool autoAnswer = false;
  };
  static constexpr double kPendingSeconds = 3.0;
  static constexpr const char* kDeclined = "the payment was declined";
  static constexpr const char* kStoreError = "the store had an error";
  static constexpr const char* kNoNetwork = "no network";

  // Seconds, for latencies; by default the engine's unscaled time.
  using Clock = std::function<double()>;

  explicit LocalStore(Options options, Clock clock = {}, StoreLedger::WallClock wallClock = {});

  // From the settings "storeDir" (default: "dataDir" + "/store"),
  // "store.answer" (ok, cancel, fail, pending or offline), "offline",
  // "fail.purchase", "latency" and "store.autoAnswer".
  static Options OptionsFromSettings(const Settings& settings);
  static std::unique_ptr<LocalStore> FromSettings(const Settings& settings);

  // The products the maker's account sells; any other id is not for sale.
  void SetCatalog(std::vector<StoreProduct> catalog) { catalog_ = std::move(catalog); }
  // Makes the store findable by game code and delivers its answers at each
  // frame start. The store must outlive the engine.
  void AttachTo(Engine& engine);
  void Pump();
  // Every purchase of the account, as --print-purchases shows them.
  std::vector<Purchase> Ledger();
  // What was wrong with a ledger set aside at start-up; empty when nothing was.
  const std::string& LedgerProblem() const { return ledger_.Problem(); }

  void SetPurchasesUpdatedHandler(PurchasesHandler handler) override { handler_ = std::move(handler); }
  void QueryProducts(const std::vector<std::string>& ids,
                     std::function<void(bool, const std::vector<StoreProduct>&)> callback) override;
  void LaunchPurchase(const std::string& productId) override;
  void QueryPurchases(PurchasesCallback callback) override;
  void Acknowledge(const std::string& token, std::function<void(bool)> callback) override;
  void Consume(const std::string& token, std::function<void(bool)> callback) override;
  StoreSheet& Sheet() override { return sheet_; }

 private:
  struct Delivery {
    long madeInPump;
    double due;
    std::function<void()> deliver;
  };
  struct Completion {
    std::string token;
    double due;
  };

  void Enqueue(std::function<void()> deliver, double delay = 0.0);
  void Deliver(PurchaseResult result);
  const StoreProduct* FindProduct(const std::string& id) const;
  bool Owns(const std::string& productId);
  void OnAnswered(const StoreProduct& product, bool bought);
  // Records a new purchase of `product`; the result to deliver.
  PurchaseResult Record(const StoreProduct& product, PurchaseState state, const std::string& reason);
  void CompletePendingAtStart();
  void CompleteDue(double now);
  // Moves the purchase `token` on from state `from` to `to`; the purchase as
  // it is then (in `to` only if it was in `from`), nothing when there is none
  // or the ledger could not be written.
  std::optional<Purchase> Move(const std::string& token, PurchaseState from, PurchaseState to);
  void Finish(const std::string& token, PurchaseState finished, std::function<void(bool)> callback);
  std::string NewToken();

  Options options_;
  Clock clock_;
  StoreLedger::WallClock wallClock_;
  StoreLedger ledger_;
  StoreSheet sheet_;
  std::vector<StoreProduct> catalog_;
  PurchasesHandler handler_;
  std::deque<Delivery> deliveries_;
  std::vector<Completion> completions_;
  long pumps_ = 0;
  long sheetOpenedInPump_ = 0;
};

}  // namespace gelbound
