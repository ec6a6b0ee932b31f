/*
 * Plays the advertising platform on this machine with a queue of delayed answers. Load and
 * Initialize put their answers in the queue, and Pump delivers those that are due, then moves the
 * overlay's time on. Show takes a loaded advert to the overlay and ducks the music; when the
 * overlay closes, OnClosed undoes that and queues the reward if it was earned. Queued answers hold
 * adverts only weakly, so one the game has dropped gets no answer.
 */
#include "platform/sdk/adverts/LocalAdverts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LineEscape.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"

namespace gelbound {

namespace {

// The house adverts, dealt in turn so that the player sees them all.
const HouseAdvert kHouseAdverts[] = {
    {"class/0", N_("The Mage"), N_("Fire, ice and lightning answer your call.")},
    {"class/1", N_("The Archer"), N_("Strike the slimes before they come near.")},
    {"class/2", N_("The Swordsman"), N_("Stand your ground at the heart of the horde.")},
    {"floor/dungeon", N_("The Dungeon"), N_("Altars, treasure and your next piece of gear.")},
    {"boss/0", N_("The King Slime"), N_("Survive the waves and face the king.")},
};

const char* KindName(AdvertKind kind) { return kind == AdvertKind::Rewarded ? "rewarded" : "interstitial"; }

// Shared part of both advert kinds: a thin handle that passes calls on to the platform. The state
// sits in a separate Advert owned through advert_, so that queued answers can watch it and notice
// when the handle is gone.
template <class Interface>
class LocalAd : public Interface {
 public:
  LocalAd(LocalAdverts& platform, AdvertKind kind, const std::string& unitId)
      : platform_(platform), advert_(std::make_shared<LocalAdverts::Advert>()) {
    advert_->kind = kind;
    advert_->unitId = unitId;
  }
  void LoadAd(const AdRequest& /*request*/) override { platform_.Load(advert_); }
  bool IsLoaded() const override { return advert_->loaded; }
  void Show() override { platform_.Show(advert_); }

 protected:
  // A plain reference, so the platform must still exist whenever LoadAd or Show is called.
  LocalAdverts& platform_;
  std::shared_ptr<LocalAdverts::Advert> advert_;
};

class LocalInterstitialAd : public LocalAd<InterstitialAd> {
 public:
  using LocalAd::LocalAd;
};

class LocalRewardedAd : public LocalAd<RewardedAd> {
 public:
  LocalRewardedAd(LocalAdverts& platform, const std::string& unitId) : LocalAd(platform, AdvertKind::Rewarded, unitId) {
    // Needed by RaiseReward, which passes the sender to the handlers. Interstitials leave it null,
    // and the overlay never marks a reward as earned for them.
    advert_->sender = this;
  }
  void AddUserEarnedRewardHandler(RewardHandler handler) override {
    advert_->rewardHandlers.push_back(std::move(handler));
  }
};

std::optional<LocalAdverts::Fill> FillFromText(const std::string& text) {
  if (text == "fill") return LocalAdverts::Fill::Fill;
  if (text == "nofill") return LocalAdverts::Fill::NoFill;
  if (text == "offline") return LocalAdverts::Fill::Offline;
  return std::nullopt;
}

}  // namespace

LocalAdverts::LocalAdverts(Options options, Clock clock)
    : options_(std::move(options)), clock_(clock ? std::move(clock) : Clock([] { return Time::unscaledTime; })) {
  // The overlay is a member, so this handler and the pointer it holds last exactly as long as the
  // platform.
  overlay_.SetClosedHandler([this] { OnClosed(); });
}

LocalAdverts::~LocalAdverts() = default;

LocalAdverts::Options LocalAdverts::OptionsFromSettings(const Settings& settings) {
  Options o;
  const std::string fill = settings.GetString("ads.fill", "fill");
  if (const auto parsed = FillFromText(fill)) {
    o.fill = *parsed;
  } else {
    // An unknown word keeps the default, which is to fill.
    Debug::LogWarning("setting ads.fill must be fill, nofill or offline, not " + fill);
  }
  // Read after ads.fill so that it wins: with ads.fill set to nofill and offline set to true,
  // loads fail as offline.
  if (settings.GetBool("offline", false)) o.fill = Fill::Offline;
  o.failLoads = std::max(0, settings.GetInt("fail.adload", 0));
  const double latency = settings.GetDouble("latency", 0.0);
  // An infinite latency would keep every answer in the queue for good, and NaN would break the
  // comparison with the clock, so both become 0.
  o.latencySeconds = std::isfinite(latency) ? std::max(0.0, latency) : 0.0;
  o.autoClose = settings.GetBool("ads.autoClose", false);
  return o;
}

std::unique_ptr<LocalAdverts> LocalAdverts::FromSettings(const Settings& settings) {
  return std::make_unique<LocalAdverts>(OptionsFromSettings(settings));
}

void LocalAdverts::AttachTo(Engine& engine) {
  engine.ProvideService<Adverts>(this);
  DuckIn(engine.Audio().Mixer());
  engine.AddFrameStartHook([this] { Pump(); });
}

void LocalAdverts::DuckIn(AudioMixer& mixer) {
  mixer_ = &mixer;
  // Starts at the level that fits the overlay now, so a mixer attached while an advert is on
  // screen is ducked at once.
  mixer_->Expose(kDuckParameter, kMusicGroup, overlay_.IsOpen() ? kDuckDecibels : 0.0f);
}

void LocalAdverts::Enqueue(double delay, std::function<void()> deliver) {
  // With a latency of 2 seconds, a load asked for at 10.0 is due at 12.5, as kLoadSeconds adds
  // 0.5. The pump count is stored so that Pump can tell answers queued during its own run.
  pending_.push_back({pumps_, clock_() + options_.latencySeconds + delay, std::move(deliver)});
}

void LocalAdverts::Pump() {
  ++pumps_;
  const double now = clock_();
  // Answers wait for their time, and what a callback asks for waits for a
  // later frame. Loads of different lengths may come due out of order.
  for (auto it = pending_.begin(); it != pending_.end();) {
    // In pump 8, an answer queued after pump 7 carries 7 and may go out, while one queued by a
    // callback of pump 8 carries 8 and waits for pump 9 even if it is due. This also ends the loop
    // when callbacks keep queuing more.
    if (it->madeInPump >= pumps_ || it->due > now) {
      ++it;
      continue;
    }
    // Taken out of the queue before the call, because the callback may reach Enqueue, and
    // push_back on a deque invalidates its iterators.
    std::function<void()> deliver = std::move(it->deliver);
    it = pending_.erase(it);
    deliver();
    // A callback may have queued more; the walk starts over on the rest.
    it = pending_.begin();
  }
  overlay_.Advance(now);
  // An automatic close comes after the deliveries, so its reward is queued in this pump and goes
  // out in a later one.
  if (options_.autoClose && overlay_.ClosesAtOnce()) overlay_.Close();
}

void LocalAdverts::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  Enqueue(0.0, [this, onComplete = std::move(onComplete)] {
    history_.push_back("initialized");
    if (onComplete) onComplete(InitializationStatus{true});
  });
}

std::shared_ptr<InterstitialAd> LocalAdverts::CreateInterstitialAd(const std::string& unitId) {
  return std::make_shared<LocalInterstitialAd>(*this, AdvertKind::Interstitial, unitId);
}

std::shared_ptr<RewardedAd> LocalAdverts::CreateRewardedAd(const std::string& unitId) {
  return std::make_shared<LocalRewardedAd>(*this, unitId);
}

const char* LocalAdverts::LoadRefusal() {
  switch (options_.fill) {
    case Fill::Offline: return "network error";
    case Fill::NoFill: return "no fill";
    case Fill::Fill: break;
  }
  // Reached only when the load would otherwise fill, so the other refusals do not use up the
  // count. With failLoads at 2, two such loads fail and the third fills.
  if (options_.failLoads > 0) {
    --options_.failLoads;
    return "internal error";
  }
  return nullptr;
}

void LocalAdverts::Load(const std::shared_ptr<Advert>& advert) {
  // A second request while one is running or an advert is ready is ignored, so an advert has at
  // most one load in the queue.
  if (advert->loading || advert->loaded) return;
  // Settled now and carried to the answer; the text is a string literal, so the pointer stays
  // valid until then. An empty unit id does not reach LoadRefusal and uses up no planned failure.
  const char* refusal = advert->unitId.empty() ? "invalid request: no advert unit" : LoadRefusal();
  advert->loading = true;
  Enqueue(kLoadSeconds, [this, refusal, weak = std::weak_ptr<Advert>(advert)] {
    const std::shared_ptr<Advert> loading = weak.lock();
    if (!loading) return;
    // Cleared on failure as well, so that the game can ask again.
    loading->loading = false;
    if (refusal) {
      Record("failed", loading->kind, loading->unitId, refusal);
      Debug::LogWarning(std::string("adverts: loading a ") + KindName(loading->kind) + " advert failed: " + refusal);
      return;
    }
    loading->loaded = true;
    // Only loads that fill move the counter. With five cards, the sixth such load finds the
    // counter at 5, and 5 % 5 gives the first card again.
    loading->card = kHouseAdverts[cardsDealt_++ % std::size(kHouseAdverts)];
    Record("loaded", loading->kind, loading->unitId);
  });
}

void LocalAdverts::Show(const std::shared_ptr<Advert>& advert) {
  if (!advert->loaded) return;
  if (overlay_.IsOpen()) {
    Debug::LogWarning("adverts: an advert is already on screen; this one stays loaded");
    return;
  }
  // Used up by showing, so the next Show does nothing until another load has filled.
  advert->loaded = false;
  showing_ = advert;
  // Kind and unit are copied because showing_ is weak: the game may drop the advert while it is on
  // screen, and OnClosed still has to record them.
  showingKind_ = advert->kind;
  showingUnit_ = advert->unitId;
  overlay_.Open(advert->kind, advert->card, clock_());
  Record("shown", advert->kind, advert->unitId);
  Duck(true);
}

void LocalAdverts::OnClosed() {
  Record("closed", showingKind_, showingUnit_);
  // Has to come before showing_ is reset, as the queued reward takes its own weak pointer from it.
  if (overlay_.RewardEarned()) RaiseReward(showing_);
  showing_.reset();
  Duck(false);
}

void LocalAdverts::RaiseReward(std::weak_ptr<Advert> advert) {
  // Even with no delay and no latency this waits for the next pump, and an advert dropped by then
  // pays nothing.
  Enqueue(0.0, [this, advert = std::move(advert)] {
    const std::shared_ptr<Advert> shown = advert.lock();
    if (!shown) return;
    Record("rewarded", shown->kind, shown->unitId);
    // A copy: a handler may subscribe another.
    const auto handlers = shown->rewardHandlers;
    for (const auto& handler : handlers) handler(*shown->sender, Reward{"Reward", 1.0});
  });
}

void LocalAdverts::Duck(bool ducked) {
  // Without a mixer from DuckIn adverts still run, and the music level is left alone.
  if (mixer_) mixer_->SetFloat(kDuckParameter, ducked ? kDuckDecibels : 0.0f);
}

void LocalAdverts::Record(const char* what, AdvertKind kind, const std::string& unitId, const std::string& detail) {
  std::string line = std::string(what) + '\t' + KindName(kind) + '\t' + EscapeLine(unitId);
  // The detail is added as it stands, so it must hold no tab or line break if the history is to
  // keep one event per line.
  if (!detail.empty()) line += '\t' + detail;
  history_.push_back(std::move(line));
}

}  // namespace gelbound
