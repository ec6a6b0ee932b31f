/*
 * Rebuilds the guide line on each update from the first altar in the list that has not ended, and
 * writes it to the label only when the words differ.
 */
#include "scenes/dungeon/AltarGuide.h"

#include <algorithm>

#include "dungeon/Altar.h"
#include "platform/core/Translation.h"

namespace gelbound {

std::string AltarGuide::Line(const std::vector<Ref<Altar>>& altars) {
  const std::string count = std::to_string(altars.size());
  for (std::size_t i = 0; i < altars.size(); ++i) {
    const Altar* altar = altars[i].get();
    // An empty reference is passed over like an ended altar, yet keeps its number: with the first
    // of four ended, the next is "Altar 2 of 4".
    if (!altar || altar->IsEnded()) continue;
    const std::string name = Placed(Tr("Altar %1 of %2"), {std::to_string(i + 1), count});
    if (!altar->isActive) return Placed(Tr("%1: step up to it"), {name});
    // Clamped at 0 because a negative count cast to unsigned would become a huge number.
    const std::string foes =
        Placed(TrN("%1 / %2 foe", "%1 / %2 foes", static_cast<unsigned long>(std::max(altar->MaxCountSpawn, 0))),
               {std::to_string(altar->Released()), std::to_string(altar->MaxCountSpawn)});
    return Placed(Tr(altar->BossReleased() ? "%1: %2, and its boss" : "%1: %2"), {name, foes});
  }
  return Tr("The way to the exit is open");
}

void AltarGuide::Update() {
  if (!text) return;
  std::string line = Line(altars);
  if (line != text->text) text->text = std::move(line);
}

}  // namespace gelbound
