#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/core/Translation.h"
#include "platform/device/Languages.h"

namespace gelbound::testing {

// Speaks `language` through the built catalogue while it lives, English again after.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const std::string& language) {
    std::string error;
    auto translator = LoadTranslator(language, &error);
    EXPECT_TRUE(translator || language == "en") << error;
    UseTranslator(std::move(translator), language);
  }
  ~ScopedLanguage() { UseTranslator(nullptr); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// A word in Latin letters in a text shown in a language written otherwise:
// a text the catalogue lacks. Names and link addresses stay as they are.
inline std::string EnglishWordIn(const std::string& shown) {
  static const char* const kNames[] = {"Gelbound", "English", "Google",    "Play",    "Games", "itch",
                                       "io",       "Patreon", "Instagram", "Twitter", "VK",    "Discord",
                                       "YouTube",  "Tester",  "abc",       "ABC",     "Esc",   "Start"};
  std::istringstream tokens(shown);
  for (std::string token; tokens >> token;) {
    if (token.find("://") != std::string::npos) continue;
    std::string word;
    for (const char c : token + " ") {
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += c;
        continue;
      }
      const bool named = std::find(std::begin(kNames), std::end(kNames), word) != std::end(kNames);
      if (word.size() >= 2 && !named) return word;
      word.clear();
    }
  }
  return "";
}

}  // namespace gelbound::testing
