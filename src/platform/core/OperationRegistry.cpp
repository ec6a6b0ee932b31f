/*
 * Turns call text into a typed call and runs it on a component. Parsing splits the label into
 * class, operation and literal arguments; resolving looks up the names and picks an overload by
 * argument types; invoking then finds a matching component and hands it to the stored function.
 * Setting an object active bypasses the lookup, because it acts on the object and not on a
 * component. Failures come back as a false or empty result, with a reason wherever the caller
 * passed an error string.
 */
#include "platform/core/OperationRegistry.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/core/FloatText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace gelbound {

namespace {

bool IsIdentifier(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char ch : s) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Tries the narrowest reading first: "4" becomes an int, while "4.5" stops the integer parse at
// the point and becomes a float. Whole numbers beyond the int range, such as 3000000000, also end
// up as floats. What is left is a bare word.
std::optional<OperationArg> ParseLiteral(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text == "true") return OperationArg{true};
  if (text == "false") return OperationArg{false};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  int i = 0;
  if (auto [p, ec] = std::from_chars(first, last, i); ec == std::errc() && p == last) return OperationArg{i};
  if (const std::optional<float> f = FloatText::ReadFloat(text)) return OperationArg{*f};
  for (char ch : text) {
    if (std::isspace(static_cast<unsigned char>(ch)) || ch == '"' || ch == ',' || ch == '(' || ch == ')') {
      return std::nullopt;
    }
  }
  return OperationArg{std::string(text)};
}

// Splits the text between the parentheses into literals.
bool ParseArgs(std::string_view text, std::vector<OperationArg>& out, std::string* error) {
  std::size_t i = 0;
  const auto skipSpace = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  skipSpace();
  // Blank text between the parentheses means no arguments; past this point at least one is
  // required.
  if (i == text.size()) return true;
  while (true) {
    skipSpace();
    if (i < text.size() && text[i] == '"') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        const char ch = text[i++];
        // A backslash takes the next character as it is, so \" does not close the string and \n
        // gives the letter n, not a line break.
        if (ch == '\\' && i < text.size()) {
          value += text[i++];
        } else if (ch == '"') {
          closed = true;
          break;
        } else {
          value += ch;
        }
      }
      if (!closed) {
        if (error) *error = "unterminated string";
        return false;
      }
      out.emplace_back(std::move(value));
    } else {
      const std::size_t end = text.find(',', i);
      const std::string_view token = Trim(text.substr(i, end == std::string_view::npos ? end : end - i));
      auto literal = ParseLiteral(token);
      if (!literal) {
        if (error) *error = "bad argument \"" + std::string(token) + "\"";
        return false;
      }
      out.push_back(std::move(*literal));
      // The index stays on the comma, so quoted and bare arguments share the separator check
      // below.
      i = end == std::string_view::npos ? text.size() : end;
    }
    skipSpace();
    if (i == text.size()) return true;
    if (text[i] != ',') {
      if (error) *error = "expected \",\" between arguments";
      return false;
    }
    // After a comma another argument must follow: in "(1,)" the next token is empty, which
    // ParseLiteral refuses.
    ++i;
  }
}

const char* KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::String: return "string";
  }
  return "?";
}

bool Accepts(ArgKind param, const OperationArg& arg) {
  switch (param) {
    case ArgKind::Int: return std::holds_alternative<int>(arg);
    // A whole number also fits a float parameter, so "2" needs no point; ClassOps::Take converts
    // it at the call.
    case ArgKind::Float: return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
    case ArgKind::Bool: return std::holds_alternative<bool>(arg);
    case ArgKind::String: return std::holds_alternative<std::string>(arg);
  }
  return false;
}

bool Matches(const OperationRegistry::Overload& overload, const std::vector<OperationArg>& args) {
  if (overload.params.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!Accepts(overload.params[i], args[i])) return false;
  }
  return true;
}

std::string Signatures(const std::vector<OperationRegistry::Overload>& overloads) {
  std::string text;
  for (const auto& o : overloads) {
    if (!text.empty()) text += " or ";
    text += "(";
    for (std::size_t i = 0; i < o.params.size(); ++i) text += (i ? ", " : "") + std::string(KindName(o.params[i]));
    text += ")";
  }
  return text;
}

bool IsSetActive(const OperationCall& call) { return call.className == "GameObject" && call.operation == "SetActive"; }

}  // namespace

std::optional<OperationCall> OperationCall::Parse(std::string_view label, std::string* error) {
  label = Trim(label);
  const std::size_t dot = label.find('.');
  const std::size_t open = label.find('(');
  // The first dot must come before the first parenthesis. "Shop.Buy(1.5)" passes, since the later
  // dot belongs to an argument, but "Buy(1.5)" has no class and fails.
  if (dot == std::string_view::npos || open == std::string_view::npos || open < dot || !label.ends_with(')')) {
    if (error) *error = "expected Class.Operation(arguments)";
    return std::nullopt;
  }
  OperationCall call;
  call.className = std::string(Trim(label.substr(0, dot)));
  call.operation = std::string(Trim(label.substr(dot + 1, open - dot - 1)));
  if (!IsIdentifier(call.className) || !IsIdentifier(call.operation)) {
    if (error) *error = "expected Class.Operation(arguments)";
    return std::nullopt;
  }
  // Passes on only what lies between the first parenthesis and the final one: for "Shop.Buy(4)",
  // 11 characters with the parenthesis at 8, that is one character from 9.
  if (!ParseArgs(label.substr(open + 1, label.size() - open - 2), call.args, error)) return std::nullopt;
  return call;
}

void OperationRegistry::AddClass(const std::string& name, std::type_index type,
                                 std::function<bool(Component&)> isInstance) {
  // Indexing creates the entry on first use, with no type yet; later registrations under the name
  // must bring the same type.
  ClassEntry& entry = classes_[name];
  if (entry.type && *entry.type != type) {
    Debug::LogError("operation class " + name + " is registered for two different classes");
    std::abort();
  }
  entry.type = type;
  entry.isInstance = std::move(isInstance);
}

void OperationRegistry::AddOverload(const std::string& className, const std::string& operation,
                                    std::vector<ArgKind> params, Invoker invoke) {
  classes_[className].operations[operation].push_back({std::move(params), std::move(invoke)});
}

bool OperationRegistry::HasClass(std::string_view name) const { return classes_.find(name) != classes_.end(); }

const OperationRegistry::Overload* OperationRegistry::Resolve(const OperationCall& call, std::string* error) const {
  const auto cls = classes_.find(call.className);
  if (cls == classes_.end()) {
    if (error) *error = "unknown class " + call.className;
    return nullptr;
  }
  const auto op = cls->second.operations.find(call.operation);
  if (op == cls->second.operations.end()) {
    if (error) *error = "unknown operation " + call.className + "." + call.operation;
    return nullptr;
  }
  // The first match in registration order wins, with no ranking: for the argument 4, a float
  // overload registered before an int one is chosen. The returned pointer refers into the
  // registry's own vector, so adding another overload to the same operation may invalidate it.
  for (const Overload& overload : op->second) {
    if (Matches(overload, call.args)) return &overload;
  }
  if (error) {
    *error = call.className + "." + call.operation + " takes " + Signatures(op->second);
  }
  return nullptr;
}

bool OperationRegistry::Validate(const OperationCall& call, std::string* error) const {
  if (IsSetActive(call)) {
    const bool ok = call.args.size() == 1 && std::holds_alternative<bool>(call.args[0]);
    if (!ok && error) *error = "GameObject.SetActive takes (bool)";
    return ok;
  }
  return Resolve(call, error) != nullptr;
}

Component* OperationRegistry::FindTarget(const OperationCall& call, Scene& scene, GameObject* target) const {
  const auto cls = classes_.find(call.className);
  if (cls == classes_.end()) return nullptr;
  if (target) {
    for (const auto& c : target->Components()) {
      // The test is a dynamic_cast, so a component of a derived class matches too; among several,
      // the one attached first is taken.
      if (cls->second.isInstance(*c)) return c.get();
    }
    return nullptr;
  }
  return scene.FindComponent(cls->second.isInstance, true);
}

bool OperationRegistry::Invoke(const OperationCall& call, Scene& scene, GameObject* target, std::string* error) const {
  if (IsSetActive(call)) {
    // Validating first guarantees exactly one bool argument, which the std::get below relies on.
    if (!Validate(call, error)) return false;
    if (!target) {
      if (error) *error = "GameObject.SetActive needs a target object";
      return false;
    }
    target->SetActive(std::get<bool>(call.args[0]));
    return true;
  }
  const Overload* overload = Resolve(call, error);
  if (!overload) return false;
  Component* component = FindTarget(call, scene, target);
  if (!component) {
    if (error) *error = "no " + call.className + " in scene " + scene.name();
    return false;
  }
  // The stored function casts the component and reads the arguments without checks of its own.
  // Resolve has matched their count and types, and FindTarget the class, so both steps must come
  // before this call.
  overload->invoke(*component, call.args);
  return true;
}

}  // namespace gelbound
