/*
 * Maps the language list's index to the stored setting and back, applying a new choice when the
 * polled list differs from shown_.
 */
#include "lobby/LanguageSetting.h"

#include <algorithm>

#include "platform/device/Languages.h"
#include "platform/engine/Engine.h"
#include "profile/GameLanguage.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

constexpr const char* kAuto = "auto";

int ChoiceOf(const std::string& setting) {
  const std::vector<std::string>& languages = GameLanguages();
  const auto found = std::find(languages.begin(), languages.end(), setting);
  // Index 0 is left for Auto, so the language at position 2 is choice 3. An unknown setting also
  // shows as Auto; SettingOf reverses the shift.
  return found == languages.end() ? 0 : 1 + static_cast<int>(found - languages.begin());
}

std::string SettingOf(int choice) {
  return choice <= 0 ? kAuto : GameLanguages()[static_cast<std::size_t>(choice - 1)];
}

}  // namespace

void LanguageSetting::Start() {
  shown_ = ChoiceOf(pref::language.Get(Prefs()));
  if (list) list->SetValueWithoutNotify(shown_);
}

void LanguageSetting::Update() {
  if (!list || list->value() == shown_) return;
  shown_ = list->value();
  pref::language.Set(Prefs(), SettingOf(shown_));
  SpeakChosenLanguage(Prefs(), GetEngine().GetDevice());
}

}  // namespace gelbound
