/*
 * Keeps the tokens as one preference string, separated by single spaces, and reads it into a set
 * for each call.
 */
#include "services/store/PurchaseBook.h"

#include <sstream>

#include "profile/PrefKeys.h"

namespace gelbound {

std::set<std::string> PurchaseBook::Tokens(const PreferenceStore& prefs) {
  std::set<std::string> tokens;
  std::istringstream words(pref::purchasesGranted.Get(prefs));
  for (std::string token; words >> token;) tokens.insert(token);
  return tokens;
}

// Tokens "b" and "a" are stored as "a b", since the set is sorted.
void PurchaseBook::Store(PreferenceStore& prefs, const std::set<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
  pref::purchasesGranted.Set(prefs, text);
}

bool PurchaseBook::IsGranted(const PreferenceStore& prefs, const std::string& token) {
  return Tokens(prefs).contains(token);
}

// White space would split a token into several on reading, so IsGranted would never find it.
bool PurchaseBook::CanHold(const std::string& token) {
  return !token.empty() && token.find_first_of(" \t\r\n\v\f") == std::string::npos;
}

void PurchaseBook::MarkGranted(PreferenceStore& prefs, const std::string& token) {
  if (!CanHold(token)) return;
  std::set<std::string> tokens = Tokens(prefs);
  tokens.insert(token);
  Store(prefs, tokens);
}

// Writes only when something was dropped; an unchanged book leaves the preference untouched.
void PurchaseBook::KeepOnly(PreferenceStore& prefs, const std::set<std::string>& listed) {
  std::set<std::string> tokens = Tokens(prefs);
  const auto dropped = std::erase_if(tokens, [&](const std::string& token) { return !listed.contains(token); });
  if (dropped > 0) Store(prefs, tokens);
}

}  // namespace gelbound
