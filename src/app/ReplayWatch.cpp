/*
 * Plays a replay file in an engine of its own, with its own preferences and a temporary folder.
 * Open reads and checks the file, then Start builds everything from the recorded start state; Step
 * plays one frame, and SeekTo steps forward or starts over to go back. The clocks, the random
 * generator and the input are global, so the constructor keeps their values and the destructor
 * puts them back. Until then the replay's values stand in their place.
 */
#include "app/ReplayWatch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/Version.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/GameScenes.h"

namespace gelbound {

std::unique_ptr<ReplayWatch> ReplayWatch::Open(const std::string& path, std::string* error) {
  std::string reason;
  const std::optional<std::string> text = ReadWholeFile(path, &reason);
  if (!text) {
    *error = "cannot read the replay " + path + ": " + (reason.empty() ? "there is no such file" : reason);
    return nullptr;
  }
  std::optional<Replay> replay = ReadReplay(*text, &reason);
  // Each refusal below empties the replay and leaves its reason, so a single exit reports them
  // all.
  if (replay && replay->version != GameVersion()) {
    reason = "it was recorded by Gelbound " + replay->version + " and this is " + GameVersion() +
             ", whose runs may go otherwise";
    replay.reset();
  }
  if (replay && !IsRunScene(replay->scene)) {
    reason = "its scene \"" + replay->scene + "\" is no run of this game";
    replay.reset();
  }
  if (!replay) {
    *error = "the replay " + path + " is refused: " + reason;
    return nullptr;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "gelbound-replay-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    *error = "cannot make a folder to play the replay in: " + std::string(std::strerror(errno));
    return nullptr;
  }
  // From here the watch owns the folder: if Start fails, its destructor removes the folder and
  // restores the global state.
  std::unique_ptr<ReplayWatch> watch(new ReplayWatch(path, std::move(*replay), text->size(), folder));
  if (!watch->Start(error)) return nullptr;
  return watch;
}

ReplayWatch::ReplayWatch(std::string path, Replay replay, std::size_t bytes, std::string folder)
    : path_(std::move(path)), replay_(std::move(replay)), bytes_(bytes), folder_(std::move(folder)) {
  // Taken before Start and the frames played overwrite these values.
  kept_ = {Time::time,      Time::unscaledTime,      Time::frameCount, Time::timeScale,  Time::fixedDeltaTime,
           Time::deltaTime, Time::unscaledDeltaTime, Random::State(),  Input::Snapshot()};
}

ReplayWatch::~ReplayWatch() {
  // The engine is taken down first, so nothing it does while closing can alter the values restored
  // below.
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  Time::time = kept_.time;
  Time::unscaledTime = kept_.unscaledTime;
  Time::frameCount = kept_.frameCount;
  Time::timeScale = kept_.timeScale;
  Time::fixedDeltaTime = kept_.fixedDeltaTime;
  Time::deltaTime = kept_.deltaTime;
  Time::unscaledDeltaTime = kept_.unscaledDeltaTime;
  Random::SetState(kept_.random);
  Input::Restore(kept_.input);
}

bool ReplayWatch::Start(std::string* error) {
  PreferenceFile file = PreferenceFile::Open(folder_ + "/prefs.sqlite", "replay");
  if (!file.store) {
    *error = "the replay's own preferences cannot be made in " + folder_ + ": " + file.error;
    return false;
  }
  prefs_ = std::move(file.store);
  for (const PrefEntry& entry : replay_.prefs) {
    switch (entry.type) {
      case PrefType::Int: prefs_->SetInt(entry.key, entry.intValue); break;
      case PrefType::Float: prefs_->SetFloat(entry.key, entry.floatValue); break;
      case PrefType::String: prefs_->SetString(entry.key, entry.stringValue); break;
    }
  }
  prefs_->Commit();
  Settings settings;
  // The run's folders are the watch's own, never any a replay names.
  for (const auto& [key, value] : replay_.settings) {
    if (!IsFolderSetting(key)) settings.Set(key, value);
  }
  // Set after the loop, so the watch's folder is the one data folder the engine's settings name.
  settings.Set("dataDir", folder_);
  // An explicit networkReachable wins; without it the network counts as reachable unless offline
  // is true.
  device_ = std::make_unique<DesktopDevice>(std::nullopt,
                                            settings.GetBool("networkReachable", !settings.GetBool("offline", false)));
  engine_ = std::make_unique<Engine>(*prefs_, *device_);
  engine_->GetSettings() = settings;
  services_ = LocalServices::FromSettings(settings);
  services_.AttachTo(*engine_);
  RegisterGameOperations(engine_->Operations());
  RegisterGameScenes(*engine_);
  player_ = std::make_unique<ReplayPlayer>(replay_, *engine_);
  // Set after the engine and its scenes are registered and just before the scene loads, so the
  // scene is built from the recorded random state and clocks whatever the setup used. The recorder
  // reads them at the same point, as a scene is about to load.
  Random::SetState(replay_.random);
  Time::time = replay_.time;
  Time::unscaledTime = replay_.unscaledTime;
  Time::frameCount = replay_.frameCount;
  Time::timeScale = replay_.timeScale;
  Time::fixedDeltaTime = replay_.fixedDeltaTime;
  engine_->LoadSceneNow(replay_.scene);
  frame_ = 0;
  seconds_ = 0.0;
  return true;
}

// Goes from user to used: the player refers to the engine, and the engine to the device and the
// preferences. The store is released before its file is deleted, and the folder itself stays
// because Start opens its preferences there.
void ReplayWatch::Stop() {
  player_.reset();
  engine_.reset();
  services_ = LocalServices{};
  device_.reset();
  prefs_.reset();
  // The next start begins from the replay's preferences alone.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) std::filesystem::remove_all(entry, ec);
}

bool ReplayWatch::Step() {
  if (!player_->BeforeFrame()) return false;
  engine_->Tick(player_->FrameSeconds());
  ++frame_;
  // Adds the time the engine really took, which a long recorded frame can exceed.
  seconds_ += engine_->FrameSeconds();
  return true;
}

void ReplayWatch::SeekTo(long frame) {
  frame = std::clamp(frame, 0L, Frames());
  // A run cannot be undone, so going back replays it from the start: from frame 500 to 480 means a
  // restart and 480 steps.
  if (frame < frame_) {
    Stop();
    // It opened in this folder a moment ago: failing now is the machine's fault, not the player's.
    if (std::string error; !Start(&error)) throw std::runtime_error(error);
  }
  while (frame_ < frame && Step()) {
  }
}

namespace {

// A frame's time as the engine takes it, after its stall cap.
double Played(const ReplayFrame& frame) { return std::min(frame.seconds, Engine::kMaxFrameSeconds); }

}  // namespace

double ReplayWatch::TotalSeconds() const {
  double total = 0.0;
  for (const ReplayFrame& frame : replay_.frames) total += Played(frame);
  return total;
}

double ReplayWatch::NextFrameSeconds() const {
  // The check on Ended keeps the index inside the list once the last frame has been played.
  return Ended() ? 0.0 : Played(replay_.frames[static_cast<std::size_t>(frame_)]);
}

// Gives how many frames must be played to reach a time. With frames of 0.02 s, 0.05 gives 3, as
// two reach only 0.04; zero or less gives 0, and a time past the end gives Frames(). The small
// slack keeps a sum that rounds just under the target from costing one frame more.
long ReplayWatch::FrameAt(double seconds) const {
  double at = 0.0;
  long frame = 0;
  while (frame < Frames() && at + 1e-9 < seconds) at += Played(replay_.frames[static_cast<std::size_t>(frame++)]);
  return frame;
}

const std::string& ReplayWatch::Difference() const { return player_->Difference(); }

// Seeking back makes a new player, so the count and the difference start afresh.
std::size_t ReplayWatch::ChecksDone() const { return player_->ChecksDone(); }

}  // namespace gelbound
