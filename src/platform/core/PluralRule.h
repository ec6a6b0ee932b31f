#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gelbound {

// The rule a catalogue's "Plural-Forms" header gives for choosing among its
// plural forms: a C expression of n ("n%10==1 && n%100!=11 ? 0 : ..."),
// evaluated as gettext evaluates it, in unsigned long arithmetic.
class PluralRule {
 public:
  // English's rule: form 0 for one, form 1 otherwise.
  PluralRule();
  // Null, with the reason in `error`, for an expression that does not parse.
  static std::unique_ptr<PluralRule> Parse(std::string_view expression, std::string* error);
  // The rule of a catalogue header's "Plural-Forms: nplurals=N; plural=EXPR;"
  // line; English's rule when the header has none.
  static std::unique_ptr<PluralRule> FromHeader(std::string_view header, std::string* error);

  // The index of the form for n, below the catalogue's number of forms.
  unsigned long Index(unsigned long n) const;

  struct Node;

 private:
  explicit PluralRule(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
  std::shared_ptr<const Node> root_;
};

}  // namespace gelbound
