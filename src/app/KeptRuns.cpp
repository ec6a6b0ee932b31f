/*
 * Lists the replay files of a folder for the Runs screen and holds at most one request to watch
 * one. List reads each file whole and passes what parses to Describe, which condenses the replay
 * into a KeptRun. Watch and WatchRunEnding only store a path, each over the one before;
 * TakeRequest later hands it out.
 */
#include "app/KeptRuns.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "app/Version.h"
#include "platform/core/AtomicFile.h"
#include "platform/engine/Engine.h"

namespace gelbound {

KeptRuns::KeptRuns(std::string folder, const ReplayRecorder* recorder)
    : folder_(std::move(folder)), recorder_(recorder) {}

KeptRun KeptRuns::Describe(const std::string& path, const Replay& replay) {
  KeptRun run;
  run.path = path;
  run.startedAt = replay.startedAt;
  run.scene = replay.scene;
  std::istringstream summary(replay.summary);
  std::string figure;
  // Words are split at white space and then at their first "=": "a=1=2" gives figures["a"] =
  // "1=2", and a word without "=" is dropped.
  while (summary >> figure) {
    const auto equals = figure.find('=');
    if (equals != std::string::npos) run.figures[figure.substr(0, equals)] = figure.substr(equals + 1);
  }
  for (const PrefEntry& entry : replay.prefs) {
    if (entry.type == PrefType::Int) run.choices[entry.key] = entry.intValue;
  }
  for (const ReplayFrame& frame : replay.frames) run.seconds += std::min(frame.seconds, Engine::kMaxFrameSeconds);
  run.ended = replay.ended;
  for (const ReplayCheckpoint& check : replay.checkpoints) {
    run.samples.push_back({check.seconds, check.health, check.enemies});
  }
  if (replay.version != GameVersion()) run.otherVersion = replay.version;
  return run;
}

std::vector<KeptRun> KeptRuns::List() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error code given, a folder that cannot be opened yields no entries instead of an
  // exception, so the list is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (entry.path().extension() == ".replay") files.push_back(entry.path());
  }
  // The names begin with when the run was played.
  std::sort(files.rbegin(), files.rend());
  std::vector<KeptRun> runs;
  for (const std::filesystem::path& file : files) {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(file.string(), &error);
    const std::optional<Replay> replay = text ? ReadReplay(*text, &error) : std::nullopt;
    if (replay) {
      runs.push_back(Describe(file.string(), *replay));
      continue;
    }
    KeptRun damaged;
    damaged.path = file.string();
    damaged.damaged = true;
    runs.push_back(std::move(damaged));
  }
  return runs;
}

void KeptRuns::Watch(const std::string& path) { request_ = path; }

void KeptRuns::WatchRunEnding() {
  if (recorder_ && recorder_->Recording()) request_ = recorder_->Path();
}

std::string KeptRuns::TakeRequest() {
  // The request stays stored here, so a later call returns it once the recorder has left that
  // file.
  if (recorder_ && recorder_->Recording() && recorder_->Path() == request_) return "";
  return std::exchange(request_, "");
}

}  // namespace gelbound
