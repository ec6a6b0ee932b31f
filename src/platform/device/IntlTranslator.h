#pragma once

#include <memory>
#include <string>

#include "platform/core/Translator.h"

namespace gelbound {

// The C library's gettext over the game's catalogues. The language is
// chosen by the game, not by the process's locale, so the C library's own
// messages (those of strerror, in stderr's lines) are kept English.
class IntlTranslator : public Translator {
 public:
  // Null, with the reason in `error`, when `folder` has no catalogue for
  // `language`.
  static std::unique_ptr<IntlTranslator> Open(const std::string& folder, const std::string& language,
                                              std::string* error);

  const char* Find(std::string_view english) const override;
  const char* FindPlural(std::string_view singular, unsigned long n) const override;

 private:
  IntlTranslator() = default;
};

}  // namespace gelbound
