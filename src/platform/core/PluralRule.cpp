/*
 * Parses a plural expression into a tree of nodes and evaluates that tree for each count asked.
 * FromHeader cuts the expression out of a catalogue header and passes it to Parse, which runs the
 * Parser; Index then walks the finished tree. The parser has one method for the choice, one for
 * the binary levels and one for the operands, and a null node carries failure up through all of
 * them.
 */
#include "platform/core/PluralRule.h"

#include <cctype>
#include <vector>

namespace gelbound {

// One operation of the expression; leaves are n or a number.
struct PluralRule::Node {
  // The kind fixes how many operands Eval may index: none for N and Number, one for Not, two for
  // Binary, three for Choice.
  enum class Kind { N, Number, Not, Binary, Choice };
  Kind kind = Kind::Number;
  unsigned long number = 0;
  std::string op;  // Binary's operator
  std::vector<std::shared_ptr<const Node>> operands;

  // Comparisons and logic give 1 or 0, as in C. For "n%10==1 && n%100!=11 ? 0 : 1", 21 gives
  // remainders 1 and 21 and so form 0, while 11 gives 1 and 11 and so form 1.
  unsigned long Eval(unsigned long n) const {
    switch (kind) {
      case Kind::N: return n;
      case Kind::Number: return number;
      case Kind::Not: return operands[0]->Eval(n) == 0 ? 1 : 0;
      case Kind::Choice: return operands[0]->Eval(n) != 0 ? operands[1]->Eval(n) : operands[2]->Eval(n);
      case Kind::Binary: break;
    }
    const unsigned long a = operands[0]->Eval(n);
    // The right side is evaluated only when the left has not settled the result.
    if (op == "&&") return a != 0 && operands[1]->Eval(n) != 0;
    if (op == "||") return a != 0 || operands[1]->Eval(n) != 0;
    const unsigned long b = operands[1]->Eval(n);
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    // Unsigned, so 0 - 1 wraps to the largest value instead of going below zero.
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    // A division by zero picks the first form rather than crashing on a bad catalogue.
    if (op == "/") return b == 0 ? 0 : a / b;
    // Only "%" is left by now; a new operator in Levels needs its own line above.
    return b == 0 ? 0 : a % b;
  }
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Kind = PluralRule::Node::Kind;

// A recursive-descent parser over C's precedence levels, lowest first.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr ParseAll(std::string* error) {
    NodePtr root = Choice();
    Skip();
    // A valid start is not enough: "n 1" parses as n, then stops here at the "1".
    if (root && pos_ != text_.size()) Fail("unexpected \"" + std::string(text_.substr(pos_, 1)) + "\"");
    if (!error_.empty()) {
      if (error) *error = error_;
      return nullptr;
    }
    return root;
  }

 private:
  static const std::vector<std::vector<std::string>>& Levels() {
    static const std::vector<std::vector<std::string>> levels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    return levels;
  }

  // Both branches are choices themselves, so "a ? 0 : b ? 1 : 2" groups as "a ? 0 : (b ? 1 : 2)".
  NodePtr Choice() {
    NodePtr condition = Binary(0);
    if (!condition || !Take("?")) return condition;
    NodePtr yes = Choice();
    if (!Take(":")) return Fail("\":\" expected");
    NodePtr no = Choice();
    if (!yes || !no) return nullptr;
    return Make(Kind::Choice, {condition, yes, no});
  }

  // Each level takes its operands from the next tighter one and hangs them to the left: "10-4-3"
  // becomes (10-4)-3, which is 3. Reading the right side at the same level would give 10-(4-3),
  // which is 9.
  NodePtr Binary(std::size_t level) {
    if (level == Levels().size()) return Unary();
    NodePtr left = Binary(level + 1);
    while (left) {
      const std::string* op = TakeAny(Levels()[level]);
      if (!op) break;
      NodePtr right = Binary(level + 1);
      if (!right) return nullptr;
      auto node = std::make_shared<PluralRule::Node>();
      node->kind = Kind::Binary;
      node->op = *op;
      node->operands = {left, right};
      left = node;
    }
    return left;
  }

  NodePtr Unary() {
    if (Take("!")) {
      NodePtr operand = Unary();
      return operand ? Make(Kind::Not, {operand}) : nullptr;
    }
    if (Take("(")) {
      NodePtr inner = Choice();
      if (!inner) return nullptr;
      return Take(")") ? inner : Fail("\")\" expected");
    }
    Skip();
    if (pos_ < text_.size() && text_[pos_] == 'n') {
      ++pos_;
      return Make(Kind::N, {});
    }
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      auto node = std::make_shared<PluralRule::Node>();
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
        node->number = node->number * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
      return node;
    }
    return Fail("n, a number or \"(\" expected");
  }

  static NodePtr Make(Kind kind, std::vector<NodePtr> operands) {
    auto node = std::make_shared<PluralRule::Node>();
    node->kind = kind;
    node->operands = std::move(operands);
    return node;
  }

  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // Takes `token` when it comes next; "<" is not taken from "<=", nor "!" from "!=".
  bool Take(std::string_view token) {
    // Spaces are skipped even when the token does not match. pos_ never passes the end of the
    // text, which substr needs so as not to throw.
    Skip();
    if (text_.substr(pos_, token.size()) != token) return false;
    const std::size_t after = pos_ + token.size();
    if (token.size() == 1 && (token == "<" || token == ">" || token == "!") && after < text_.size() &&
        text_[after] == '=')
      return false;
    pos_ = after;
    return true;
  }

  const std::string* TakeAny(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens)
      if (Take(token)) return &token;
    return nullptr;
  }

  NodePtr Fail(const std::string& message) {
    // The first failure is kept, as it lies nearest the fault; callers further up may fail again
    // on their way out. The position counts bytes from 0.
    if (error_.empty()) error_ = message + " at " + std::to_string(pos_) + " in \"" + std::string(text_) + "\"";
    return nullptr;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

PluralRule::PluralRule() : PluralRule(Parser("n != 1").ParseAll(nullptr)) {}

std::unique_ptr<PluralRule> PluralRule::Parse(std::string_view expression, std::string* error) {
  NodePtr root = Parser(expression).ParseAll(error);
  if (!root) return nullptr;
  return std::unique_ptr<PluralRule>(new PluralRule(root));
}

std::unique_ptr<PluralRule> PluralRule::FromHeader(std::string_view header, std::string* error) {
  const std::size_t line = header.find("Plural-Forms:");
  // A header without the line is no error, but a line without "plural=" is.
  if (line == std::string_view::npos) return std::make_unique<PluralRule>();
  std::string_view rest = header.substr(line);
  // Cut at the line's end, so that a later header line cannot supply the "plural=" looked for
  // next.
  rest = rest.substr(0, rest.find('\n'));
  // This cannot match inside "nplurals=", where an "s" stands before the "=". The 7 below is the
  // length of "plural=".
  const std::size_t start = rest.find("plural=");
  if (start == std::string_view::npos) {
    if (error) *error = "a Plural-Forms line without plural=";
    return nullptr;
  }
  std::string_view expression = rest.substr(start + 7);
  expression = expression.substr(0, expression.find(';'));
  return Parse(expression, error);
}

unsigned long PluralRule::Index(unsigned long n) const { return root_->Eval(n); }

}  // namespace gelbound
