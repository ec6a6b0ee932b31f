#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Translator.h"

// Marks an English text for the catalogue where it is stored or passed on
// untranslated: the renderer translates every shown text as it draws it.
#define N_(english) english
// N_ for a text whose translation depends on where it is shown ("Full"
// shake, "Full" flashes): the catalogue's entry carries the context, the
// text drawn in English is `english` alone.
#define NC_(context, english) context "\004" english

namespace gelbound {

// The texts a player reads, looked up by their English originals in the
// catalogue of the chosen language. Logs, stderr, the command line, event
// keys and stored texts stay English and never pass through here.

// The translator the game speaks through, null for English, and the code
// of the language it speaks ("en", "ru").
void UseTranslator(std::unique_ptr<Translator> translator, std::string language = "en");
const Translator* CurrentTranslator();
const std::string& SpokenLanguage();
// Counts every change of translator, so a text made from translations
// knows when to be made again.
unsigned long TranslationGeneration();

// The shown form of `english`; English itself when the catalogue lacks it.
std::string Tr(std::string_view english);
// The English text of a text marked with NC_ (of any other, the text itself).
std::string_view EnglishOf(std::string_view marked);
// How a text made for a player is worded: Tr for the screen, InEnglish where
// the same text stays English (the command line, the log).
using Wording = std::string (*)(std::string_view english);
std::string InEnglish(std::string_view english);
// The form for n: `singular` for English's one, `plural` otherwise, or the
// catalogue's form by its rule; its numbers are placed by the caller.
std::string TrN(std::string_view singular, std::string_view plural, unsigned long n);
// TrN's form with n in the place of "%1": Counted("%1 coin", "%1 coins", 5).
std::string Counted(std::string_view singular, std::string_view plural, unsigned long n);
// `pattern` with "%1", "%2", ... replaced by the values in order; a
// translation may move them.
std::string Placed(std::string_view pattern, std::initializer_list<std::string> values);

}  // namespace gelbound
