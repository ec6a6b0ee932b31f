#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/adverts/AdOverlay.h"
#include "platform/sdk/adverts/Adverts.h"

namespace gelbound {

class AudioMixer;
class Engine;
class Settings;

// Adverts that run on this machine: an advert loads after a short latency
// and is one of the game's own house adverts, shown in the AdOverlay. While
// one is on screen the music is ducked; the game's time scale is left alone.
// A rewarded advert watched to the end raises its reward in the frame after
// it has left the screen: on a phone the game does not run under a
// full-screen advert, so what the reward starts (a continued run and its
// invulnerable seconds) must not run out beneath it.
//
// A load's fate (filled or failed) is settled when the load is asked for,
// and arrives with the load's completion. Callbacks, completions and reward
// events are delivered by Pump(), which the engine calls at the start of
// every frame.
class LocalAdverts : public Adverts {
 public:
  enum class Fill { Fill, NoFill, Offline };

  struct Options {
    Fill fill = Fill::Fill;
    // The next N loads fail (among those that would otherwise fill).
    int failLoads = 0;
    // Seconds from a request to its answer, on `clock`, on top of the
    // advert's own loading time.
    double latencySeconds = 0.0;
    // Close the advert as soon as it may be closed (runs with nobody to press).
    bool autoClose = false;
  };
  static constexpr double kLoadSeconds = 0.5;
  // How far the music goes down under an advert.
  static constexpr float kDuckDecibels = -20.0f;
  static constexpr const char* kDuckParameter = "advertDucking";
  static constexpr const char* kMusicGroup = "Music";

  using Clock = std::function<double()>;

  explicit LocalAdverts(Options options, Clock clock = {});
  ~LocalAdverts() override;

  // From the settings "ads.fill" (fill, nofill or offline), "offline",
  // "fail.adload", "latency" and "ads.autoClose".
  static Options OptionsFromSettings(const Settings& settings);
  static std::unique_ptr<LocalAdverts> FromSettings(const Settings& settings);

  // Makes the adverts findable by game code, delivers their callbacks at
  // each frame start and ducks the engine's music under them. The adverts
  // must outlive the engine.
  void AttachTo(Engine& engine);
  // Ducks the music group of `mixer` under the adverts from now on.
  void DuckIn(AudioMixer& mixer);
  void Pump();
  // What happened, in order, one line each as --print-ads writes them:
  //   initialized
  //   loaded<TAB>KIND<TAB>UNIT     failed<TAB>KIND<TAB>UNIT<TAB>WHY
  //   shown<TAB>KIND<TAB>UNIT      closed<TAB>KIND<TAB>UNIT
  //   rewarded<TAB>KIND<TAB>UNIT
  // with KIND interstitial or rewarded.
  const std::vector<std::string>& History() const { return history_; }

  void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
  AdOverlay& Overlay() override { return overlay_; }

  // One advert's state, shared by the advert object the game holds and
  // watched (never kept alive) by what the platform still has to deliver.
  struct Advert {
    AdvertKind kind;
    std::string unitId;
    bool loading = false;
    bool loaded = false;
    HouseAdvert card;
    std::vector<RewardedAd::RewardHandler> rewardHandlers;
    RewardedAd* sender = nullptr;
  };
  void Load(const std::shared_ptr<Advert>& advert);
  void Show(const std::shared_ptr<Advert>& advert);

 private:
  struct Pending {
    long madeInPump;
    double due;
    std::function<void()> deliver;
  };

  void Enqueue(double delay, std::function<void()> deliver);
  // Why a load fails when it is asked for; null when it fills.
  const char* LoadRefusal();
  void Record(const char* what, AdvertKind kind, const std::string& unitId, const std::string& detail = "");
  void Duck(bool ducked);
  void OnClosed();
  void RaiseReward(std::weak_ptr<Advert> advert);

  Options options_;
  Clock clock_;
  AdOverlay overlay_;
  AudioMixer* mixer_ = nullptr;
  std::deque<Pending> pending_;
  std::vector<std::string> history_;
  std::weak_ptr<Advert> showing_;
  AdvertKind showingKind_ = AdvertKind::Interstitial;
  std::string showingUnit_;
  long pumps_ = 0;
  int cardsDealt_ = 0;
};

}  // namespace gelbound
