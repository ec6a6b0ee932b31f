#pragma once

#include <string>
#include <vector>

namespace gelbound::testing {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the gelbound executable with `args` (split at white space, no shell),
// capturing its output.
ProcessResult RunGame(const std::string& args);
// Runs any program (looked up in PATH) with its arguments, capturing its output.
ProcessResult RunProgram(std::vector<std::string> argv);

// A fresh, empty folder under the test temp folder.
std::string FreshFolder(const std::string& name);

}  // namespace gelbound::testing
