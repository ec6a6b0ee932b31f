// A script file as a developer may write it. Whatever the text, checking it
// ends with a script or with "script NAME:LINE: reason"; a script's actions
// come in the order of their lines and of time, within its length.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzOperations.h"
#include "app/Script.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = gelbound::Script::Parse("fuzz.script", text, gelbound::fuzzing::Operations(), &error);
  if (!script) {
    Require(error.starts_with("script fuzz.script:"));
    return 0;
  }
  int line = 0;
  double at = 0.0;
  for (const gelbound::ScriptAction& action : script->Actions()) {
    Require(action.line >= line);  // a double click is two actions of one line
    Require(action.at >= at);
    Require(action.at <= script->Length());
    line = action.line;
    at = action.at;
  }
  return 0;
}
