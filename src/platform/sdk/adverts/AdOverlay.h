#pragma once

#include <functional>
#include <string>

namespace gelbound {

enum class AdvertKind { Interstitial, Rewarded };

// The game's own "house" advert: a card of the game's art with a title and
// one line of text. Nothing is ever fetched.
struct HouseAdvert {
  std::string picture;  // a picture id of the game's art
  std::string title;
  std::string line;
};

// The advert on screen, over the game, as state the frontend draws and the
// player's buttons change. An interstitial can be closed once its countdown
// has run; a rewarded advert pays once it has been watched for its
// countdown, and closing it before asks first and pays nothing. Time only
// runs while the advert is watched, not while the question is asked.
class AdOverlay {
 public:
  static constexpr double kInterstitialCloseSeconds = 3.0;
  static constexpr double kRewardSeconds = 5.0;

  // Called when the advert leaves the screen.
  using ClosedHandler = std::function<void()>;

  void SetClosedHandler(ClosedHandler handler) { onClosed_ = std::move(handler); }

  // Puts an advert on screen at `now` (seconds of the platform's clock).
  void Open(AdvertKind kind, HouseAdvert card, double now);
  // Lets the advert's time run to `now`.
  void Advance(double now);

  // The close button: an interstitial closes once it may; a rewarded advert
  // closes once its reward is earned, and before that asks to confirm.
  void PressClose();
  // The answers to "Close the advert and lose the reward?".
  void ConfirmClose();
  void KeepWatching();
  // Closes whatever is on screen, as the platform does when it must.
  void Close();

  bool IsOpen() const { return open_; }
  AdvertKind Kind() const { return kind_; }
  const HouseAdvert& Card() const { return card_; }
  // Seconds until the interstitial may be closed or the reward is earned; 0 after.
  double SecondsLeft() const;
  // Whether the close button closes the advert at once.
  bool ClosesAtOnce() const;
  // Whether the close button can be pressed at all.
  bool CanPressClose() const;
  bool RewardEarned() const { return rewardEarned_; }
  bool AsksToConfirm() const { return asking_; }

 private:
  double Countdown() const;

  ClosedHandler onClosed_;
  bool open_ = false;
  AdvertKind kind_ = AdvertKind::Interstitial;
  HouseAdvert card_;
  double watched_ = 0.0;
  double lastNow_ = 0.0;
  bool rewardEarned_ = false;
  bool asking_ = false;
};

}  // namespace gelbound
