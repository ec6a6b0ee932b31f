#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/store/Store.h"

namespace gelbound {

const char* PurchaseStateName(PurchaseState state);

// The ledger's text: one purchase a line, "TOKEN<TAB>PRODUCT<TAB>STATE<TAB>
// TIME<TAB>REASON", the reason escaped (platform/core/LineEscape.h) and
// often empty. Tokens and products are 1 to 100 letters, digits, '.', '_'
// and '-'. Nothing when any line is not of that form, with the line and
// what is wrong in `error`.
std::optional<std::vector<Purchase>> ParseLedger(std::string_view text, std::string* error);
std::string FormatLedger(const std::vector<Purchase>& purchases);

// The purchases of one store account, in the file "ledger" of the store
// folder. Every device of the account shares the folder: a change is read,
// made and written atomically under a lock on the folder, so two devices
// never lose each other's purchases and a kill leaves the old ledger or the
// new one.
//
// A ledger that cannot be parsed is never written over: it is renamed
// "ledger.damaged-STAMP" beside it, the problem is kept for the player to be
// told, and a new ledger begins.
class StoreLedger {
 public:
  static constexpr const char* kFileName = "ledger";
  // Seconds since 1970, for the stamp of a damaged ledger's name.
  using WallClock = std::function<long long()>;

  StoreLedger(std::filesystem::path folder, WallClock wallClock);

  // The purchases; nothing, with the reason, when the file cannot be read.
  std::optional<std::vector<Purchase>> Read(std::string* error);
  // Lets `change` edit the purchases and writes them. False, with the
  // reason, when the ledger could not be read or written (it is then as it was).
  bool Update(const std::function<void(std::vector<Purchase>&)>& change, std::string* error);
  // What was wrong with a ledger set aside, in words for the player; empty when none was.
  const std::string& Problem() const { return problem_; }
  std::filesystem::path Path() const { return folder_ / kFileName; }

 private:
  std::optional<std::vector<Purchase>> ReadLocked(std::string* error);
  // False when the file could not be moved: it must then be neither used nor written over.
  bool SetAside(const std::string& damage);

  std::filesystem::path folder_;
  WallClock wallClock_;
  std::string problem_;
};

}  // namespace gelbound
