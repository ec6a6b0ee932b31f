// A stored ProfileText, loaded as the start-up loads "DATA": split at "%",
// the head into the store, the body into fresh holders. Whatever the text,
// the load must end, with or without an error. When it ends without one,
// every text composed from what it read must load again, and from the
// second compose on the text must stay the same: the first may still drop
// what the load turns into empty records (a piece without a level, a
// resource stack at 0).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileText.h"

namespace {

using gelbound::MemoryPreferenceStore;
using gelbound::ProfileHead;
using gelbound::ProfileInventory;
using gelbound::ProfileProgress;
using gelbound::ProfileText;

struct Loaded {
  ProfileProgress progress;
  ProfileInventory inventory;
  ProfileHead head;
};

bool Load(std::string_view text, Loaded& loaded) {
  MemoryPreferenceStore store;
  const std::vector<std::string> pieces = ProfileText::Split(text);
  if (ProfileHead::StorePieces(pieces, store)) return false;
  loaded.head = ProfileHead::Read(store);
  return !ProfileText::ReadBody(pieces[3], loaded.progress, loaded.inventory);
}

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Loaded first;
  if (!Load(text, first)) return 0;
  for (const char separator : {'.', ','}) {
    std::string composed = ProfileText::Compose(first.head, first.progress, first.inventory, separator);
    for (int pass = 0; pass < 2; ++pass) {
      Loaded again;
      Require(Load(composed, again));
      const std::string recomposed = ProfileText::Compose(again.head, again.progress, again.inventory, separator);
      if (pass == 1) Require(recomposed == composed);
      composed = recomposed;
    }
  }
  return 0;
}
