#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// A reading of an axis or a stick on this grid (steps to the unit) costs a
// kept run a byte or two where another costs up to five; the bot's thumb
// moves in its steps.
constexpr int kReadingSteps = 256;

// One on-screen stick as the run's components read it.
struct StickReading {
  float x = 0.0f;
  float y = 0.0f;
  bool held = false;
  bool operator==(const StickReading&) const = default;
};

// What one frame of a run took in: its frame time, the buttons tapped
// before it (by their place among the scene's buttons at that moment), the
// keys, axes and fire button, and every stick.
struct ReplayFrame {
  double seconds = 0.0;
  std::vector<int> presses;
  InputSnapshot input;
  std::vector<StickReading> sticks;
  bool applicationPaused = false;  // the window lost its focus, the phone went to its home screen
};

// A few figures of the run every few seconds: the charts draw them and a
// replay compares the state hash.
struct ReplayCheckpoint {
  long frame = 0;  // taken at the start of this frame, after its taps
  double seconds = 0.0;
  int health = 0;
  int enemies = 0;
  std::uint64_t stateHash = 0;
  bool operator==(const ReplayCheckpoint&) const = default;
};

// A run kept as its inputs, with everything read at its start that shapes
// it: the game's version, the scene, the settings, every preference, the
// random generator and the clocks.
struct Replay {
  std::string version;
  std::string scene;
  std::int64_t startedAt = 0;  // seconds since 1970, for the list of runs
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<PrefEntry> prefs;
  std::array<std::uint32_t, 4> random{};
  double time = 0.0;
  double unscaledTime = 0.0;
  long frameCount = 0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  std::vector<ReplayFrame> frames;
  std::vector<ReplayCheckpoint> checkpoints;
  std::string summary;  // the run's summary line when it was last written
  bool ended = false;   // false: the run was still going (a crash keeps what was recorded)
};

// The replay as its file holds it: a first line naming the format, then
// bytes: the start, a record only for a frame where something changed
// since the one before (what changed, each number as the few bytes of its
// change), the checkpoints and the summary; its checksum and an end mark last.
std::string WriteReplay(const Replay& replay);
// `text` followed by its checksum and the end mark, as every written replay ends.
std::string WithChecksum(const std::string& text);
// Nothing, with the reason in `error`, when the text is cut short, damaged
// or not a replay at all.
std::optional<Replay> ReadReplay(const std::string& text, std::string* error);

}  // namespace gelbound
