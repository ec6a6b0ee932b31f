#pragma once

#include <set>
#include <string>

namespace gelbound {

class PreferenceStore;

// The purchases this device has granted, kept in the preferences beside
// what they granted, so that one commit holds both: a purchase the store
// still lists as unfinished is granted again only when it is not in the
// book. A token stays until the store no longer lists its purchase.
class PurchaseBook {
 public:
  static bool IsGranted(const PreferenceStore& prefs, const std::string& token);
  // Whether the book can hold `token`: not empty, no white space.
  static bool CanHold(const std::string& token);
  // Does nothing for a token it cannot hold.
  static void MarkGranted(PreferenceStore& prefs, const std::string& token);
  // Drops every token but those of `listed`, the purchases the store still lists.
  static void KeepOnly(PreferenceStore& prefs, const std::set<std::string>& listed);

 private:
  static std::set<std::string> Tokens(const PreferenceStore& prefs);
  static void Store(PreferenceStore& prefs, const std::set<std::string>& tokens);
};

}  // namespace gelbound
