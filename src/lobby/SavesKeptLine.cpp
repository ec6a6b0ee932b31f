/*
 * Each frame the device's answer about lasting storage picks one of two messages for the text.
 */
#include "lobby/SavesKeptLine.h"

#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace gelbound {

std::string SavesKeptLine::Line(bool kept) {
  if (kept) return N_("This browser keeps your saves for good.");
  return N_(
      "This browser may clear your saves when it runs short of space. "
      "Install the page (Add to Home screen) to keep them.");
}

void SavesKeptLine::Update() {
  if (!text) return;
  // No answer yet counts as no, so the warning shows until the device confirms.
  const std::string line = Line(GetEngine().GetDevice().SavesKeptForGood().value_or(false));
  if (text->text != line) text->text = line;
}

}  // namespace gelbound
