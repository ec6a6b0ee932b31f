#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace gelbound::testing {

inline void SignalReady(int readyFd) { (void)!write(readyFd, "r", 1); }

// Runs `body` in a child process, which ends with its return value as the
// exit status (no destructors, no test framework teardown) unless killed.
// The child may call SignalReady on the descriptor it gets; Ready() waits
// for that (or for the child's end).
class Child {
 public:
  explicit Child(const std::function<int(int readyFd)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      _exit(body(fds[1]));
    }
    close(fds[1]);
    readyFd_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (readyFd_ >= 0) close(readyFd_);
  }

  bool Started() const { return pid_ > 0; }
  bool Ready() {
    char byte;
    return read(readyFd_, &byte, 1) == 1;
  }
  void Kill() { kill(pid_, SIGKILL); }
  // Everything the child wrote on its descriptor, up to its end.
  std::string ReadAll() {
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = read(readyFd_, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      all.append(buffer, static_cast<std::size_t>(n));
    }
    return all;
  }
  // The wait status.
  int Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
    }
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int readyFd_ = -1;
  bool reaped_ = false;
};

}  // namespace gelbound::testing
