#ifndef __EMSCRIPTEN__
#include "platform/device/IntlTranslator.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace gelbound {

namespace {

constexpr const char* kDomain = "gelbound";

// A translation of the English text itself is gettext's way of saying it
// has none.
const char* Translated(const char* found, std::string_view english) {
  return found && std::string_view(found) != english ? found : nullptr;
}

}  // namespace

std::unique_ptr<IntlTranslator> IntlTranslator::Open(const std::string& folder, const std::string& language,
                                                     std::string* error) {
  const std::filesystem::path file = std::filesystem::path(folder) / language / "LC_MESSAGES" / "gelbound.mo";
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) {
    if (error) *error = "no catalogue " + file.string();
    return nullptr;
  }
  // gettext follows LANGUAGE only outside the "C" locale; C.UTF-8 changes
  // nothing else of the messages category, and numbers keep their format.
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", language.c_str(), 1);
  // The C library's own catalogue is bound to a folder without one, so its
  // messages stay English in the log whatever the game speaks.
  bindtextdomain("libc", "/nonexistent");
  bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  // Setting the domain again makes gettext forget the catalogue it read for another language.
  textdomain(kDomain);
  return std::unique_ptr<IntlTranslator>(new IntlTranslator());
}

const char* IntlTranslator::Find(std::string_view english) const {
  const std::string key(english);
  return Translated(dgettext(kDomain, key.c_str()), english);
}

const char* IntlTranslator::FindPlural(std::string_view singular, unsigned long n) const {
  const std::string key(singular);
  const char* found = dngettext(kDomain, key.c_str(), key.c_str(), n);
  return found && found != std::string_view(key) ? found : nullptr;
}

}  // namespace gelbound
#endif
