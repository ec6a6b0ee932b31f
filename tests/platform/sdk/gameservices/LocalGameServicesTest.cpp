/*
 * Tests a game-services object that answers its requests through callbacks and keeps saves,
 * achievement progress and scores in a folder. A request is queued by the call and answered by a
 * later Pump or by the fixture's Deliver, so a test has to deliver before it looks at a result.
 * Services made within one test share the fixture's cloudDir, and a second one therefore acts as
 * another device or as a restart. Latency is measured on the fixture's clock, now, which a test
 * moves by hand. The last tests add a catalogue and read reports back through the overlay's rows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Settings.h"
#include "platform/sdk/gameservices/GameServicesOverlay.h"
#include "support/CloudFixture.h"

namespace gelbound {
namespace {

using namespace std::chrono_literals;
using testing::CloudFixture;

class LocalGameServicesTest : public CloudFixture {};

// A Pump answers the requests that were waiting when it began. The open is queued from inside the
// sign-in callback, so it has to wait for the second Pump.
TEST_F(LocalGameServicesTest, CallbacksArriveInALaterPumpInOrderAndNeverNested) {
  auto services = Make();
  std::vector<std::string> log;
  bool inCallback = false;
  services->SignInAutomatically([&](SignInStatus s) {
    EXPECT_FALSE(inCallback);
    inCallback = true;
    log.push_back("signin " + std::string(ToString(s)));
    // Asked for inside a callback: answered in a later frame, not this one.
    services->OpenWithAutomaticConflictResolution("PlayerData", [&](RequestStatus r, const SavedGameMetadata&) {
      log.push_back("open " + std::string(ToString(r)));
    });
    inCallback = false;
  });
  // Queued before anything is pumped, so it is second in line behind the automatic sign-in and
  // ahead of the open, which does not exist yet.
  services->SignInInteractively([&](bool ok) { log.push_back(ok ? "interactive yes" : "interactive no"); });
  EXPECT_TRUE(log.empty()) << "nothing is answered during the call";
  EXPECT_TRUE(services->HasPendingRequests());

  services->Pump();
  // This also proves the delay: an open answered inside the sign-in callback, or later in the same
  // pump, would add a third entry here.
  EXPECT_EQ(log, (std::vector<std::string>{"signin success", "interactive yes"}));
  EXPECT_TRUE(services->HasPendingRequests());
  services->Pump();
  // The open succeeds although it was sent from within the sign-in callback, so a game may start
  // on its saves right there.
  EXPECT_EQ(log.back(), "open success");
  EXPECT_FALSE(services->HasPendingRequests());
}

// The answer is due at send time plus latency. The test relies on the clock starting at 0, which
// puts the due time at 0.5.
TEST_F(LocalGameServicesTest, LatencyHoldsCallbacksUntilTheirTimeOnTheClock) {
  auto options = Defaults();
  options.latencySeconds = 0.5;
  auto services = Make(options);
  int arrived = 0;
  services->SignInAutomatically([&](SignInStatus) { ++arrived; });
  // One hundredth short of the due time: the pump has to leave the request in the queue.
  now = 0.49;
  services->Pump();
  EXPECT_EQ(arrived, 0);
  EXPECT_FALSE(services->IsSignedIn()) << "the sign-in takes effect when its answer comes";
  // The limit is inclusive, so a request is answered when the clock equals its due time.
  now = 0.5;
  services->Pump();
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(services->IsSignedIn());
}

TEST_F(LocalGameServicesTest, OfflineFailsSignInsAndEveryRequest) {
  auto options = Defaults();
  options.offline = true;
  auto offline = Make(options);
  EXPECT_EQ(SignIn(*offline), SignInStatus::NetworkError);
  // Starts as true so that only a callback that ran and reported failure can make it false.
  bool interactive = true;
  offline->SignInInteractively([&](bool ok) { interactive = ok; });
  Deliver(*offline);
  EXPECT_FALSE(interactive);
  EXPECT_FALSE(offline->IsSignedIn());
  // With no network a request times out before anyone asks who sent it.
  EXPECT_EQ(Open(*offline, "PlayerData"), RequestStatus::TimeOut);
  // Offline, no open succeeds and hands out metadata, so the fixture builds one. Read and commit
  // then fail because of the network and not because of closed metadata.
  const SavedGameMetadata opened = OpenedMetadata("PlayerData");
  EXPECT_EQ(Read(*offline, opened), RequestStatus::TimeOut);
  EXPECT_EQ(Commit(*offline, opened, 1s, "x"), RequestStatus::TimeOut);
  // Not even the folder for saves is created, so the timed-out commit wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cloudDir) / "saves"));
}

TEST_F(LocalGameServicesTest, TheNextNCallsOfAKindFailThenTheyWork) {
  // One row ties a fault counter in the options to a call that runs into it, so one loop can test
  // the three kinds.
  struct Case {
    const char* what;
    // A pointer to member names the counter without an object; the loop applies it to each round's
    // own options.
    int LocalGameServices::Options::*fault;
    std::function<bool(CloudFixture&, LocalGameServices&)> call;  // true: the call succeeded
  };
  const auto open = [](CloudFixture& f, LocalGameServices& s) {
    return f.Open(s, "PlayerData") == RequestStatus::Success;
  };
  const auto read = [](CloudFixture& f, LocalGameServices& s) { return f.OpenAndRead(s).front() != '<'; };
  // Opens anew on every try. Only failCommits is set in this row, so the open works and a false
  // result comes from the commit.
  const auto commit = [](CloudFixture& f, LocalGameServices& s) {
    SavedGameMetadata m;
    return f.Open(s, "PlayerData", &m) == RequestStatus::Success && f.Commit(s, m, 1s, "x") == RequestStatus::Success;
  };
  const Case cases[] = {
      {"open", &LocalGameServices::Options::failOpens, open},
      {"read", &LocalGameServices::Options::failReads, read},
      {"commit", &LocalGameServices::Options::failCommits, commit},
  };
  for (const Case& c : cases) {
    // Options and services are new for each row, so a counter left over from one kind cannot
    // disturb the next.
    auto options = Defaults();
    // With a count of 2, tries 1 and 2 fail and use the count up, and try 3 works.
    options.*(c.fault) = 2;
    auto services = Make(options);
    ASSERT_EQ(SignIn(*services), SignInStatus::Success) << c.what;
    EXPECT_FALSE(c.call(*this, *services)) << c.what << " 1";
    EXPECT_FALSE(c.call(*this, *services)) << c.what << " 2";
    EXPECT_TRUE(c.call(*this, *services)) << c.what << " 3";
  }

  // Sign-ins get their own block because the loop above needs a working one. The automatic try
  // uses the first failure, the interactive one the second, and the third try succeeds.
  auto options = Defaults();
  options.failSignIns = 2;
  auto services = Make(options);
  EXPECT_EQ(SignIn(*services), SignInStatus::InternalError);
  bool interactive = true;
  services->SignInInteractively([&](bool ok) { interactive = ok; });
  Deliver(*services);
  EXPECT_FALSE(interactive) << "interactive sign-ins count among the sign-ins";
  EXPECT_EQ(SignIn(*services), SignInStatus::Success);
}

// Both services work on one cloud folder, so the healthy one shows what the failing one's commit
// really did to the stored save.
TEST_F(LocalGameServicesTest, AFailedCommitLeavesTheCloudAsItWas) {
  auto healthy = MakeSignedIn();
  SavedGameMetadata m;
  ASSERT_EQ(Open(*healthy, "PlayerData", &m), RequestStatus::Success);
  ASSERT_EQ(Commit(*healthy, m, 10s, "saved"), RequestStatus::Success);

  auto options = Defaults();
  options.failCommits = 1;
  auto failing = Make(options);
  ASSERT_EQ(SignIn(*failing), SignInStatus::Success);
  ASSERT_EQ(Open(*failing, "PlayerData", &m), RequestStatus::Success);
  EXPECT_EQ(Commit(*failing, m, 20s, "lost"), RequestStatus::InternalError);
  EXPECT_EQ(OpenAndRead(*healthy), "saved");
  // A failed commit does not use up the opened metadata, so a caller can retry without opening
  // again. The single failure is spent by now, and this try goes through.
  EXPECT_EQ(Commit(*failing, m, 20s, "retried"), RequestStatus::Success) << "the same open metadata, again";
  EXPECT_EQ(OpenAndRead(*healthy), "retried");
}

TEST_F(LocalGameServicesTest, RequestsNeedActivationSavedGamesAndASignedInPlayer) {
  // Built directly because Make returns services that are already activated and have saved games
  // enabled, the two steps whose absence is tested here.
  auto raw = std::make_unique<LocalGameServices>(Defaults(), [this] { return now; });
  EXPECT_EQ(SignIn(*raw), SignInStatus::DeveloperError) << "not activated";
  raw->Activate();
  ASSERT_EQ(SignIn(*raw), SignInStatus::Success);
  // The player is signed in at this point, so the refusal can only come from saved games not being
  // enabled.
  EXPECT_EQ(Open(*raw, "PlayerData"), RequestStatus::InternalError) << "saved games not enabled";

  auto services = Make();
  EXPECT_EQ(Open(*services, "PlayerData"), RequestStatus::AuthenticationError);
  ASSERT_EQ(SignIn(*services), SignInStatus::Success);
  EXPECT_EQ(services->UserName(), "Player");
  services->SignOut();
  EXPECT_FALSE(services->IsSignedIn());
  EXPECT_EQ(services->UserName(), "");
  // Signing out brings back the state before the first sign-in: the user name is empty and new
  // requests are refused.
  EXPECT_EQ(Open(*services, "PlayerData"), RequestStatus::AuthenticationError);
}

// Sign-out stops new requests but does not cancel one already in the queue. A game can therefore
// send its last request and sign out without waiting.
TEST_F(LocalGameServicesTest, ARequestSentBeforeSignOutStillCompletes) {
  auto services = MakeSignedIn();
  // Starts as an error so that Success has to come from the callback.
  RequestStatus status = RequestStatus::InternalError;
  services->OpenWithAutomaticConflictResolution("PlayerData",
                                                [&](RequestStatus s, const SavedGameMetadata&) { status = s; });
  services->SignOut();
  Deliver(*services);
  EXPECT_EQ(status, RequestStatus::Success);
}

TEST_F(LocalGameServicesTest, SavedGameNamesThatCouldEscapeTheCloudAreBadInput) {
  auto services = MakeSignedIn();
  // One character over the limit: 101 is refused here, while the name of 100 further down is
  // accepted.
  const std::string tooLong(101, 'a');
  const char* bad[] = {"",       ".",    "..",     "../PlayerData", "a/b", "/tmp/x", "Player Data",
                       "Данные", "a\\b", "x.save", tooLong.c_str()};
  for (const char* name : bad) {
    EXPECT_EQ(Open(*services, name), RequestStatus::BadInput) << '"' << name << '"';
    // Metadata can be filled in by hand with a name that no open has checked, so commit and read
    // have to check the name themselves.
    EXPECT_EQ(Commit(*services, OpenedMetadata(name), 1s, "x"), RequestStatus::BadInput) << '"' << name << '"';
    EXPECT_EQ(Read(*services, OpenedMetadata(name)), RequestStatus::BadInput) << '"' << name << '"';
  }
  const std::filesystem::path outside = std::filesystem::path(cloudDir).parent_path();
  EXPECT_FALSE(std::filesystem::exists(outside / "PlayerData"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cloudDir) / "a"));
  // The accepted names show what is allowed: ASCII letters, digits, underscore and hyphen, up to
  // 100 characters.
  const std::string longest(100, 'z');
  for (const std::string& good : {std::string("PlayerData"), std::string("slot_2"), std::string("A-b-9"), longest}) {
    EXPECT_EQ(Open(*services, good), RequestStatus::Success) << good;
  }
}

TEST_F(LocalGameServicesTest, ANeverWrittenSaveOpensEmptyAndACommitRoundTripsAndSurvivesAReopen) {
  {
    auto services = MakeSignedIn();
    SavedGameMetadata m;
    // Opening a save that was never written is a success, not an error. Version 0, no played time
    // and empty data mark it as new.
    ASSERT_EQ(Open(*services, "PlayerData", &m), RequestStatus::Success);
    EXPECT_TRUE(m.isOpen);
    EXPECT_EQ(m.version, 0u);
    EXPECT_EQ(m.totalTimePlayed, 0ms);
    // Filled beforehand so that the empty result must come from the read and not from the
    // variable's default.
    std::string text = "unchanged";
    ASSERT_EQ(Read(*services, m, &text), RequestStatus::Success);
    EXPECT_EQ(text, "");

    SavedGameMetadata committed;
    // Percent signs, Cyrillic letters, a newline and a tab have to come back exactly, so the data
    // must be stored as plain bytes without trimming or conversion.
    const std::string profile = "0%0%120%Ник\nline\t2";
    // 90061001 ms is one day, one hour, one minute, one second and one millisecond, so rounding to
    // seconds or losing a larger unit would show.
    ASSERT_EQ(Commit(*services, m, 90061001ms, profile, "Saved game at 1/2/2026", &committed), RequestStatus::Success);
    EXPECT_FALSE(committed.isOpen) << "writing again needs another open";
    EXPECT_EQ(committed.totalTimePlayed, 90061001ms);
    // A successful commit returns closed metadata. Using it for another write is refused, which
    // makes the game open the save again and so see the current version first.
    EXPECT_EQ(Commit(*services, committed, 1s, "again"), RequestStatus::BadInput);
  }
  // The first services object is gone after the block, so what this one reads can only come from
  // the folder.
  auto reopened = MakeSignedIn();
  SavedGameMetadata m;
  EXPECT_EQ(OpenAndRead(*reopened, &m), "0%0%120%Ник\nline\t2");
  EXPECT_EQ(m.totalTimePlayed, 90061001ms);
  EXPECT_EQ(m.description, "Saved game at 1/2/2026");
}

TEST_F(LocalGameServicesTest, CommitsRefuseClosedMetadataOversizedDataAndNegativePlayedTime) {
  auto services = MakeSignedIn();
  SavedGameMetadata m;
  ASSERT_EQ(Open(*services, "PlayerData", &m), RequestStatus::Success);
  SavedGameMetadata closed = OpenedMetadata("PlayerData");
  // Same name as the valid save, so the open flag is the only reason for the two refusals that
  // follow.
  closed.isOpen = false;
  EXPECT_EQ(Commit(*services, closed, 1s, "x"), RequestStatus::BadInput);
  EXPECT_EQ(Read(*services, closed), RequestStatus::BadInput);
  EXPECT_EQ(Commit(*services, m, -1ms, "x"), RequestStatus::BadInput);
  // The limit is 3 MiB, and this is one byte more: 3145729.
  EXPECT_EQ(Commit(*services, m, 1s, std::string(3 * 1024 * 1024 + 1, 'x')), RequestStatus::BadInput);
  // Still empty, so none of the refused commits stored anything.
  EXPECT_EQ(OpenAndRead(*services), "");
}

TEST_F(LocalGameServicesTest, AnUpdateWithoutPlayedTimeOrDescriptionKeepsThem) {
  auto services = MakeSignedIn();
  SavedGameMetadata m;
  ASSERT_EQ(Open(*services, "PlayerData", &m), RequestStatus::Success);
  ASSERT_EQ(Commit(*services, m, 42s, "a", "first"), RequestStatus::Success);
  ASSERT_EQ(Open(*services, "PlayerData", &m), RequestStatus::Success);
  RequestStatus status = RequestStatus::InternalError;
  // The empty update sets neither played time nor description, so both are taken from the version
  // being replaced, 42 s and "first", while the data changes from "a" to "b".
  services->CommitUpdate(m, {}, SavedGameBytes{'b'}, [&](RequestStatus s, const SavedGameMetadata&) { status = s; });
  Deliver(*services);
  ASSERT_EQ(status, RequestStatus::Success);
  EXPECT_EQ(OpenAndRead(*services, &m), "b");
  EXPECT_EQ(m.totalTimePlayed, 42s);
  EXPECT_EQ(m.description, "first");
}

// What a crash left half-written in the cloud folder goes when the services
// start; what another device may be writing right now stays.
TEST_F(LocalGameServicesTest, LeftoverTemporaryFilesAreSweptAtStart) {
  const std::filesystem::path saves = std::filesystem::path(cloudDir) / "saves" / "PlayerData";
  std::filesystem::create_directories(saves);
  // Both names follow the same temporary pattern, so the sweep has only the files' age to tell
  // them apart.
  const auto stale = saves / ".00000000000000000001.save.tmp-99-0";
  const auto fresh = saves / ".00000000000000000002.save.tmp-99-1";
  for (const auto& path : {stale, fresh}) std::ofstream(path) << "half";
  // Three hours back is old enough to be swept; the other file keeps the time of its creation a
  // moment ago.
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(3));
  auto services = Make();
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh));
}

TEST_F(LocalGameServicesTest, OptionsComeFromTheSettings) {
  Settings settings;
  settings.Set("dataDir", "/data/dev1");
  auto o = LocalGameServices::OptionsFromSettings(settings);
  // With no cloudDir set, the cloud folder is placed inside the data folder.
  EXPECT_EQ(o.cloudDir, "/data/dev1/cloud");
  EXPECT_FALSE(o.offline);
  EXPECT_EQ(o.failSignIns + o.failOpens + o.failReads + o.failCommits, 0);
  EXPECT_EQ(o.latencySeconds, 0.0);

  settings.Set("cloudDir", "/shared/cloud");
  settings.Set("offline", "true");
  settings.Set("fail.signin", "3");
  settings.Set("fail.open", "1");
  settings.Set("fail.read", "2");
  settings.Set("fail.commit", "4");
  settings.Set("latency", "0.25");
  settings.Set("gpgs.playerName", "Tester");
  o = LocalGameServices::OptionsFromSettings(settings);
  EXPECT_EQ(o.cloudDir, "/shared/cloud");
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.failSignIns, 3);
  EXPECT_EQ(o.failOpens, 1);
  EXPECT_EQ(o.failReads, 2);
  EXPECT_EQ(o.failCommits, 4);
  EXPECT_EQ(o.latencySeconds, 0.25);
  EXPECT_EQ(o.playerName, "Tester");

  // Negative values are raised to 0, which means no delay and no failures, as if the setting were
  // absent.
  settings.Set("latency", "-3");
  settings.Set("fail.open", "-2");
  o = LocalGameServices::OptionsFromSettings(settings);
  EXPECT_EQ(o.latencySeconds, 0.0);
  EXPECT_EQ(o.failOpens, 0);

  // Both texts parse as a double, so they need a check of their own. A delay of 1e308 seconds
  // would in practice hold callbacks for good, so it counts as none.
  for (const char* latency : {"nan", "1e308"}) {
    settings.Set("latency", latency);
    EXPECT_EQ(LocalGameServices::OptionsFromSettings(settings).latencySeconds, 0.0) << latency;
  }
  // An empty folder would be the current directory; a relative one is in the data folder.
  settings.Set("cloudDir", "");
  EXPECT_EQ(LocalGameServices::OptionsFromSettings(settings).cloudDir, "/data/dev1/cloud");
  settings.Set("cloudDir", "shared");
  EXPECT_EQ(LocalGameServices::OptionsFromSettings(settings).cloudDir, "/data/dev1/shared");
}

// Achievements and leaderboards.

class ReportsTest : public CloudFixture {
 protected:
  // Reports are accepted only for ids in the catalogue, so it has to be set before the first
  // report. The screens list their rows in this order.
  std::unique_ptr<LocalGameServices> MakeWithCatalog(LocalGameServices::Options options) {
    auto services = Make(std::move(options));
    services->SetCatalog({{{"ach_a", "Alpha"}, {"ach_b", "Beta"}}, {{"board_x", "Board X"}, {"board_y", "Board Y"}}});
    return services;
  }
  std::unique_ptr<LocalGameServices> MakeWithCatalog() { return MakeWithCatalog(Defaults()); }
  // Sends one report, delivers it and returns its answer. The count makes sure that the callback
  // runs exactly once, for a refused report as well as for an accepted one.
  bool Progress(LocalGameServices& s, const std::string& id, double percent) {
    int calls = 0;
    bool ok = false;
    s.ReportProgress(id, percent, [&](bool r) {
      ++calls;
      ok = r;
    });
    Deliver(s);
    EXPECT_EQ(calls, 1);
    return ok;
  }
  bool Score(LocalGameServices& s, long long score, const std::string& id) {
    int calls = 0;
    bool ok = false;
    s.ReportScore(score, id, [&](bool r) {
      ++calls;
      ok = r;
    });
    Deliver(s);
    EXPECT_EQ(calls, 1);
    return ok;
  }
  // Turns each row into "name=value", with a star for a highlighted row, so a whole screen can be
  // compared in one step.
  std::vector<std::string> RowsOf(const GameServicesOverlay& overlay) {
    std::vector<std::string> rows;
    for (const auto& r : overlay.Rows()) rows.push_back(r.name + "=" + r.value + (r.highlighted ? "*" : ""));
    return rows;
  }
};

TEST_F(ReportsTest, ReportsFailWithoutASignedInOnlinePlayerOrForUnknownIds) {
  auto services = MakeWithCatalog();
  EXPECT_FALSE(Progress(*services, "ach_a", 100)) << "signed out";
  EXPECT_FALSE(Score(*services, 5, "board_x")) << "signed out";
  ASSERT_EQ(SignIn(*services), SignInStatus::Success);
  EXPECT_FALSE(Progress(*services, "ach_unknown", 100));
  EXPECT_FALSE(Progress(*services, "../ach_a", 100));
  // NaN compares false with everything, so a plain check against 0 and 100 could let it pass.
  EXPECT_FALSE(Progress(*services, "ach_a", std::nan("")));
  EXPECT_FALSE(Score(*services, 5, "board_z"));

  auto options = Defaults();
  options.offline = true;
  auto offline = MakeWithCatalog(options);
  EXPECT_FALSE(Progress(*offline, "ach_a", 100));

  // An empty callback is allowed: the report still happens.
  services->ReportScore(7, "board_x", {});
  Deliver(*services);
  services->ShowLeaderboardUI();
  // The 7 arrived although no callback was given, and a board without a score still gets a row.
  EXPECT_EQ(RowsOf(services->Overlay()), (std::vector<std::string>{"Board X=7*", "Board Y=No score yet"}));
}

TEST_F(ReportsTest, ProgressNeverGoesBackAndBoardsKeepTheBestScoreAcrossDevices) {
  auto first = MakeWithCatalog();
  ASSERT_EQ(SignIn(*first), SignInStatus::Success);
  EXPECT_TRUE(Progress(*first, "ach_a", 40));
  EXPECT_TRUE(Progress(*first, "ach_a", 100));
  // A lower value is accepted and answered with success, but the stored 100 stays. The score of
  // 800 after 1200 is treated the same way.
  EXPECT_TRUE(Progress(*first, "ach_a", 50));
  EXPECT_TRUE(Progress(*first, "ach_b", 250)) << "over 100 counts as 100";
  EXPECT_TRUE(Score(*first, 1200, "board_x"));
  EXPECT_TRUE(Score(*first, 800, "board_x"));
  EXPECT_TRUE(Score(*first, 3, "board_y"));

  auto second = MakeWithCatalog();
  ASSERT_EQ(SignIn(*second), SignInStatus::Success);
  EXPECT_TRUE(Score(*second, 1500, "board_x"));
  second->ShowAchievementsUI();
  EXPECT_EQ(second->Overlay().Screen(), GameServicesScreen::Achievements);
  // This device reported no achievements itself. Both rows are earned through the first device's
  // reports, 250 having been cut to 100.
  EXPECT_EQ(RowsOf(second->Overlay()), (std::vector<std::string>{"Alpha=Earned*", "Beta=Earned*"}));
  // The first device reported 1200 at most, yet its screen shows 1500, so opening a screen takes
  // in what other devices have written.
  first->ShowLeaderboardUI();
  EXPECT_EQ(RowsOf(first->Overlay()), (std::vector<std::string>{"Board X=1500*", "Board Y=3*"}));
}

TEST_F(ReportsTest, TheScreensListTheWholeCatalogueOnlyWhileSignedInAndClose) {
  auto services = MakeWithCatalog();
  services->ShowAchievementsUI();
  EXPECT_FALSE(services->Overlay().IsOpen()) << "signed out: no screen";
  ASSERT_EQ(SignIn(*services), SignInStatus::Success);
  ASSERT_TRUE(Progress(*services, "ach_b", 30));
  services->ShowAchievementsUI();
  EXPECT_EQ(services->Overlay().Title(), "Achievements");
  // Unfinished progress is shown as a percentage, and an achievement without any progress is
  // listed too.
  EXPECT_EQ(RowsOf(services->Overlay()), (std::vector<std::string>{"Alpha=Not earned", "Beta=30%"}));
  const unsigned revision = services->Overlay().Revision();
  services->Overlay().Close();
  EXPECT_FALSE(services->Overlay().IsOpen());
  // Closing changes the revision, so whoever draws the overlay can notice the change by comparing
  // numbers.
  EXPECT_NE(services->Overlay().Revision(), revision);
  services->ShowLeaderboardUI();
  services->SignOut();
  EXPECT_FALSE(services->Overlay().IsOpen()) << "signing out closes the services' screen";
}

}  // namespace
}  // namespace gelbound
