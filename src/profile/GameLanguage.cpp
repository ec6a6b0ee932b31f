/*
 * Resolves the language setting afresh on each call and hands the loaded translator to the
 * translation layer, so a changed setting takes effect only once SpeakChosenLanguage runs again.
 */
#include "profile/GameLanguage.h"

#include "platform/core/Log.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/device/Languages.h"
#include "profile/PrefKeys.h"

namespace gelbound {

std::string ChosenLanguage(const PreferenceStore& prefs, const Device& device) {
  const std::string setting = pref::language.Get(prefs);
  return IsGameLanguage(setting) ? setting : device.SystemLanguage();
}

void SpeakChosenLanguage(const PreferenceStore& prefs, const Device& device) {
  const std::string language = ChosenLanguage(prefs, device);
  std::string error;
  std::unique_ptr<Translator> translator = LoadTranslator(language, &error);
  // A null translator with an empty error is not treated as a failure: it still reaches
  // UseTranslator below, together with the language.
  if (!translator && !error.empty()) {
    Debug::LogWarning("language: " + error + "; the game speaks English");
    UseTranslator(nullptr);
    return;
  }
  UseTranslator(std::move(translator), language);
}

}  // namespace gelbound
