/*
 * Runs the advert on screen as a small state machine: Open resets it, Advance adds up the watched
 * time, and the button methods lead to Close, directly or through the question. The countdown and
 * the reward move only in Advance, so it has to be called regularly.
 */
#include "platform/sdk/adverts/AdOverlay.h"

#include <algorithm>

namespace gelbound {

void AdOverlay::Open(AdvertKind kind, HouseAdvert card, double now) {
  open_ = true;
  kind_ = kind;
  card_ = std::move(card);
  watched_ = 0.0;
  lastNow_ = now;
  rewardEarned_ = false;
  asking_ = false;
}

void AdOverlay::Advance(double now) {
  const double elapsed = std::max(0.0, now - lastNow_);
  // Moved on even while the question is up, so that the pause is not counted as watched time
  // afterwards.
  lastNow_ = now;
  if (!open_ || asking_) return;
  watched_ += elapsed;
  if (kind_ == AdvertKind::Rewarded && watched_ >= kRewardSeconds) rewardEarned_ = true;
}

double AdOverlay::Countdown() const {
  return kind_ == AdvertKind::Rewarded ? kRewardSeconds : kInterstitialCloseSeconds;
}

double AdOverlay::SecondsLeft() const { return open_ ? std::max(0.0, Countdown() - watched_) : 0.0; }

bool AdOverlay::ClosesAtOnce() const {
  if (!open_) return false;
  return kind_ == AdvertKind::Rewarded ? rewardEarned_ : SecondsLeft() <= 0.0;
}

bool AdOverlay::CanPressClose() const { return open_ && (kind_ == AdvertKind::Rewarded || ClosesAtOnce()); }

void AdOverlay::PressClose() {
  if (ClosesAtOnce()) {
    Close();
  } else if (open_ && kind_ == AdvertKind::Rewarded) {
    asking_ = true;
  }
}

void AdOverlay::ConfirmClose() {
  if (asking_) Close();
}

void AdOverlay::KeepWatching() { asking_ = false; }

void AdOverlay::Close() {
  if (!open_) return;
  open_ = false;
  asking_ = false;
  // Called last, with the overlay already closed; rewardEarned_ keeps its value for the handler to
  // read.
  if (onClosed_) onClosed_();
}

}  // namespace gelbound
