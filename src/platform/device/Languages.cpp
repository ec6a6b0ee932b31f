/*
 * Works out which language the game speaks and opens the translator for it. Names from the
 * environment or from a list of preferences are cut to a bare code by GameLanguageOf and accepted
 * only when GameLanguages holds that code. English stands apart: it is the answer when nothing
 * matches, and it has no translator.
 */
#include "platform/device/Languages.h"

#include <algorithm>

#include "platform/core/MessageCatalogue.h"
#include "platform/core/Translation.h"
#include "platform/device/GameDataDir.h"

#ifndef __EMSCRIPTEN__
#include "platform/device/IntlTranslator.h"
#endif

namespace gelbound {

namespace {

// TRANSLATORS: not a text to translate but your language's name in itself,
// as the Settings screen lists it among the others: "Русский", "Deutsch".
constexpr const char* kLanguageNameKey = N_("language-name");

std::filesystem::path CatalogueFile(std::string_view language) {
  return GameDataDir() / "locale" / language / "LC_MESSAGES" / "gelbound.mo";
}

}  // namespace

// English, then a language for each catalogue the game was built with
// (GELBOUND_LANGUAGES, "ru,de", from po/), in their order.
const std::vector<std::string>& GameLanguages() {
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> all = {"en"};
    for (std::string_view rest = GELBOUND_LANGUAGES; !rest.empty();) {
      const std::size_t comma = rest.find(',');
      all.emplace_back(rest.substr(0, comma));
      // After the last code rest must be emptied by hand: npos + 1 wraps to 0, which would take
      // the same code again without end.
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return all;
  }();
  return languages;
}

bool IsGameLanguage(std::string_view code) {
  const std::vector<std::string>& all = GameLanguages();
  return std::find(all.begin(), all.end(), code) != all.end();
}

std::string LanguageName(std::string_view code) {
  if (code == "en") return "English";
  // Read with the game's own reader, as the language spoken stays the one in use.
  const std::unique_ptr<MessageCatalogue> catalogue = MessageCatalogue::FromFile(CatalogueFile(code).string(), nullptr);
  const char* name = catalogue ? catalogue->Find(kLanguageNameKey) : nullptr;
  return name ? name : std::string(code);
}

std::string GameLanguageOf(std::string_view name) {
  // "pt-BR" is cut to "pt"; without a separator the whole name is kept. Case counts, so "RU" does
  // not match "ru".
  const std::string code(name.substr(0, name.find_first_of("_-.@")));
  return IsGameLanguage(code) ? code : std::string();
}

std::string LanguageOfEnvironment(const std::function<const char*(const char*)>& get) {
  const char* list = get("LANGUAGE");
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    const std::string found = GameLanguageOf(rest.substr(0, colon));
    // Unknown languages are passed over: with "ru" and "de" built in, "fr:de:ru" gives "de".
    if (!found.empty()) return found;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = get(variable);
    if (!locale || !*locale) continue;
    const std::string found = GameLanguageOf(locale);
    // The first variable that is set and not empty decides, even when its language is unknown:
    // LC_ALL=fr_FR beside LANG=ru_RU gives English if the game has no French.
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
  // This null is no failure and leaves `error` untouched, unlike the null below.
  if (language == "en") return nullptr;
  if (!IsGameLanguage(language)) {
    if (error) *error = "the game does not speak \"" + language + "\"";
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  return MessageCatalogue::FromFile(CatalogueFile(language).string(), error);
#else
  // Open takes the folder above the languages and adds the rest of the path itself, where FromFile
  // takes the whole path.
  return IntlTranslator::Open((GameDataDir() / "locale").string(), language, error);
#endif
}

}  // namespace gelbound
