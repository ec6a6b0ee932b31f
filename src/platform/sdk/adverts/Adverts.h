#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gelbound {

class AdOverlay;

// What an advert request asks for beyond its unit; the game sends the
// default request.
struct AdRequest {};

// What a rewarded advert pays, as its advert unit defines it.
struct Reward {
  std::string type;
  double amount = 0.0;
};

struct InitializationStatus {
  bool ready = false;
};

// One interstitial advert of an advert unit. It loads once and shows once:
// after showing, IsLoaded is false until it is loaded again.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  // Starts loading; IsLoaded turns true in a later frame once an advert came.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded advert over the game until the player closes it; does
  // nothing when none has loaded.
  virtual void Show() = 0;
};

// One rewarded advert of an advert unit: loads and shows as the
// interstitial does, and raises the user-earned-reward event when an
// advert the player watched to the end has left the screen.
class RewardedAd {
 public:
  using RewardHandler = std::function<void(RewardedAd& sender, const Reward& reward)>;

  virtual ~RewardedAd() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Subscribes to the user-earned-reward event. Handlers run on the game's
  // thread, at the start of a frame, and never for an advert already
  // destroyed.
  virtual void AddUserEarnedRewardHandler(RewardHandler handler) = 0;
};

// The advertising platform, as the game calls it. Game code finds it with
// GetEngine().FindService<Adverts>().
//
// Every callback arrives on the game's thread at the start of a later frame
// than the request, one after another. An advert belongs to whoever created
// it: destroying it drops whatever it still had to deliver.
class Adverts {
 public:
  virtual ~Adverts() = default;

  // Once at start-up; adverts load before it has completed too.
  virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
  // The advert on screen, as state the frontend draws.
  virtual AdOverlay& Overlay() = 0;
};

}  // namespace gelbound
