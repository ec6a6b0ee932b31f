#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gelbound {

// One checkpoint of a kept run, as its chart draws it.
struct KeptRunSample {
  double seconds = 0.0;
  int health = 0;
  int enemies = 0;
};

// A kept run as the Runs screen lists it.
struct KeptRun {
  std::string path;
  std::int64_t startedAt = 0;  // seconds since 1970
  std::string scene;           // "Game", "Dungeon" or "DebugScene"
  // The run's summary line by key (wave, dungeon, exp, crystals, coins,
  // kills, end) and the whole-number choices it started with (Element,
  // SelectedClass, Complexity, Map).
  std::map<std::string, std::string> figures;
  std::map<std::string, long long> choices;
  double seconds = 0.0;
  bool ended = false;  // false: the game stopped mid-run
  std::vector<KeptRunSample> samples;
  // Why it cannot be watched: its file is damaged, or another version of
  // the game (named) recorded it.
  bool damaged = false;
  std::string otherVersion;
  bool Watchable() const { return !damaged && otherVersion.empty(); }
};

// The runs the player has played, kept as replays, and the way to watch
// one; the program provides it (a service found by type), and a watched
// run plays in a world of its own that touches none of the player's.
class RunArchive {
 public:
  virtual ~RunArchive() = default;
  // The newest first.
  virtual std::vector<KeptRun> List() = 0;
  // Watches the kept run at `path`, from the next frame.
  virtual void Watch(const std::string& path) = 0;
  // Watches the run under way once it has ended and been kept.
  virtual void WatchRunEnding() = 0;
};

}  // namespace gelbound
