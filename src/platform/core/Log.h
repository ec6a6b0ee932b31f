#pragma once

#include <string>
#include <string_view>

namespace gelbound {

// The debug log: every line goes to stderr and, once a data folder is known,
// to "gelbound.log" in it. Lines are UTF-8 and written as they are.
class Debug {
 public:
  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  static void LogError(std::string_view line);

  // Opens (appending) the log file; an empty path closes it.
  static void SetLogFile(const std::string& path);
  // Tests and quiet runs keep stderr clean; the file still gets every line.
  static void SetEchoToStderr(bool echo);
};

}  // namespace gelbound
