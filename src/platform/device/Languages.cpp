#include "platform/device/Languages.h"

#include <algorithm>

#include "platform/core/MessageCatalogue.h"
#include "platform/device/GameDataDir.h"

#ifndef __EMSCRIPTEN__
#include "platform/device/IntlTranslator.h"
#endif

namespace gelbound {

const std::vector<std::string>& GameLanguages() {
  static const std::vector<std::string> languages = {"en", "ru"};
  return languages;
}

bool IsGameLanguage(std::string_view code) {
  const std::vector<std::string>& all = GameLanguages();
  return std::find(all.begin(), all.end(), code) != all.end();
}

std::string LanguageName(std::string_view code) {
  if (code == "ru") return "Русский";
  return "English";
}

std::string GameLanguageOf(std::string_view name) {
  const std::string code(name.substr(0, name.find_first_of("_-.@")));
  return IsGameLanguage(code) ? code : std::string();
}

std::string LanguageOfEnvironment(const std::function<const char*(const char*)>& get) {
  const char* list = get("LANGUAGE");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    const std::string found = GameLanguageOf(rest.substr(0, colon));
    if (!found.empty()) return found;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = get(variable);
    if (!locale || !*locale) continue;
    const std::string found = GameLanguageOf(locale);
    return found.empty() ? "en" : found;
  }
  return "en";
}

std::string LanguageOfList(const std::vector<std::string>& preferred) {
  for (const std::string& name : preferred) {
    const std::string found = GameLanguageOf(name);
    if (!found.empty()) return found;
  }
  return "en";
}

std::unique_ptr<Translator> LoadTranslator(const std::string& language, std::string* error) {
  if (language == "en") return nullptr;
  if (!IsGameLanguage(language)) {
    if (error) *error = "the game does not speak \"" + language + "\"";
    return nullptr;
  }
  const std::filesystem::path folder = GameDataDir() / "locale";
#ifdef __EMSCRIPTEN__
  return MessageCatalogue::FromFile((folder / language / "LC_MESSAGES" / "gelbound.mo").string(), error);
#else
  return IntlTranslator::Open(folder.string(), language, error);
#endif
}

}  // namespace gelbound
