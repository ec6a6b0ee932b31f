/*
 * Turns time spent watching into recorded frames played. Advance adds scaled time to a debt that
 * whole frames pay off, and each seek ends in SeekToSeconds, which clears that debt.
 */
#include "app/WatchPlayback.h"

#include <algorithm>

#include "app/ReplayWatch.h"
#include "platform/engine/Engine.h"

namespace gelbound {

void WatchPlayback::Advance(double realSeconds) {
  if (paused_) return;
  owed_ += std::min(realSeconds, Engine::kMaxFrameSeconds) * speed_;
  // With 0.032 s owed and frames of 0.02 s, one frame plays and 0.012 s waits for the next call.
  for (int played = 0; !watch_.Ended() && owed_ >= watch_.NextFrameSeconds(); ++played) {
    if (played == kMostFramesPerShown) {
      // Dropping the rest keeps unplayed time from piling up.
      owed_ = 0.0;
      return;
    }
    owed_ -= watch_.NextFrameSeconds();
    watch_.Step();
  }
}

void WatchPlayback::Act(WatchBar::Action action, double fraction) {
  switch (action) {
    case WatchBar::Action::TogglePause: TogglePause(); break;
    case WatchBar::Action::Speed1: SetSpeed(1); break;
    case WatchBar::Action::Speed2: SetSpeed(2); break;
    case WatchBar::Action::Speed4: SetSpeed(4); break;
    case WatchBar::Action::Seek: SeekToFraction(fraction); break;
    case WatchBar::Action::Back: Back(); break;
    case WatchBar::Action::None: break;
  }
}

void WatchPlayback::SetSpeed(int speed) {
  speed_ = speed;
  // Choosing a speed also resumes a paused run.
  paused_ = false;
}

void WatchPlayback::SeekBy(double seconds) { SeekToSeconds(watch_.Seconds() + seconds); }

void WatchPlayback::SeekToFraction(double fraction) {
  SeekToSeconds(std::clamp(fraction, 0.0, 1.0) * watch_.TotalSeconds());
}

void WatchPlayback::SeekToSeconds(double seconds) {
  watch_.SeekTo(watch_.FrameAt(seconds));
  // Time owed from the old position must not play frames at the new one.
  owed_ = 0.0;
}

bool WatchPlayback::Over() const { return backAsked_ || watch_.Ended(); }

WatchBar::State WatchPlayback::BarState() const { return {paused_, speed_, watch_.Seconds(), watch_.TotalSeconds()}; }

}  // namespace gelbound
