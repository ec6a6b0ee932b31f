/*
 * Plays the part of an in-app store for the game: purchases are written to a ledger on disk, and
 * answers wait in a queue that Pump empties. LaunchPurchase opens the sheet, its answer comes back
 * through OnAnswered, Record writes the purchase, and Deliver queues the result for the purchases
 * handler. Pending purchases also wait in completions_, from which Pump moves them on once their
 * time is up. What is queued during one pump is not delivered before the next, and without calls
 * to Pump no callback runs.
 */
#include "platform/sdk/store/LocalStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

namespace gelbound {

namespace {

std::optional<LocalStore::Answer> AnswerFromText(const std::string& text) {
  if (text == "ok") return LocalStore::Answer::Ok;
  if (text == "cancel") return LocalStore::Answer::Cancel;
  if (text == "fail") return LocalStore::Answer::Fail;
  if (text == "pending") return LocalStore::Answer::Pending;
  if (text == "offline") return LocalStore::Answer::Offline;
  return std::nullopt;
}

// Acknowledged counts too, because such a purchase is owned for good: it blocks a second one in
// Owns and is listed by QueryPurchases. Consumed, cancelled and failed purchases leave the product
// free to be bought.
bool Unfinished(PurchaseState state) {
  return state == PurchaseState::Pending || state == PurchaseState::Purchased || state == PurchaseState::Acknowledged;
}

PurchaseOutcome OutcomeOf(PurchaseState state) {
  switch (state) {
    case PurchaseState::Pending: return PurchaseOutcome::Pending;
    case PurchaseState::Cancelled: return PurchaseOutcome::Cancelled;
    case PurchaseState::Failed: return PurchaseOutcome::Failed;
    default: return PurchaseOutcome::Purchased;
  }
}

}  // namespace

// Members are initialised in the order the class declares them, so ledger_ must stay declared
// after options_ and wallClock_, from which it is built. The folder is made before
// CompletePendingAtStart because the ledger's lock opens it. The sheet's handler captures this, so
// the store must stay at one address.
LocalStore::LocalStore(Options options, Clock clock, StoreLedger::WallClock wallClock)
    : options_(std::move(options)),
      clock_(clock ? std::move(clock) : Clock([] { return Time::unscaledTime; })),
      wallClock_(wallClock ? std::move(wallClock)
                           : StoreLedger::WallClock([] { return static_cast<long long>(std::time(nullptr)); })),
      ledger_(options_.storeDir, wallClock_) {
  std::error_code ec;
  std::filesystem::create_directories(options_.storeDir, ec);
  if (ec) Debug::LogError("store: cannot make the store folder " + options_.storeDir + ": " + ec.message());
  RemoveStaleTemporaryFiles(options_.storeDir);
  sheet_.SetAnsweredHandler([this](const StoreProduct& product, bool bought) { OnAnswered(product, bought); });
  CompletePendingAtStart();
}

LocalStore::Options LocalStore::OptionsFromSettings(const Settings& settings) {
  Options o;
  const std::string dataDir = settings.GetString("dataDir", ".");
  o.storeDir = dataDir + "/store";
  if (settings.Has("storeDir")) {
    const std::string storeDir = settings.GetString("storeDir", "");
    if (storeDir.empty()) {
      Debug::LogWarning("setting storeDir is empty; the store stays in " + o.storeDir);
    } else {
      // A relative storeDir is taken from dataDir, so "a" and "b" give "a/b"; an absolute one
      // replaces dataDir altogether.
      o.storeDir = (std::filesystem::path(dataDir) / storeDir).string();
    }
  }
  const std::string answer = settings.GetString("store.answer", "ok");
  if (const auto parsed = AnswerFromText(answer)) {
    o.answer = *parsed;
  } else {
    Debug::LogWarning("setting store.answer must be ok, cancel, fail, pending or offline, not " + answer);
  }
  // Comes after store.answer is read, so that offline wins over whatever answer was set there.
  if (settings.GetBool("offline", false)) o.answer = Answer::Offline;
  o.failPurchases = std::max(0, settings.GetInt("fail.purchase", 0));
  o.latencySeconds = std::max(0.0, settings.GetDouble("latency", 0.0, -1e9, 60.0));
  o.autoAnswer = settings.GetBool("store.autoAnswer", false);
  return o;
}

std::unique_ptr<LocalStore> LocalStore::FromSettings(const Settings& settings) {
  return std::make_unique<LocalStore>(OptionsFromSettings(settings));
}

void LocalStore::AttachTo(Engine& engine) {
  engine.ProvideService<Store>(this);
  engine.AddFrameStartHook([this] { Pump(); });
}

// With a latency of 0.5 and the clock at 10.0 the entry is due at 10.5. Pump looks only at the
// front of the queue, so answers go out in the order they were queued, and one not yet due holds
// back those behind it.
void LocalStore::Enqueue(std::function<void()> deliver, double delay) {
  deliveries_.push_back({pumps_, clock_() + options_.latencySeconds + delay, std::move(deliver)});
}

// The handler is looked up when the delivery runs, not when it is queued, so one set in the
// meantime gets the result; with none set the result is dropped.
void LocalStore::Deliver(PurchaseResult result) {
  Enqueue([this, result = std::move(result)] {
    if (handler_) handler_(result);
  });
}

void LocalStore::Pump() {
  ++pumps_;
  const double now = clock_();
  CompleteDue(now);
  // What an answer asks for waits for a later frame: it was made in this pump.
  while (!deliveries_.empty() && deliveries_.front().madeInPump < pumps_ && deliveries_.front().due <= now) {
    // Taken off the queue before it is called, because the callback may make new requests that
    // append to deliveries_. Those carry the current pump number, so the loop stops at them.
    std::function<void()> deliver = std::move(deliveries_.front().deliver);
    deliveries_.pop_front();
    deliver();
  }
  // The sheet is on screen for one frame at least, as a player would see it.
  if (options_.autoAnswer && sheet_.IsOpen() && sheetOpenedInPump_ < pumps_) {
    if (options_.answer == Answer::Cancel) {
      sheet_.PressCancel();
    } else {
      // Buy is pressed for fail and pending as well; OnAnswered turns the press into the matching
      // result.
      sheet_.PressBuy();
    }
  }
}

// Reads the file on each call, so purchases made by another instance on the same folder are seen.
// A failed read is logged and gives an empty list.
std::vector<Purchase> LocalStore::Ledger() {
  std::string error;
  std::optional<std::vector<Purchase>> purchases = ledger_.Read(&error);
  if (!purchases) Debug::LogError("store: " + error);
  return purchases.value_or(std::vector<Purchase>{});
}

// The pointer goes into catalog_ and holds only until SetCatalog replaces it.
const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
  const auto it = std::find_if(catalog_.begin(), catalog_.end(), [&](const StoreProduct& p) { return p.id == id; });
  return it == catalog_.end() ? nullptr : &*it;
}

// Whether the store is reached is settled at the request, but the catalog is searched at delivery.
// Products follow the order of ids; a repeated id gives a repeated product and an unknown one is
// left out.
void LocalStore::QueryProducts(const std::vector<std::string>& ids,
                               std::function<void(bool, const std::vector<StoreProduct>&)> callback) {
  const bool reached = options_.answer != Answer::Offline;
  Enqueue([this, reached, ids, callback = std::move(callback)] {
    std::vector<StoreProduct> products;
    for (const std::string& id : ids) {
      if (const StoreProduct* product = FindProduct(id); product && reached) products.push_back(*product);
    }
    if (callback) callback(reached, products);
  });
}

bool LocalStore::Owns(const std::string& productId) {
  const std::vector<Purchase> purchases = Ledger();
  return std::any_of(purchases.begin(), purchases.end(),
                     [&](const Purchase& p) { return p.productId == productId && Unfinished(p.state); });
}

// A refusal starts out as Failed, the default outcome, and only AlreadyOwned changes that. It is
// not written to the ledger and its result carries no token. When a sheet is already open, the
// call ends with a warning and the handler gets no result for it.
void LocalStore::LaunchPurchase(const std::string& productId) {
  PurchaseResult refused;
  refused.purchase.productId = productId;
  if (sheet_.IsOpen()) {
    Debug::LogWarning("store: a purchase sheet is already on screen; " + productId + " is not shown");
    return;
  }
  const StoreProduct* product = FindProduct(productId);
  if (options_.answer == Answer::Offline) {
    refused.reason = kNoNetwork;
  } else if (!product) {
    refused.reason = "the product is not for sale";
  } else if (Owns(productId)) {
    refused.outcome = PurchaseOutcome::AlreadyOwned;
  } else {
    sheet_.Open(*product);
    // Lets the automatic answer wait for a later pump even when a callback inside Pump launched
    // the purchase.
    sheetOpenedInPump_ = pumps_;
    return;
  }
  if (refused.outcome == PurchaseOutcome::Failed) Debug::LogWarning("store: " + productId + ": " + refused.reason);
  Deliver(std::move(refused));
}

void LocalStore::OnAnswered(const StoreProduct& product, bool bought) {
  if (!bought) {
    Deliver(Record(product, PurchaseState::Cancelled, ""));
    return;
  }
  PurchaseState state = PurchaseState::Purchased;
  std::string reason;
  // Tested before the counter, so declined payments do not use up failPurchases. With the counter
  // at 2 and the answer Ok, the first two presses of Buy fail with the store's error and the third
  // one buys.
  if (options_.answer == Answer::Fail) {
    state = PurchaseState::Failed;
    reason = kDeclined;
  } else if (options_.failPurchases > 0) {
    --options_.failPurchases;
    state = PurchaseState::Failed;
    reason = kStoreError;
  } else if (options_.answer == Answer::Pending) {
    state = PurchaseState::Pending;
  }
  PurchaseResult result = Record(product, state, reason);
  // Goes by the outcome, not by state: when Record could not write, the outcome is Failed and the
  // token is empty, so there is nothing to complete later.
  if (result.outcome == PurchaseOutcome::Pending) {
    completions_.push_back({result.purchase.token, clock_() + kPendingSeconds});
  }
  Deliver(std::move(result));
}

std::string LocalStore::NewToken() {
  // Random, not counted: a ledger begun afresh must never repeat the name of
  // a purchase a game has already granted.
  std::random_device source;
  // One draw fills the upper 32 bits and one the lower: 1 above and 2 below give
  // "GBS.0000000100000002". That is 20 characters, which fit the buffer, and the ledger accepts
  // each of them in a name.
  const unsigned long long bits = (static_cast<unsigned long long>(source()) << 32) ^ source();
  char token[32];
  std::snprintf(token, sizeof token, "GBS.%016llx", bits);
  return token;
}

PurchaseResult LocalStore::Record(const StoreProduct& product, PurchaseState state, const std::string& reason) {
  PurchaseResult result;
  result.purchase = {NewToken(), product.id, state, wallClock_(), reason};
  result.outcome = OutcomeOf(state);
  result.reason = reason;
  std::string error;
  // A purchase that is not on disk must not be reported as made, so a failed write turns any
  // outcome, even a cancel, into Failed without a token.
  if (!ledger_.Update([&](std::vector<Purchase>& purchases) { purchases.push_back(result.purchase); }, &error)) {
    Debug::LogError("store: cannot record the purchase of " + product.id + ": " + error);
    result.outcome = PurchaseOutcome::Failed;
    result.reason = kStoreError;
    result.purchase.token.clear();
  }
  return result;
}

// Queues no result for the handler; the game finds these purchases through QueryPurchases. It
// completes each pending purchase in the folder, including those another instance left.
void LocalStore::CompletePendingAtStart() {
  std::string error;
  const bool written = ledger_.Update(
      [&](std::vector<Purchase>& purchases) {
        for (Purchase& p : purchases) {
          if (p.state != PurchaseState::Pending) continue;
          p.state = PurchaseState::Purchased;
          p.time = wallClock_();
        }
      },
      &error);
  if (!written) Debug::LogError("store: " + error);
}

void LocalStore::CompleteDue(double now) {
  for (auto it = completions_.begin(); it != completions_.end();) {
    if (it->due > now) {
      ++it;
      continue;
    }
    // If another instance has completed the purchase already, Move returns it as Purchased and the
    // result is still delivered here; if it has been finished since, nothing is. The entry is
    // erased either way, so it is tried once, and a purchase left pending is completed at the next
    // start.
    const std::optional<Purchase> completed = Move(it->token, PurchaseState::Pending, PurchaseState::Purchased);
    it = completions_.erase(it);
    if (completed && completed->state == PurchaseState::Purchased) {
      Deliver({PurchaseOutcome::Purchased, *completed, ""});
    }
  }
}

// The copy is taken while the ledger is being changed, before the file is written, so it is
// returned only when the write succeeded. A purchase in another state than `from` is returned as
// it stands, which lets callers see what it has become.
std::optional<Purchase> LocalStore::Move(const std::string& token, PurchaseState from, PurchaseState to) {
  std::optional<Purchase> moved;
  std::string error;
  const bool written = ledger_.Update(
      [&](std::vector<Purchase>& purchases) {
        for (Purchase& p : purchases) {
          if (p.token != token) continue;
          if (p.state == from) {
            p.state = to;
            p.time = wallClock_();
          }
          moved = p;
        }
      },
      &error);
  if (written) return moved;
  Debug::LogError("store: " + error);
  return std::nullopt;
}

// The ledger is read at delivery, so the list includes changes made after the request.
void LocalStore::QueryPurchases(PurchasesCallback callback) {
  const bool reached = options_.answer != Answer::Offline;
  Enqueue([this, reached, callback = std::move(callback)] {
    std::vector<Purchase> owned;
    if (reached) {
      for (Purchase& p : Ledger()) {
        if (Unfinished(p.state)) owned.push_back(std::move(p));
      }
    }
    if (callback) callback(reached, owned);
  });
}

// Only a Purchased entry moves. Consuming twice gives true both times, since the second call finds
// it Consumed, while consuming an acknowledged purchase changes nothing and gives false.
void LocalStore::Finish(const std::string& token, PurchaseState finished, std::function<void(bool)> callback) {
  const bool reached = options_.answer != Answer::Offline;
  Enqueue([this, reached, token, finished, callback = std::move(callback)] {
    const std::optional<Purchase> purchase =
        reached ? Move(token, PurchaseState::Purchased, finished) : std::optional<Purchase>();
    // Finishing what is finished already is no fault: the answer to the first time may have been lost.
    if (callback) callback(purchase && purchase->state == finished);
  });
}

void LocalStore::Acknowledge(const std::string& token, std::function<void(bool)> callback) {
  Finish(token, PurchaseState::Acknowledged, std::move(callback));
}

void LocalStore::Consume(const std::string& token, std::function<void(bool)> callback) {
  Finish(token, PurchaseState::Consumed, std::move(callback));
}

}  // namespace gelbound
