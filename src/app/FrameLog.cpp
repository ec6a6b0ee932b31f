#include "app/FrameLog.h"

#include <cerrno>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace gelbound {

void CountObjects(const Scene& scene, FrameTimes& frame) {
  frame.objects = scene.Objects().size();
  frame.enemies = scene.FindGameObjectsWithTag("Enemy").size();
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

bool FrameLog::Open(const std::string& path, std::string* error) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fprintf(file_, "%s\n", kHeader);
  opened_ = std::chrono::steady_clock::now();
  return true;
}

// Buffered by the C library: a line a frame costs no system call, and what
// is buffered reaches the file when the log closes.
void FrameLog::Write(const FrameTimes& f) {
  if (!file_) return;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - opened_;
  std::fprintf(file_, "%.3f %.3f %.3f %d %.3f %.3f %zu %zu\n", wall.count(), f.frameMs, f.updateMs, f.fixedSteps,
               f.drawMs, f.presentMs, f.objects, f.enemies);
}

}  // namespace gelbound
