#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/LocalServices.h"
#include "app/Replay.h"
#include "platform/input/Input.h"

namespace gelbound {

class DesktopDevice;
class Engine;
class ReplayPlayer;
class SqlitePreferenceStore;

// A kept run played again in a world of its own: a throwaway data folder
// with its own preference store, device, services and engine, started from
// the replay's settings, preferences, random state and clocks. Nothing of
// the player's is read or written, so a watched run touches no save, pays
// nothing and posts nothing. Its engine stands in for the game's while the
// watch lasts; when the watch goes, the game's clocks, random state and
// input are as they were before it began.
class ReplayWatch {
 public:
  // Nothing, with the reason in `error`, when the file cannot be read, is
  // damaged, or comes from another version of the game.
  static std::unique_ptr<ReplayWatch> Open(const std::string& path, std::string* error);
  ~ReplayWatch();
  ReplayWatch(const ReplayWatch&) = delete;
  ReplayWatch& operator=(const ReplayWatch&) = delete;

  // Plays the next recorded frame with its recorded time; false once every
  // frame has been played.
  bool Step();
  // The run at the start of frame `frame` (clamped to the run): played again
  // from its start when that lies behind, as fast as it goes.
  void SeekTo(long frame);
  long Frame() const { return frame_; }
  long Frames() const { return static_cast<long>(replay_.frames.size()); }
  bool Ended() const { return frame_ >= Frames(); }
  // The run's time at the frame reached, and at its end.
  double Seconds() const { return seconds_; }
  double TotalSeconds() const;
  // The recorded time of the frame Step plays next; 0 at the end.
  double NextFrameSeconds() const;
  // The first frame that starts at or after `seconds` into the run.
  long FrameAt(double seconds) const;

  Engine& GetEngine() { return *engine_; }
  const Replay& GetReplay() const { return replay_; }
  // The replay file's size, for its figure of bytes a minute of play.
  std::size_t Bytes() const { return bytes_; }
  const std::string& Path() const { return path_; }
  // "" while every checkpoint so far matched; else the first that did not.
  const std::string& Difference() const;
  std::size_t ChecksDone() const;

 private:
  ReplayWatch(std::string path, Replay replay, std::size_t bytes, std::string folder);
  // A fresh world at the run's start; false, with the reason, when its
  // preferences cannot be made.
  bool Start(std::string* error);
  void Stop();

  // What the game's own engine had in the process-wide clocks, random
  // generator and input when the watch began.
  struct Kept {
    double time = 0.0;
    double unscaledTime = 0.0;
    long frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    std::array<std::uint32_t, 4> random{};
    InputSnapshot input;
  };

  std::string path_;
  Replay replay_;
  std::size_t bytes_ = 0;
  std::string folder_;
  Kept kept_;
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  std::unique_ptr<DesktopDevice> device_;
  LocalServices services_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ReplayPlayer> player_;
  long frame_ = 0;
  double seconds_ = 0.0;
};

}  // namespace gelbound
