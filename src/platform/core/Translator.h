#pragma once

#include <string>
#include <string_view>

namespace gelbound {

// Where the shown texts' translations come from: a compiled catalogue,
// looked up by each text's English original.
class Translator {
 public:
  virtual ~Translator() = default;
  // The translation of `english`; null when the catalogue has none.
  virtual const char* Find(std::string_view english) const = 0;
  // The form for n of a text with a plural; null when the catalogue has none.
  virtual const char* FindPlural(std::string_view singular, unsigned long n) const = 0;
};

}  // namespace gelbound
