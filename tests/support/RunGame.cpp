/*
 * Starts a program with its output sent to two files in a temporary folder, waits for its end and
 * returns both texts with the exit status. RunGame only splits its arguments and hands over to
 * RunProgram.
 */
#include "support/RunGame.h"

#include <algorithm>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace gelbound::testing {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string FreshFolder(const std::string& name) {
  // The process id keeps test processes running side by side apart. Within one process the same
  // name gives the same folder, emptied again.
  const std::string path = ::testing::TempDir() + "gelbound-" + name + "-" + std::to_string(getpid());
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

std::vector<std::filesystem::path> KeptRunFiles(const std::string& data) {
  std::vector<std::filesystem::path> runs;
  // With the error code, a missing runs folder gives an empty list instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/runs", ec)) runs.push_back(entry.path());
  std::sort(runs.begin(), runs.end());
  return runs;
}

std::string LineStarting(const std::string& out, const std::string& prefix) {
  const auto at = out.find(prefix);
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

ProcessResult RunGame(const std::string& args) {
  std::vector<std::string> words{GELBOUND_EXE};
  std::istringstream in(args);
  for (std::string w; in >> w;) words.push_back(w);
  return RunProgram(std::move(words));
}

ProcessResult RunProgram(std::vector<std::string> words) {
  std::vector<char*> argv;
  // These pointers lead into `words`, which must stay unchanged until the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const std::string base = FreshFolder("run") + "/";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, (base + "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (base + "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ProcessResult result;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal is reported as a shell does: SIGKILL, 9, gives 137. The status stays -1 if the
    // program couldn't be started.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadAll(base + "out");
  result.err = ReadAll(base + "err");
  return result;
}

}  // namespace gelbound::testing
