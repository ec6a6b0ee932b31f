#pragma once

#include <string>
#include <vector>

#include "scenes/services/RunArchive.h"

namespace gelbound {

struct Replay;
class ReplayRecorder;

// The kept runs in the data folder's runs/ for the Runs screen, and the
// watch the player asked for, which the program starts between frames.
class KeptRuns : public RunArchive {
 public:
  // `recorder`: the one keeping the runs played now; null when recording is off.
  KeptRuns(std::string folder, const ReplayRecorder* recorder);

  std::vector<KeptRun> List() override;
  void Watch(const std::string& path) override;
  void WatchRunEnding() override;

  // The replay to watch now; "" while none is asked for, or the run asked
  // for is still being played.
  std::string TakeRequest();

  // A replay as the screen lists it.
  static KeptRun Describe(const std::string& path, const Replay& replay);

 private:
  std::string folder_;
  const ReplayRecorder* recorder_;
  std::string request_;
};

}  // namespace gelbound
