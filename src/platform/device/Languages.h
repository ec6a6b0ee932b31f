#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Translator.h"

namespace gelbound {

// The languages the game speaks, by their catalogue's code; English first,
// the language of the texts themselves, which needs no catalogue, then one
// for each catalogue in po/ when the game was built.
const std::vector<std::string>& GameLanguages();
bool IsGameLanguage(std::string_view code);
// A game language's name in that language ("English", "Русский"), as its
// catalogue gives it; its code when the catalogue has none.
std::string LanguageName(std::string_view code);

// The game language a locale or language name asks for ("ru_RU.UTF-8",
// "ru", "pt-BR"): its language part when the game speaks it, else empty.
std::string GameLanguageOf(std::string_view name);

// The language the desktop asks for: the first of LANGUAGE's list the game
// speaks, else the locale that LC_ALL, LC_MESSAGES or LANG names (the first
// set), English when it names another language or none. `get` reads a
// variable, null when it is unset.
std::string LanguageOfEnvironment(const std::function<const char*(const char*)>& get);
// The first of a browser's languages, in its order of preference, that the
// game speaks; English when none is.
std::string LanguageOfList(const std::vector<std::string>& preferred);

// The compiled catalogue of a game language, from the catalogues folder
// of the game's data; null for English, and null with the reason in
// `error` when the catalogue cannot be read.
std::unique_ptr<Translator> LoadTranslator(const std::string& language, std::string* error);

}  // namespace gelbound
