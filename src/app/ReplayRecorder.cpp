/*
 * Turns live play into a replay on disk and holds the helpers that playback shares with it. A
 * scene load closes the run in progress and, for a run scene, starts another from the current
 * settings, preferences, random state and clocks. Presses between frames gather in
 * pendingPresses_, and the next frame start packs them with the input into one ReplayFrame; both
 * are ignored while recording_ is false. Every write puts out the whole replay so far, and Finish,
 * reached by a scene load, a quit or the destructor, makes the last one.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/Version.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"

namespace gelbound {

namespace {

// "20270102-011300-01-Game.replay": the names sort as the runs were played.
std::string FileName(std::time_t when, int run, const std::string& scene) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char sequence[8];
  // Two digits keep the names equally long, so they sort as text; run 107 gives "-07-".
  std::snprintf(sequence, sizeof sequence, "-%02d-", run % 100);
  return stamp + std::string(sequence) + scene + ".replay";
}

}  // namespace

ReplayCheckpoint TakeCheckpoint(const Scene& scene, long frame, double seconds) {
  ReplayCheckpoint check;
  check.frame = frame;
  check.seconds = seconds;
  // Health stays 0 when the scene has no tagged player or the player has no MovePlayer.
  if (const GameObject* player = scene.FindWithTag("Player")) {
    if (const auto* move = player->GetComponent<MovePlayer>()) check.health = move->Health;
  }
  check.enemies = static_cast<int>(scene.FindObjectsOfType<MoveMob>().size());
  check.stateHash = scene.StateHash();
  return check;
}

std::vector<StickReading> ReadSticks(const Scene& scene) {
  std::vector<StickReading> sticks;
  // Playback searches with the same argument and pairs sticks by position, so the two calls must
  // stay alike.
  for (const Joystick* stick : scene.FindObjectsOfType<Joystick>(true)) {
    sticks.push_back({stick->Horizontal(), stick->Vertical(), stick->IsHeld()});
  }
  return sticks;
}

bool IsRunScene(const std::string& scene) { return scene == "Game" || scene == "Dungeon" || scene == "DebugScene"; }

bool IsFolderSetting(const std::string& key) { return key.ends_with("Dir"); }

std::vector<std::pair<std::string, std::string>> RunSettings(Engine& engine) {
  std::vector<std::pair<std::string, std::string>> settings;
  for (const auto& [key, value] : engine.GetSettings().All()) {
    if (!IsFolderSetting(key)) settings.emplace_back(key, value);
  }
  return settings;
}

ReplayRecorder::ReplayRecorder(Engine& engine, std::string folder, PrefsReader prefs)
    : engine_(engine), folder_(std::move(folder)), prefs_(std::move(prefs)) {
  engine_.AddSceneLoadingHook([this](const std::string& scene) { SceneLoading(scene); });
  engine_.AddFrameStartHook([this] { FrameStarts(); });
  Button::SetPressWatcher([this](Button& button) { Pressed(button); });
}

ReplayRecorder::~ReplayRecorder() {
  // The watcher is shared by the buttons and holds this recorder's address, so it goes before the
  // recorder does.
  Button::SetPressWatcher(nullptr);
  Finish();
}

void ReplayRecorder::SceneLoading(const std::string& scene) {
  // Comes before the scene check, so leaving for a menu ends the run too, and before replay_ is
  // overwritten.
  Finish();
  if (!IsRunScene(scene)) return;
  replay_ = Replay{};
  replay_.version = GameVersion();
  replay_.scene = scene;
  replay_.startedAt = static_cast<std::int64_t>(std::time(nullptr));
  replay_.settings = RunSettings(engine_);
  replay_.prefs = prefs_();
  replay_.random = Random::State();
  replay_.time = Time::time;
  replay_.unscaledTime = Time::unscaledTime;
  replay_.frameCount = Time::frameCount;
  replay_.timeScale = Time::timeScale;
  replay_.fixedDeltaTime = Time::fixedDeltaTime;
  // Another start of the game may have kept a run in the same second.
  do {
    // Each try raises the run number, so a name ending in "-01-Game.replay" that is taken is
    // followed by "-02-Game.replay".
    path_ = folder_ + "/" + FileName(static_cast<std::time_t>(replay_.startedAt), ++runsStarted_, scene);
  } while (std::filesystem::exists(path_));
  pendingPresses_.clear();
  runSeconds_ = 0.0;
  nextCheckpoint_ = 0.0;
  nextWrite_ = kWriteSeconds;
  recording_ = true;
}

void ReplayRecorder::FrameStarts() {
  if (!recording_) return;
  // What follows a quit is the game closing, not the run.
  if (engine_.QuitRequested()) return Finish();
  const Scene& scene = *engine_.ActiveScene();
  ReplayFrame frame;
  frame.seconds = engine_.FrameSeconds();
  frame.presses = std::move(pendingPresses_);
  // A moved-from vector has no promised content; clearing it makes sure no tap is recorded twice.
  pendingPresses_.clear();
  frame.input = Input::Snapshot();
  frame.sticks = ReadSticks(scene);
  frame.applicationPaused = engine_.IsApplicationPaused();
  replay_.frames.push_back(std::move(frame));
  // A hair of slack: sixty frames of 1/60 s add up to a little under one second.
  if (runSeconds_ + 1e-9 >= nextCheckpoint_) {
    // The frame is already in the list, so its index is the size less one. With frames of 1/60 s,
    // checkpoints fall at frames 0, 120, 240 and so on.
    replay_.checkpoints.push_back(TakeCheckpoint(scene, static_cast<long>(replay_.frames.size()) - 1, runSeconds_));
    nextCheckpoint_ += kCheckpointSeconds;
  }
  if (runSeconds_ >= nextWrite_) {
    Write();
    nextWrite_ += kWriteSeconds;
  }
  runSeconds_ += engine_.FrameSeconds();
}

void ReplayRecorder::Pressed(Button& button) {
  // Playback puts taps in before a frame, so only those are kept; a press made inside a frame is
  // left to the frame itself.
  if (!recording_ || engine_.InFrame()) return;
  const std::vector<Button*> buttons = button.GetScene().FindObjectsOfType<Button>();
  const auto at = std::find(buttons.begin(), buttons.end(), &button);
  pendingPresses_.push_back(static_cast<int>(at - buttons.begin()));
}

void ReplayRecorder::Finish() {
  if (!recording_) return;
  recording_ = false;
  // Set before the write, so only a file written here says the run ended; the periodic writes
  // leave it false.
  replay_.ended = true;
  Write();
  RemoveOldest();
}

void ReplayRecorder::Write() {
  replay_.summary = engine_.Summary().Line();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string error;
  // A full disk stays full for a while: its reason is logged once, not every few seconds.
  if (WriteFileAtomically(path_, WriteReplay(replay_), &error)) {
    // Forgetting the reason on success lets the same failure be logged again if it comes back
    // later.
    writeFailure_.clear();
  } else if (error != writeFailure_) {
    Debug::LogWarning("replays: the run could not be kept: " + error);
    writeFailure_ = error;
  }
}

void ReplayRecorder::RemoveOldest() const {
  std::vector<std::filesystem::path> kept;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (entry.path().extension() == ".replay") kept.push_back(entry.path());
  }
  if (kept.size() <= kKept) return;
  // The names begin with the local start time, so sorting puts the oldest first. With 32 files the
  // loop removes indexes 0 and 1 and leaves 30.
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i + kKept < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
}

}  // namespace gelbound
