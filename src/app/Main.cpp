/*
 * Picks one job from the command line and returns its result as the exit status. A first word
 * "profile" goes to that command's own parser; otherwise the options are parsed, and an error,
 * help, icon writing or version each end the process before a GameApp is built.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/ProfileCommand.h"
#include "app/Version.h"
#include "render/AppIcons.h"

int main(int argc, char** argv) {
  using namespace gelbound;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "profile") return RunProfileCommand({args.begin() + 1, args.end()});
  ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "gelbound: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!parsed.options.writeIconsDir.empty()) {
    std::string error;
    if (WriteAppIcons(parsed.options.writeIconsDir, AppId(), &error)) return 0;
    std::cerr << "gelbound: " << error << "\n";
    return 1;
  }
  if (parsed.options.version) {
    std::cout << "gelbound " << GameVersion() << "\n";
    return 0;
  }
  return GameApp(std::move(parsed.options)).Run();
}
