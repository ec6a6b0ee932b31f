#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PluralRule.h"
#include "platform/core/Translator.h"

namespace gelbound {

// A compiled gettext catalogue (.mo) read by the game itself, for the
// platforms that have no libintl (the browser build) and for the tests.
class MessageCatalogue : public Translator {
 public:
  // Null, with the reason in `error`, for bytes that are not a whole .mo
  // file of either byte order.
  static std::unique_ptr<MessageCatalogue> FromMo(std::string_view bytes, std::string* error);
  // FromMo over a file's contents.
  static std::unique_ptr<MessageCatalogue> FromFile(const std::string& path, std::string* error);

  const char* Find(std::string_view english) const override;
  const char* FindPlural(std::string_view singular, unsigned long n) const override;

 private:
  MessageCatalogue() = default;
  // By msgid (a plural entry by its singular): the translated forms.
  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
  std::unique_ptr<PluralRule> plural_;
};

}  // namespace gelbound
