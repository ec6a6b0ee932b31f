#pragma once

#include <filesystem>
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

// The runs kept in a data folder's runs/, oldest first.
std::vector<std::filesystem::path> KeptRunFiles(const std::string& data);
// The first line of `out` that starts with `prefix` ("summary: "), or "".
std::string LineStarting(const std::string& out, const std::string& prefix);

}  // namespace gelbound::testing
