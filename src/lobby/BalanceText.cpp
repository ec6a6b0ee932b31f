#include "lobby/BalanceText.h"

#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "progression/UIdataControll.h"

namespace gelbound {

std::string BalanceText::Line(int crystals, int coins) {
  return std::to_string(crystals) + (crystals == 1 ? " crystal, " : " crystals, ") + std::to_string(coins) +
         (coins == 1 ? " coin" : " coins");
}

void BalanceText::Update() {
  if (!text || !profile) return;
  const bool loaded = profile->IsEnabled();  // the keeper switches it on once a profile is there
  const std::string line = loaded ? Line(pref::Crystals.Get(Prefs()), profile->Progress[0]) : "";
  if (text->text != line) text->text = line;
}

}  // namespace gelbound
