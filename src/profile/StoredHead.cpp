#include "profile/StoredHead.h"

#include <string>

#include "profile/PrefKeys.h"
#include "profile/ProfileHead.h"

namespace gelbound {

namespace {

// The head is three values, each followed by "%"; none of them, nor the
// nickname that starts the body, holds a "%".
constexpr int kHeadValues = 3;

}  // namespace

void RefreshStoredHead(PreferenceStore& prefs) {
  if (!pref::DATA.Exists(prefs)) return;
  const std::string stored = pref::DATA.Get(prefs);
  std::size_t bodyStart = 0;
  for (int value = 0; value < kHeadValues; ++value) {
    const std::size_t end = stored.find('%', bodyStart);
    if (end == std::string::npos) return;
    bodyStart = end + 1;
  }
  pref::DATA.Set(prefs, ProfileHead::Read(prefs).Text() + stored.substr(bodyStart));
}

}  // namespace gelbound
