// A control's binding label ("ItemsControll.Buy(4)") as a scene or a
// script may spell it. Whatever the text, it parses to a call or to a
// reason; a call has a class and an operation, parses again the same when
// written back, and the registry checks it without running anything.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzOperations.h"
#include "platform/core/OperationRegistry.h"

namespace {

using gelbound::OperationArg;
using gelbound::OperationCall;

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string Written(const OperationArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (const bool* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
  if (const std::string* s = std::get_if<std::string>(&arg)) {
    std::string quoted = "\"";
    for (const char c : *s) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }
  return "";  // a decimal may not come back to the same float from any fixed spelling
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view label(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto call = OperationCall::Parse(label, &error);
  if (!call) {
    Require(!error.empty());
    return 0;
  }
  Require(!call->className.empty() && !call->operation.empty());
  gelbound::fuzzing::Operations().Validate(*call, &error);

  std::string written = call->className + "." + call->operation + "(";
  for (std::size_t i = 0; i < call->args.size(); ++i) {
    if (std::holds_alternative<float>(call->args[i])) return 0;
    written += (i ? ", " : "") + Written(call->args[i]);
  }
  written += ")";
  const auto again = OperationCall::Parse(written, &error);
  Require(again && again->className == call->className && again->operation == call->operation &&
          again->args == call->args);
  return 0;
}
