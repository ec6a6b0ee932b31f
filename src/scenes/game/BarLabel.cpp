/*
 * Writes a bar's value and maximum as whole numbers, rounded down: 7.9 of 20 reads "7 / 20".
 */
#include "scenes/game/BarLabel.h"

#include <cmath>
#include <string>

namespace gelbound {

void BarLabel::Update() {
  if (!bar || !text) return;
  const auto whole = [](float v) { return std::to_string(static_cast<long>(std::floor(v))); };
  text->text = whole(bar->value()) + " / " + whole(bar->maxValue);
}

}  // namespace gelbound
