/*
 * Feeds a recorded run back into an engine one frame at a time and checks that it goes the same
 * way. The caller runs BeforeFrame, then ticks the engine by FrameSeconds; the hook set in the
 * constructor compares the checkpoints due as that frame starts. next_ ties the two together:
 * BeforeFrame moves it on, so the frame being played is next_ - 1, and FrameSeconds needs a
 * BeforeFrame that returned true.
 */
#include "app/ReplayPlayer.h"

#include <cinttypes>
#include <cstdio>

#include "app/ReplayRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"

namespace gelbound {

namespace {

std::string Describe(std::size_t index, const ReplayCheckpoint& recorded, const ReplayCheckpoint& now) {
  char text[256];
  std::snprintf(text, sizeof text,
                "checkpoint %zu (frame %ld, %.2f s) differs: state hash %016" PRIx64
                ", health %d, %d enemies; "
                "recorded %016" PRIx64 ", health %d, %d enemies",
                index + 1, recorded.frame, recorded.seconds, now.stateHash, now.health, now.enemies, recorded.stateHash,
                recorded.health, recorded.enemies);
  return text;
}

}  // namespace

ReplayPlayer::ReplayPlayer(const Replay& replay, Engine& engine) : replay_(replay), engine_(engine) {
  engine_.AddFrameStartHook([this] { FrameStarts(); });
}

bool ReplayPlayer::BeforeFrame() {
  if (next_ >= replay_.frames.size()) return false;
  const ReplayFrame& frame = replay_.frames[next_++];
  engine_.SetApplicationPaused(frame.applicationPaused);
  Scene& scene = *engine_.ActiveScene();
  for (const int press : frame.presses) {
    // Looked up again for each tap, since a press may change the scene's buttons and each index
    // was counted at its own tap.
    const std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
    // A tap on a button the replay's scene does not have shows at the next checkpoint.
    if (press >= 0 && static_cast<std::size_t>(press) < buttons.size())
      buttons[static_cast<std::size_t>(press)]->Press();
  }
  Input::Restore(frame.input);
  const std::vector<Joystick*> sticks = scene.FindObjectsOfType<Joystick>(true);
  for (std::size_t i = 0; i < sticks.size() && i < frame.sticks.size(); ++i) {
    sticks[i]->Restore({frame.sticks[i].x, frame.sticks[i].y}, frame.sticks[i].held);
  }
  return true;
}

void ReplayPlayer::FrameStarts() {
  if (next_ == 0) return;
  const long frame = static_cast<long>(next_) - 1;
  while (nextCheck_ < replay_.checkpoints.size() && replay_.checkpoints[nextCheck_].frame == frame) {
    const ReplayCheckpoint& recorded = replay_.checkpoints[nextCheck_];
    const ReplayCheckpoint now = TakeCheckpoint(*engine_.ActiveScene(), frame, runSeconds_);
    // Later checkpoints are still counted but cannot replace the first difference, from which
    // theirs may simply follow.
    if (difference_.empty() &&
        (now.stateHash != recorded.stateHash || now.health != recorded.health || now.enemies != recorded.enemies)) {
      difference_ = Describe(nextCheck_, recorded, now);
    }
    ++nextCheck_;
    ++checksDone_;
  }
  // Added after the comparison, so a checkpoint sees only the time of the frames before it, as in
  // the recorder.
  runSeconds_ += engine_.FrameSeconds();
}

}  // namespace gelbound
