/*
 * Floors the slider's value and maximum and rewrites the text only when that pair differs from the
 * last one shown.
 */
#include "scenes/run/BarLabel.h"

#include <cmath>
#include <string>

namespace gelbound {

void BarLabel::Update() {
  if (!bar || !text) return;
  const std::pair<long, long> whole{static_cast<long>(std::floor(bar->value())),
                                    static_cast<long>(std::floor(bar->maxValue))};
  // shown_ starts empty, which equals no pair, so the first Update writes.
  if (shown_ == whole) return;
  shown_ = whole;
  text->text = std::to_string(whole.first) + " / " + std::to_string(whole.second);
}

}  // namespace gelbound
