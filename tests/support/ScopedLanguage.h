#pragma once

#include <gtest/gtest.h>

#include <cctype>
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
    UseTranslator(std::move(translator));
  }
  ~ScopedLanguage() { UseTranslator(nullptr); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// A word in Latin letters in a text shown in a language written otherwise:
// a text the catalogue lacks. Names stay as they are.
inline std::string EnglishWordIn(const std::string& shown) {
  static const char* const kNames[] = {"Gelbound", "English",  "Google",  "Play",    "Games",
                                       "VK",       "Telegram", "Discord", "YouTube", "OK"};
  std::string word;
  const auto finished = [&]() {
    if (word.size() < 2) return false;
    for (const char* name : kNames)
      if (word == name) return false;
    return true;
  };
  for (const char c : shown + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (finished()) return word;
    word.clear();
  }
  return "";
}

}  // namespace gelbound::testing
