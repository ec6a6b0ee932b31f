/*
 * Writes each message, behind a severity prefix, to up to two sinks: stderr and an optional file.
 * Both settings live in one static shared by all calls, which closes the file when it is destroyed
 * at exit.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace gelbound {

namespace {

struct LogSinks {
  std::FILE* file = nullptr;
  bool echo = true;

  ~LogSinks() {
    if (file) std::fclose(file);
  }
};

LogSinks& Sinks() {
  static LogSinks sinks;
  return sinks;
}

void Write(std::string_view prefix, std::string_view line) {
  LogSinks& sinks = Sinks();
  if (sinks.echo) {
    std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
  }
  if (sinks.file) {
    std::fprintf(sinks.file, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
    // Flushing per line keeps what was logged so far if the process later crashes.
    std::fflush(sinks.file);
  }
}

}  // namespace

void Debug::Log(std::string_view line) { Write("", line); }
void Debug::LogWarning(std::string_view line) { Write("warning: ", line); }
void Debug::LogError(std::string_view line) { Write("error: ", line); }

void Debug::SetLogFile(const std::string& path) {
  LogSinks& sinks = Sinks();
  if (sinks.file) std::fclose(sinks.file);
  sinks.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  // The file pointer is null here, so this warning can only reach stderr.
  if (!path.empty() && !sinks.file) Write("warning: ", "cannot open the log file " + path);
}

void Debug::SetEchoToStderr(bool echo) { Sinks().echo = echo; }

}  // namespace gelbound
