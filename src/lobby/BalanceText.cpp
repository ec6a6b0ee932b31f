/*
 * Rebuilds the balance line each frame from the stored crystals and the profile's coins, and
 * writes it only when it differs.
 */
#include "lobby/BalanceText.h"

#include "platform/core/Translation.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "progression/UIdataControll.h"

namespace gelbound {

// Negative balances count as 0; cast to unsigned, -1 would otherwise show as a huge number.
std::string BalanceText::Line(int crystals, int coins) {
  return Placed(Tr("%1, %2"), {Counted("%1 crystal", "%1 crystals", static_cast<unsigned long>(std::max(crystals, 0))),
                               Counted("%1 coin", "%1 coins", static_cast<unsigned long>(std::max(coins, 0)))});
}

void BalanceText::Update() {
  if (!text || !profile) return;
  const bool loaded = profile->IsEnabled();  // the keeper switches it on once a profile is there
  const std::string line = loaded ? Line(pref::Crystals.Get(Prefs()), profile->Progress[0]) : "";
  if (text->text != line) text->text = line;
}

}  // namespace gelbound
