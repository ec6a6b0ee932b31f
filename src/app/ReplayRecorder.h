#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Replay.h"

namespace gelbound {

class Button;
class Engine;
class Scene;

// The run's figures at the start of frame `frame` (after its taps), the
// run's time of the frames before it being `seconds`, as both the
// recording and a replay take them.
ReplayCheckpoint TakeCheckpoint(const Scene& scene, long frame, double seconds);
// Every stick in the scene, in the order the scene made them.
std::vector<StickReading> ReadSticks(const Scene& scene);
// The scenes whose runs are kept: the arena, the dungeon and the test room.
bool IsRunScene(const std::string& scene);
// A setting that names a folder ("dataDir", "cloudDir", "storeDir"): the
// player's own, never part of what shapes a run, and never taken from a
// replay, whose run plays in a folder of its own.
bool IsFolderSetting(const std::string& key);
// The settings a run's start reads: all but the folders.
std::vector<std::pair<std::string, std::string>> RunSettings(Engine& engine);

// Keeps every run the player plays as a replay in `folder`: the start state
// when a run scene is about to be built, then what each frame takes in. The
// file is written again every few seconds of play (a crash loses no more)
// and when the run ends; only the newest kKept files stay.
class ReplayRecorder {
 public:
  static constexpr std::size_t kKept = 30;
  static constexpr double kCheckpointSeconds = 2.0;
  static constexpr double kWriteSeconds = 3.0;

  using PrefsReader = std::function<std::vector<PrefEntry>()>;
  // `prefs`: what the store holds on the disk, read when a run starts.
  ReplayRecorder(Engine& engine, std::string folder, PrefsReader prefs);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // The file of the run being recorded, or of the last one; "" before any.
  const std::string& Path() const { return path_; }
  bool Recording() const { return recording_; }

 private:
  void SceneLoading(const std::string& scene);
  void FrameStarts();
  void Pressed(Button& button);
  void Finish();
  void Write();
  void RemoveOldest() const;

  Engine& engine_;
  std::string folder_;
  PrefsReader prefs_;
  Replay replay_;
  std::string path_;
  std::string writeFailure_;  // the last write's reason, while writes fail
  bool recording_ = false;
  std::vector<int> pendingPresses_;
  double runSeconds_ = 0.0;
  double nextCheckpoint_ = 0.0;
  double nextWrite_ = 0.0;
  int runsStarted_ = 0;
};

}  // namespace gelbound
