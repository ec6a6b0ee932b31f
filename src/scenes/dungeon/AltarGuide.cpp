/*
 * Picks the guide line afresh each frame: the first altar that still exists and has not ended
 * decides it.
 */
#include "scenes/dungeon/AltarGuide.h"

#include "dungeon/Altar.h"

namespace gelbound {

std::string AltarGuide::Line(const std::vector<Ref<Altar>>& altars) {
  const std::string of = " of " + std::to_string(altars.size());
  for (std::size_t i = 0; i < altars.size(); ++i) {
    const Altar* altar = altars[i].get();
    if (!altar || altar->IsEnded()) continue;
    // Skipped altars keep their numbers, so with the first of four ended the line begins "Altar 2
    // of 4".
    const std::string name = "Altar " + std::to_string(i + 1) + of;
    if (!altar->isActive) return name + ": step up to it";
    return name + ": " + std::to_string(altar->Released()) + " / " + std::to_string(altar->MaxCountSpawn) + " foes" +
           (altar->BossReleased() ? ", and its boss" : "");
  }
  return "The way to the exit is open";
}

void AltarGuide::Update() {
  if (!text) return;
  std::string line = Line(altars);
  // Writes the text only when it differs.
  if (line != text->text) text->text = std::move(line);
}

}  // namespace gelbound
