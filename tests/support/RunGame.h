#pragma once

#include <string>

namespace gelbound::testing {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the gelbound executable with `args` (shell-free), capturing its output.
ProcessResult RunGame(const std::string& args);

// A fresh, empty folder under the test temp folder.
std::string FreshFolder(const std::string& name);

}  // namespace gelbound::testing
