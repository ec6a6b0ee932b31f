/*
 * Turns English texts into the player's language through one process-wide translator, and falls
 * back to English when there is no translator or it finds nothing. UseTranslator swaps the shared
 * state that the lookups read on each call. Counted chains the steps: TrN picks the form for n,
 * then Placed fills in the number.
 */
#include "platform/core/Translation.h"

#include <vector>

namespace gelbound {

namespace {

struct Current {
  std::unique_ptr<Translator> translator;
  std::string language = "en";
  unsigned long generation = 0;
};

Current& TheCurrent() {
  static Current current;
  return current;
}

}  // namespace

void UseTranslator(std::unique_ptr<Translator> translator, std::string language) {
  TheCurrent().translator = std::move(translator);
  TheCurrent().language = std::move(language);
  ++TheCurrent().generation;
}

// The translator is owned here, so the pointer dies at the next UseTranslator.
const Translator* CurrentTranslator() { return TheCurrent().translator.get(); }

const std::string& SpokenLanguage() { return TheCurrent().language; }

unsigned long TranslationGeneration() { return TheCurrent().generation; }

std::string Tr(std::string_view english) {
  // gettext's translation of the empty text is the catalogue's header.
  if (english.empty()) return {};
  // The lookup gets the text with its context mark still on; only the English fallback strips it.
  const Translator* translator = CurrentTranslator();
  const char* found = translator ? translator->Find(english) : nullptr;
  return found ? std::string(found) : std::string(EnglishOf(english));
}

std::string_view EnglishOf(std::string_view marked) {
  // The result views the caller's own characters, so it lives no longer than they do.
  const std::size_t context = marked.find('\004');
  return context == std::string_view::npos ? marked : marked.substr(context + 1);
}

std::string InEnglish(std::string_view english) { return std::string(EnglishOf(english)); }

std::string TrN(std::string_view singular, std::string_view plural, unsigned long n) {
  const Translator* translator = CurrentTranslator();
  const char* found = translator ? translator->FindPlural(singular, n) : nullptr;
  return std::string(found ? std::string_view(found) : (n == 1 ? singular : plural));
}

std::string Counted(std::string_view singular, std::string_view plural, unsigned long n) {
  return Placed(TrN(singular, plural, n), {std::to_string(n)});
}

std::string Placed(std::string_view pattern, std::initializer_list<std::string> values) {
  const std::vector<std::string> byNumber(values);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // "%2" gives index 1. With two values "%3" stays as written, and "%12" is "%1" followed by
    // "2". Inserted values are not scanned again.
    const std::size_t number = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number < byNumber.size()) {
      out += byNumber[number];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace gelbound
