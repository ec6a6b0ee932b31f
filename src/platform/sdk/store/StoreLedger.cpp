/*
 * Keeps a store account's purchases in one text file, a line for each purchase with tab-separated
 * fields. Read and Update both take a lock on the folder and go through ReadLocked, which parses
 * the file strictly and renames a damaged one out of the way. Update then lets the caller change
 * the list and writes the whole file anew while still holding the lock. FormatLedger and ParseLine
 * must agree on the fields, their order and the escaping, or the next read will treat the file as
 * damaged.
 */
#include "platform/sdk/store/StoreLedger.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <ctime>

#include "platform/core/AtomicFile.h"
#include "platform/core/LineEscape.h"
#include "platform/core/Log.h"

namespace gelbound {

namespace {

constexpr std::size_t kMaxNameLength = 100;
constexpr int kFieldCount = 5;

// StateFromName searches this list, so a state that is missing here could be written but not read
// back.
constexpr PurchaseState kStates[] = {PurchaseState::Pending,  PurchaseState::Purchased, PurchaseState::Acknowledged,
                                     PurchaseState::Consumed, PurchaseState::Cancelled, PurchaseState::Failed};

// Tabs and line breaks are ruled out, which is why FormatLedger can write tokens and product ids
// unescaped.
bool IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char ch : name) {
    const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!letterOrDigit && ch != '_' && ch != '-' && ch != '.') return false;
  }
  return true;
}

std::optional<PurchaseState> StateFromName(std::string_view name) {
  for (const PurchaseState state : kStates) {
    if (name == PurchaseStateName(state)) return state;
  }
  return std::nullopt;
}

// Empty fields are kept: "a", two tabs and "b" give three fields, the middle one empty. This
// matters because the last field, the reason, is empty for a purchase that did not fail. The views
// point into `line` and live no longer than its text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// What is wrong with one line, or "" when `purchase` holds it.
std::string ParseLine(std::string_view line, Purchase& purchase) {
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != kFieldCount) return "expected 5 fields, found " + std::to_string(fields.size());
  if (!IsValidName(fields[0])) return "bad token";
  if (!IsValidName(fields[1])) return "bad product";
  const std::optional<PurchaseState> state = StateFromName(fields[2]);
  if (!state) return "unknown state";
  const std::string_view time = fields[3];
  const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), purchase.time);
  // The number must use up the whole field: "12x" stops at the x and is refused, as are an empty
  // field and "-5".
  if (time.empty() || ec != std::errc() || end != time.data() + time.size() || purchase.time < 0) return "bad time";
  const std::optional<std::string> reason = UnescapeLine(fields[4]);
  if (!reason) return "bad reason";
  purchase.token = fields[0];
  purchase.productId = fields[1];
  purchase.state = *state;
  purchase.reason = *reason;
  return "";
}

// In UTC, so 0 gives "19700101-000000"; the result has no character that is awkward in a file
// name.
std::string Stamp(long long seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&when, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

// Holds an exclusive lock on a folder while it lives: the devices of one
// account take turns at its ledger.
class FolderLock {
 public:
  // The folder is locked rather than the ledger, because the ledger may not exist yet and SetAside
  // renames it, which would carry a lock on the file away with it. The lock belongs to this one
  // opening of the folder, so two stores in one process also wait for each other. A signal can
  // interrupt the wait, hence the retry.
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    // Closing the descriptor releases the lock; a copy of the object would close it twice, so
    // copying is deleted.
    if (fd_ >= 0) ::close(fd_);
  }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

// These words are part of the file format: renaming one makes ledgers already on disk unreadable.
const char* PurchaseStateName(PurchaseState state) {
  switch (state) {
    case PurchaseState::Pending: return "pending";
    case PurchaseState::Purchased: return "purchased";
    case PurchaseState::Acknowledged: return "acknowledged";
    case PurchaseState::Consumed: return "consumed";
    case PurchaseState::Cancelled: return "cancelled";
    case PurchaseState::Failed: return "failed";
  }
  return "?";
}

std::optional<std::vector<Purchase>> ParseLedger(std::string_view text, std::string* error) {
  std::vector<Purchase> purchases;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++lineNumber;
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // Every write ends its last line; one that does not was cut short.
      if (error) *error = "line " + std::to_string(lineNumber) + ": not ended";
      return std::nullopt;
    }
    Purchase purchase;
    const std::string problem = ParseLine(text.substr(start, end - start), purchase);
    if (!problem.empty()) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + problem;
      return std::nullopt;
    }
    purchases.push_back(std::move(purchase));
    start = end + 1;
  }
  return purchases;
}

std::string FormatLedger(const std::vector<Purchase>& purchases) {
  std::string text;
  for (const Purchase& p : purchases) {
    text += p.token + '\t' + p.productId + '\t' + PurchaseStateName(p.state) + '\t' + std::to_string(p.time) + '\t' +
            EscapeLine(p.reason) + '\n';
  }
  return text;
}

// The clock must be callable, since SetAside uses it to name a damaged file; LocalStore fills in a
// default before passing it on.
StoreLedger::StoreLedger(std::filesystem::path folder, WallClock wallClock)
    : folder_(std::move(folder)), wallClock_(std::move(wallClock)) {}

std::optional<std::vector<Purchase>> StoreLedger::Read(std::string* error) {
  const FolderLock lock(folder_);
  return ReadLocked(error);
}

// The lock is held from the read to the write, so a change made by another instance cannot be lost
// in between. `change` must not call Read or Update on the same folder, as that would wait for the
// lock held here. It has already run when a write fails, so callers must check the result before
// using what it computed.
bool StoreLedger::Update(const std::function<void(std::vector<Purchase>&)>& change, std::string* error) {
  const FolderLock lock(folder_);
  if (!lock.Held()) {
    if (error) *error = "cannot open the store folder " + folder_.string() + ": " + std::strerror(errno);
    return false;
  }
  std::optional<std::vector<Purchase>> purchases = ReadLocked(error);
  if (!purchases) return false;
  change(*purchases);
  return WriteFileAtomically(Path().string(), FormatLedger(*purchases), error);
}

std::optional<std::vector<Purchase>> StoreLedger::ReadLocked(std::string* error) {
  std::string readError;
  const std::optional<std::string> text = ReadWholeFile(Path().string(), &readError);
  if (!text) {
    // An absent text without an error means there is no ledger yet, which counts as an empty one;
    // a real read error must not, or Update would write a new ledger over the old records.
    if (!readError.empty()) {
      if (error) *error = readError;
      return std::nullopt;
    }
    return std::vector<Purchase>{};
  }
  std::string damage;
  std::optional<std::vector<Purchase>> purchases = ParseLedger(*text, &damage);
  if (purchases) return purchases;
  // Only once the damaged file is out of the way may an empty list be returned, because Update
  // writes to the same path next.
  if (!SetAside(damage)) {
    if (error) *error = problem_;
    return std::nullopt;
  }
  return std::vector<Purchase>{};
}

bool StoreLedger::SetAside(const std::string& damage) {
  const std::string base = std::string(kFileName) + ".damaged-" + Stamp(wallClock_());
  std::filesystem::path aside = folder_ / base;
  // Two ledgers damaged within the same second would share a stamp, so the second gets "-2", the
  // next "-3", and no earlier one is replaced. The folder lock keeps other instances from taking
  // the name between the check and the rename.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = folder_ / (base + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(Path(), aside, ec);
  if (ec) {
    // Left where it is, it would be written over by the next purchase.
    Debug::LogError("store: the damaged ledger " + Path().string() + " cannot be set aside: " + ec.message());
    problem_ = "The store's purchase records are damaged and could not be set aside (" + ec.message() + ").";
    return false;
  }
  SyncFolder(folder_.string());
  problem_ = "The store's purchase records were damaged (" + damage + "); they are kept as " +
             aside.filename().string() + " and new records are begun.";
  Debug::LogWarning("store: " + problem_);
  return true;
}

}  // namespace gelbound
