#include "services/gameservices/achivmentsControll.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

constexpr int kFirstBlood = 1;
constexpr int kEarned = 1;
constexpr int kReported = 2;
constexpr double kFullyAchieved = 100.0;

}  // namespace

void achivmentsControll::Awake() { achievementIds_ = GPGSIds::FromSettings(GetEngine().GetSettings()).Achievements(); }

GameServices* achivmentsControll::Services() const { return GetEngine().FindService<GameServices>(); }

// Signed out, a report could only fail and mark the achievement reported
// without it ever reaching the services; it waits for a sign-in instead.
void achivmentsControll::FixedUpdate() {
  const GameServices* services = Services();
  if (!services || !services->IsSignedIn()) return;
  for (int id = 0; id < pref::kAchievementCount; ++id) {
    const PrefKey<int> key = pref::ach(id);
    if (key.Exists(Prefs()) && key.Get(Prefs()) == kEarned) GetAchiv(id);
  }
}

void achivmentsControll::GetAchiv(int id) {
  GameServices* services = Services();
  if (!services) return;
  // The store outlives the scene, so the answer is kept even after a scene change.
  PreferenceStore& prefs = Prefs();
  services->ReportProgress(intToStrAch(id), kFullyAchieved,
                           [&prefs, key = pref::ach(id)](bool) { key.Set(prefs, kReported); });
}

std::string achivmentsControll::intToStrAch(int id) const {
  const bool known = id >= 0 && id < GPGSIds::kAchievementCount;
  return achievementIds_[known ? id : kFirstBlood];
}

void achivmentsControll::ShowAchievements() {
  if (GameServices* services = Services()) services->ShowAchievementsUI();
}

void achivmentsControll::ShowLeaderBoard() {
  if (GameServices* services = Services()) services->ShowLeaderboardUI();
}

void achivmentsControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<achivmentsControll>("achivmentsControll")
      .Op("GetAchiv", &achivmentsControll::GetAchiv)
      .Op("ShowAchievements", &achivmentsControll::ShowAchievements)
      .Op("ShowLeaderBoard", &achivmentsControll::ShowLeaderBoard)
      .Op("ExitFromGPS", &achivmentsControll::ExitFromGPS);
}

}  // namespace gelbound
