/*
 * Takes one run of the game from its command-line options to its exit status. Run calls Setup,
 * which locks the data folder, opens preferences, settings, engine and services in an order where
 * later steps lean on earlier ones, then hands over to a headless loop, a window loop or a replay.
 * Both game loops call BeforeFrame ahead of a frame, and that is where input, script, bot and
 * requests to watch a kept run enter. While watch_ is set, a replay is being shown and the game
 * stands still. Finish then closes the recorder, events and engine before AfterRun prints reports
 * and commits the preferences, so the store outlives everything that writes to it.
 */
#include "app/GameApp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/DesktopWindow.h"
#include "app/KeptRuns.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayWatch.h"
#include "app/UiQuery.h"
#include "app/Version.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "platform/audio/SynthClips.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FloatText.h"
#include "platform/core/LineEscape.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/sdk/gameservices/CloudPrint.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/store/LocalStore.h"
#include "platform/sdk/store/StoreLedger.h"
#include "platform/ui/Camera.h"
#include "profile/GameLanguage.h"
#include "profile/LocalBackups.h"
#include "profile/PrefKeys.h"
#include "render/Screenshot.h"
#include "render/SdlAudioOutput.h"
#include "render/UiInput.h"
#include "render/WorldRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/menu/RunsControll.h"
#include "services/store/PurchaseBook.h"

namespace gelbound {

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

// Scales a size to a minute of play: 3000 bytes over 90 s give 2000. A run of no length gives 0
// instead of dividing by zero.
long BytesAMinute(std::size_t bytes, double seconds) {
  return seconds > 0.0 ? std::lround(static_cast<double>(bytes) * 60.0 / seconds) : 0;
}
// Used only when neither a length nor a script sets how long a headless run lasts.
constexpr double kDefaultHeadlessSeconds = 5.0;
// After the quit event the game runs on this long at most, so that the
// quit's cloud save can be answered before the process ends.
constexpr double kQuitGraceSeconds = 5.0;

// Sets the value without committing it; Setup commits once after the last assignment.
void ApplyPref(PreferenceStore& prefs, const PrefAssignment& a) {
  switch (a.type) {
    case PrefType::Int: prefs.SetInt(a.key, a.intValue); break;
    case PrefType::Float: prefs.SetFloat(a.key, a.floatValue); break;
    case PrefType::String: prefs.SetString(a.key, a.stringValue); break;
  }
}

const char* TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  // Reached only by a value outside the enum; a new PrefType needs its own case above.
  return "?";
}

// "20261224-063000" in local time: a file name that sorts by date.
std::string FileStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

// An unset or unusable value gives nullopt. Only the unusable one is warned about, and neither
// stops the start.
std::optional<char> DecimalSeparatorSetting(const Settings& settings) {
  const std::string value = settings.GetString("decimalSeparator", "");
  if (value.size() == 1 && (value[0] == '.' || value[0] == ',')) return value[0];
  if (!value.empty()) Debug::LogWarning("setting decimalSeparator must be \".\" or \",\", not " + value);
  return std::nullopt;
}

}  // namespace

// Strings are escaped because PrintStoredPrefs writes one entry a line with tabs between the
// fields, and a raw line break in a value would split its entry.
std::string PrintablePrefValue(const PrefEntry& entry) {
  switch (entry.type) {
    case PrefType::Int: return std::to_string(entry.intValue);
    case PrefType::Float: return FloatText::WriteShortest(entry.floatValue);
    case PrefType::String: return EscapeLine(entry.stringValue);
  }
  return "";
}

// One line a purchase: token, product, state and UTC time, with the reason as a fifth field only
// when there is one. The ledger and the preferences are both needed, since the ledger knows what
// was bought and the preferences know what was handed out.
void PrintPurchases(const std::vector<Purchase>& ledger, const PreferenceStore& prefs, std::ostream& out) {
  for (const Purchase& p : ledger) {
    // "granted" replaces the ledger's state only for a purchase still in the Purchased state; in
    // another state the ledger's word is printed, even if the token was once granted.
    const bool granted = p.state == PurchaseState::Purchased && PurchaseBook::IsGranted(prefs, p.token);
    const std::time_t when = static_cast<std::time_t>(p.time);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    out << p.token << '\t' << p.productId << '\t' << (granted ? "granted" : PurchaseStateName(p.state)) << '\t' << time;
    if (!p.reason.empty()) out << '\t' << EscapeLine(p.reason);
    out << '\n';
  }
}

// Commits first, then lists what the store holds on disk, so a failed commit shows the older
// values and not the ones in memory. The return value rests on whether changes are still pending;
// false reaches Finish through AfterRun and turns a status of 0 into 1.
bool PrintStoredPrefs(SqlitePreferenceStore& prefs, std::ostream& out, std::ostream& err) {
  prefs.Commit();
  for (const PrefEntry& entry : prefs.StoredEntries()) {
    out << entry.key << '\t' << TypeName(entry.type) << '\t' << PrintablePrefValue(entry) << '\n';
  }
  out.flush();
  if (!prefs.HasPendingChanges()) return true;
  err << "gelbound: the last changes were not saved (" << prefs.CommitFailure()
      << "); the preferences above are what the disk holds\n";
  return false;
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // The engine commits the preferences as it goes; the store goes last.
  watch_.reset();
  // The recorder refers to the engine and reads prefs_ through its callback, and the runner refers
  // to ui_, so each goes before what it uses.
  recorder_.reset();
  runner_.reset();
  ui_.reset();
  engine_.reset();
  Debug::SetLogFile("");
  prefs_.reset();
  // Closing the descriptor drops the lock. It comes after the store is closed, so another process
  // cannot take the folder while this one still has the database open.
  if (dataFolderLock_ >= 0) ::close(dataFolderLock_);
}

// Holds an flock on the folder itself for as long as dataFolderLock_ stays open. Only EWOULDBLOCK,
// meaning another holder, gives false; a file system that cannot lock at all does not keep the
// game from starting.
bool GameApp::LockDataFolder(const std::string& dataDir) {
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which would hold
  // the lock after the game has ended.
  dataFolderLock_ = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dataFolderLock_ < 0) return true;  // the store's own open reports an unusable folder
  return ::flock(dataFolderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Returns 0 when ready, else the exit status: 1 when the data folder, the preferences or a replay
// cannot be opened, 2 when the settings, an output file, the scene or the script is at fault. A
// replay branches off at once and touches no data folder.
int GameApp::Setup() {
  if (!options_.replayPath.empty()) return OpenReplay();
  std::string dataDir = options_.dataDir;
  if (dataDir.empty()) dataDir = DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) return Fail("cannot make the data folder " + dataDir + ": " + ec.message());
  // The lock comes before the log, the clearing of temporary files and the store, because a second
  // process would otherwise disturb files the first is still writing.
  if (!LockDataFolder(dataDir)) return Fail("Gelbound is already running with this data folder (" + dataDir + ")");
  Debug::SetLogFile(dataDir + "/gelbound.log");
  RemoveStaleTemporaryFiles(dataDir);
  if (!OpenPreferences(dataDir)) return 1;

  Settings settings;
  std::string error;
  if (!settings.LoadFile(dataDir + "/settings.cfg", &error)) {
    std::cerr << "gelbound: " << error << "\n";
    return 2;
  }
  // Command-line settings go in after the file and so win over it. dataDir is set last, so that
  // neither source can make it differ from the folder that was locked.
  for (const auto& [key, value] : options_.settings) settings.Set(key, value);
  settings.Set("dataDir", dataDir);
  // With nobody to press its close button, an advert closes itself once it may.
  if (options_.headless && options_.scriptPath.empty() && !settings.Has("ads.autoClose")) {
    settings.Set("ads.autoClose", "true");
  }
  // Nor is there anyone to answer the store's sheet: it answers as --store says.
  if (options_.headless && !settings.Has("store.autoAnswer")) settings.Set("store.autoAnswer", "true");
  // An explicit networkReachable wins; without it the network counts as reachable unless offline
  // is set.
  device_ = std::make_unique<DesktopDevice>(DecimalSeparatorSetting(settings),
                                            settings.GetBool("networkReachable", !settings.GetBool("offline", false)));

  engine_ = std::make_unique<Engine>(*prefs_, *device_);
  engine_->GetSettings() = settings;
  services_ = LocalServices::FromSettings(settings);
  services_.AttachTo(*engine_);
  if (!options_.headless) {
    audioOutput_ = std::make_unique<SdlAudioOutput>(&SynthClips::Shared());
    audioOutput_->AttachTo(*engine_);
  }
  if (!options_.eventsPath.empty() && !engine_->Events().Open(options_.eventsPath, &error)) {
    std::cerr << "gelbound: " << error << "\n";
    return 2;
  }
  if (!options_.frameLogPath.empty() && !frameLog_.Open(options_.frameLogPath, &error)) {
    std::cerr << "gelbound: " << error << "\n";
    return 2;
  }
  ui_ = std::make_unique<UiInput>();
  const WindowOptions window = WindowFromSettings();
  ui_->SetWindowSize(static_cast<float>(window.width), static_cast<float>(window.height));
  // 1280 x 720 gives about 1.78. A height of 0 falls back to a square view instead of dividing by
  // zero.
  headlessAspect_ = window.height > 0 ? static_cast<float>(window.width) / static_cast<float>(window.height) : 1.0f;
  pixelsPerPoint_ = static_cast<float>(engine_->GetSettings().GetDouble("window.density", 1.0, 0.5, 8.0));
  TellScreen();
  // Operations and scenes are registered before the scene's name is checked and the script loaded,
  // since both are looked up among them.
  RegisterGameOperations(engine_->Operations());
  RegisterGameScenes(*engine_);
  if (!engine_->HasScene(options_.scene)) {
    std::cerr << "gelbound: unknown scene \"" << options_.scene << "\"\n";
    return 2;
  }
  if (!options_.scriptPath.empty()) {
    script_ = Script::Load(options_.scriptPath, engine_->Operations(), &error);
    if (!script_) {
      std::cerr << error << "\n";
      return 2;
    }
    runner_ = std::make_unique<ScriptRunner>(*script_, *ui_);
  }

  // The 0 is only a filler: without a seed the branch below starts from the clock and this value
  // goes unused.
  const std::uint64_t seed = options_.seed.value_or(0);
  if (options_.seed) {
    Random::InitState(seed);
  } else {
    Random::InitFromClock();
  }
  // The bot gets a seed of its own, derived from the run's, so the same seed option gives the same
  // bot. Without that option it is drawn from the generator just started from the clock.
  if (options_.bot) bot_ = std::make_unique<Bot>(options_.seed ? seed ^ 0xB07B07ull : Random::NextBits());

  // Assignments from the command line are in the store before the language is chosen and before a
  // scene is loaded, so both can see them.
  for (const PrefAssignment& a : options_.setPrefs) ApplyPref(*prefs_, a);
  prefs_->Commit();
  SpeakChosenLanguage(*prefs_, *device_);
  // The callback reads prefs_ whenever the recorder asks, so prefs_ has to outlive the recorder.
  // With the setting off recorder_ stays null, and KeptRuns is still made, with a null recorder.
  if (engine_->GetSettings().GetBool("replays", true)) {
    recorder_ =
        std::make_unique<ReplayRecorder>(*engine_, dataDir + "/runs", [this] { return prefs_->StoredEntries(); });
  }
  keptRuns_ = std::make_unique<KeptRuns>(dataDir + "/runs", recorder_.get());
  engine_->ProvideService<RunArchive>(keptRuns_.get());
  // A window's first scene waits for the window, whose size (a page's, in the
  // browser) chooses its layout.
  if (options_.headless) engine_->LoadSceneNow(options_.scene);
  return 0;
}

// Leaves watch_ set on success, which is how Run knows to call PlayReplay. engine_ stays null on
// this path.
int GameApp::OpenReplay() {
  std::string error;
  watch_ = ReplayWatch::Open(options_.replayPath, &error);
  if (watch_) return 0;
  std::cerr << "gelbound: " << error << "\n";
  return 1;
}

// Plays the replay named on the command line. A window opens only if a window size was given;
// otherwise the steps run straight through. The status is 1 when the window cannot open, the
// replay differs or checkpoints were left uncompared.
int GameApp::PlayReplay() {
  bool stoppedByPlayer = false;
  if (options_.headless || !options_.windowSize) {
    while (watch_->Step()) {
    }
  } else {
    ui_ = std::make_unique<UiInput>();
    window_ = std::make_unique<DesktopWindow>(watch_->GetEngine(), WindowFromSettings(), *ui_);
    std::string error;
    if (!window_->Open(&error)) {
      std::cerr << "gelbound: cannot open the game window: " << error << "\n";
      return 1;
    }
    window_->Watch(*watch_, [](bool) { return false; });
    window_->Run([](double) { return true; }, std::nullopt);
    // The loop can end with the replay unfinished, when the window is closed early. Checkpoints
    // not reached are then no failure, but a difference already found still is.
    stoppedByPlayer = !watch_->Ended();
    window_.reset();
  }
  std::cout << "summary: " << watch_->GetReplay().summary << "\n"
            << "replay: " << watch_->Frame() << " of " << watch_->Frames() << " frames, " << watch_->ChecksDone()
            << " of " << watch_->GetReplay().checkpoints.size() << " checkpoints compared, " << watch_->Bytes()
            << " bytes (" << BytesAMinute(watch_->Bytes(), watch_->TotalSeconds()) << " a minute of play)" << std::endl;
  if (!watch_->Difference().empty()) {
    std::cerr << "gelbound: the replay " << options_.replayPath << " differs: " << watch_->Difference() << "\n";
    return 1;
  }
  if (!stoppedByPlayer && watch_->ChecksDone() != watch_->GetReplay().checkpoints.size()) {
    std::cerr << "gelbound: the replay " << options_.replayPath << " ended before its last checkpoints\n";
    return 1;
  }
  return 0;
}

// Starts a kept run that the game asked to see. In a window, watch_ stays set over many frames and
// the callback ends it; headless, it is played to its end and cleared before this returns, so
// BeforeFrame goes on with the game in the same call.
void GameApp::WatchAsked() {
  const std::string path = keptRuns_->TakeRequest();
  if (path.empty()) return;
  std::string error;
  std::unique_ptr<ReplayWatch> watch = ReplayWatch::Open(path, &error);
  if (!watch) {
    Debug::LogWarning("replays: " + error);
    // The screen that asked is told of the refusal, as the log alone would leave it without an
    // answer.
    if (RunsControll* runs = engine_->ActiveScene()->FindObjectOfType<RunsControll>(true)) runs->WatchRefused();
    return;
  }
  watch_ = std::move(watch);
  if (window_) {
    window_->Watch(*watch_, [this](bool quit) {
      WatchEnded();
      if (quit) engine_->Quit();
      return true;
    });
    return;
  }
  // Headless, the whole run plays at once.
  while (watch_->Step()) {
  }
  WatchEnded();
}

// Goes back from a watched run to the waiting game. The line is printed before the reset because
// it reads from watch_.
void GameApp::WatchEnded() {
  std::cout << "watched: " << watch_->Path() << ", " << watch_->Frame() << " of " << watch_->Frames() << " frames, "
            << watch_->ChecksDone() << " of " << watch_->GetReplay().checkpoints.size() << " checkpoints compared"
            << (watch_->Difference().empty() ? "" : "; " + watch_->Difference()) << std::endl;
  watch_.reset();
  // Input held while watching must not carry over into the game.
  ui_->ReleaseAll();
  if (RunsControll* runs = engine_->ActiveScene()->FindObjectOfType<RunsControll>(true)) runs->OpenRuns();
}

// Returns 1 so that a caller can report and leave in one statement. The message box is for
// windowed runs only.
int GameApp::Fail(const std::string& message) {
  Debug::LogError("gelbound: " + message);
  if (!options_.headless) ShowErrorBox("Gelbound cannot start", message);
  return 1;
}

// Ends in one of three ways: the store opens as it was; a damaged one is set aside under a dated
// name and a fresh one is used; or no store can be had, which is reported here and returned as
// false. The advice about disk room is given only when nothing was set aside.
bool GameApp::OpenPreferences(const std::string& dataDir) {
  PreferenceFile file = PreferenceFile::Open(dataDir + "/prefs.sqlite", FileStamp(std::time(nullptr)));
  if (!file.setAsideAs.empty()) {
    Debug::LogWarning("prefs: the saved preferences were damaged (" + file.damage + "); they are kept as " +
                      file.setAsideAs + " and a fresh store is used");
  }
  if (!file.store) {
    Fail("cannot open the saved preferences: " + file.error +
         (file.setAsideAs.empty() ? "; they are left as they are: make room on the disk, or let the game write " +
                                        dataDir + ", and start again"
                                  : ""));
    return false;
  }
  prefs_ = std::move(file.store);
  // The fresh store notes the damaged file's name, without its folder, and takes over what can
  // still be read of the backup keys.
  if (!file.setAsideAs.empty()) {
    pref::prefsSetAside.Set(*prefs_, std::filesystem::path(file.setAsideAs).filename());
    LocalBackups::KeepFromDamaged(*prefs_,
                                  SqlitePreferenceStore::ReadWhatRemains(file.setAsideAs, LocalBackups::Keys()));
  }
  return true;
}

// Turns the window's pixels into points: 1280 x 720 at a density of 2 is told to the device as 640
// x 360.
void GameApp::TellScreen() {
  const Vector2 points = ui_->WindowSize() / pixelsPerPoint_;
  device_->SetScreen({points.x, points.y});
}

// Runs ahead of a frame and once more at the end of a headless run. False ends the loop, and only
// a failed script step gives it. Held input is released before the UI update and the script, so
// what they press in a new scene is kept.
bool GameApp::BeforeFrame(double now) {
  // Before the frame that may build a scene, so it is laid out for the window as it is now.
  TellScreen();
  WatchAsked();
  if (watch_) return true;  // the window shows it; the game waits
  // Comparing load counts also catches a reload of the same scene, which comparing names would
  // miss.
  if (engine_->SceneLoads() != uiSceneLoads_) {
    // A new scene: nothing may stay held from the old one.
    ui_->ReleaseAll();
    uiSceneLoads_ = engine_->SceneLoads();
  }
  ui_->Update(*engine_->ActiveScene(), now);
  // With no window the view's shape is the one asked for; a window tells it as it draws.
  if (!window_) {
    if (Camera* camera = WorldRenderer::ActiveCamera(*engine_->ActiveScene())) camera->viewAspect = headlessAspect_;
  }
  // Waits until one frame has been counted; listedUi_ keeps the list from being printed again if
  // this is called twice at that count.
  if (options_.listUi && !listedUi_ && engine_->FrameCount() == 1) {
    listedUi_ = true;
    ListUi(*engine_->ActiveScene(), std::cout);
  }
  if (runner_) {
    std::string error;
    if (!runner_->RunDue(*engine_, now, &error)) {
      std::cerr << error << "\n";
      // failed_ carries the error past the loop: RunHeadless and RunWindowed turn it into exit
      // status 1.
      failed_ = true;
      return false;
    }
  }
  if (bot_) bot_->Act(*engine_, now);
  return true;
}

// The window's size and mode: the command line, else settings.cfg
// ("window.width", "window.height", "fullscreen"), else 1280 x 720 windowed.
WindowOptions GameApp::WindowFromSettings() const {
  // A replay from the command line has no engine_ here, so the settings come from the replay's own
  // engine.
  const Settings& settings = engine_ ? engine_->GetSettings() : watch_->GetEngine().GetSettings();
  WindowOptions window;
  window.width = options_.windowSize ? options_.windowSize->first : settings.GetInt("window.width", window.width);
  window.height = options_.windowSize ? options_.windowSize->second : settings.GetInt("window.height", window.height);
  window.fullscreen = options_.fullscreen || settings.GetBool("fullscreen", false);
  window.screenshotPath = options_.screenshotPath;
  window.physicsOverlay = options_.physicsOverlay;
  window.fps = settings.GetInt("fps", 0);
  // "auto" leaves the default of WindowOptions in place.
  if (settings.GetString("renderScale", "auto") != "auto") {
    window.renderScale = settings.GetDouble("renderScale", 0.0, 0.25, 4.0);
  }
  window.keys = KeyBindings::FromSettings(settings);
  return window;
}

// A headless frame is its update: nothing is drawn or presented.
void GameApp::TickHeadless() {
  const auto start = std::chrono::steady_clock::now();
  // The game's clock moves 1/60 s whatever the tick really takes; only the log below uses the wall
  // clock.
  engine_->Tick(kHeadlessFrame);
  if (!frameLog_.IsOpen()) return;
  FrameTimes frame;
  frame.updateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  frame.frameMs = frame.updateMs;
  frame.fixedSteps = engine_->LastFixedSteps();
  CountObjects(*engine_->ActiveScene(), frame);
  frameLog_.Write(frame);
}

// Plays as fast as it can and prints the summary. The length is the one asked for, else the
// script's plus one frame, else the default: a script of 2 s runs for about 2.017 s.
int GameApp::RunHeadless() {
  std::string error;
  const double seconds =
      options_.seconds.value_or(script_ ? script_->Length() + kHeadlessFrame : kDefaultHeadlessSeconds);
  // The small margin absorbs rounding: if 300 frames of 1/60 s add up to a hair under 5 s, no
  // 301st frame is played.
  while (!engine_->QuitRequested() && engine_->SimulatedSeconds() + 1e-9 < seconds) {
    if (!BeforeFrame(engine_->SimulatedSeconds())) break;
    // A script or bot step in BeforeFrame may have asked to quit, and then this frame is not
    // played.
    if (engine_->QuitRequested()) break;
    TickHeadless();
  }
  // A script may end on the very frame it reaches: run what is due then.
  if (!failed_ && !engine_->QuitRequested()) BeforeFrame(engine_->SimulatedSeconds());
  char secondsText[32];
  std::snprintf(secondsText, sizeof secondsText, "%.2f", engine_->SimulatedSeconds());
  engine_->Summary().Set("seconds", secondsText);
  engine_->Summary().Set("frames", engine_->FrameCount());
  char hash[24];
  // Padded to 16 hex digits, so that hashes of different runs line up and compare as text.
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(engine_->ActiveScene()->StateHash()));
  engine_->Summary().Set("stateHash", hash);
  if (bot_) engine_->Summary().Set("botTaps", bot_->ButtonsPressed());
  std::cout << "summary: " << engine_->Summary().Line() << std::endl;
  const WindowOptions window = WindowFromSettings();
  // Saved after the summary is printed, so a failure here costs the exit status but not the
  // summary.
  if (!window.screenshotPath.empty() && !SaveScreenshot(*engine_->ActiveScene(), window.screenshotPath, window.width,
                                                        window.height, &error, window.physicsOverlay)) {
    std::cerr << "gelbound: cannot save the screenshot: " << error << "\n";
    return 1;
  }
  return failed_ ? 1 : 0;
}

// The window is opened before the scene is loaded, and the screen is told again in between, since
// the size obtained may differ from the one Setup assumed.
int GameApp::RunWindowed() {
  window_ = std::make_unique<DesktopWindow>(*engine_, WindowFromSettings(), *ui_);
  if (frameLog_.IsOpen()) window_->SetFrameLog(&frameLog_);
  std::string error;
  if (!window_->Open(&error)) {
    std::cerr << "gelbound: cannot open the game window: " << error << "\n"
              << "gelbound: run with --headless to play without a display\n";
    return 1;
  }
  TellScreen();
  engine_->LoadSceneNow(options_.scene);
  const auto beforeFrame = [this](double now) { return BeforeFrame(now); };
#ifdef __EMSCRIPTEN__
  // In the browser the end of the run is handled in the second callback. The window goes before
  // Finish, because Finish destroys the engine the window refers to.
  WebPage::RunLoop(
      *window_, [this, beforeFrame] { return window_->Frame(beforeFrame, options_.seconds); },
      [this] {
        window_->Finish();
        window_.reset();
        Finish(failed_ ? 1 : 0);
        prefs_.reset();  // its last commit; the page then stores the folder
      });
#else
  window_->Run(beforeFrame, options_.seconds);
  window_.reset();
  return failed_ ? 1 : 0;
#endif
}

// Acts only after a quit; a run that merely reached its time limit does not wait. The grace is
// simulated time, about 300 ticks of 1/60 s at most, and neither script nor bot acts during it.
void GameApp::FinishPendingRequests() {
  if (!engine_->QuitRequested()) return;
  const double limit = engine_->SimulatedSeconds() + kQuitGraceSeconds;
  while (services_.gameServices->HasPendingRequests() && engine_->SimulatedSeconds() < limit)
    engine_->Tick(kHeadlessFrame);
  if (services_.gameServices->HasPendingRequests()) {
    Debug::LogWarning("quitting with game-services requests unanswered; the last cloud save may not have happened");
  }
}

// Works without the engine, from the services and the store alone. PrintStoredPrefs commits by
// itself, so the commit at the end serves runs that do not print preferences.
bool GameApp::AfterRun() {
  if (options_.printNotifications) PrintNotifications(std::cout, *services_.notifications);
  if (options_.printCloud) PrintCloud(std::cout, services_.gameServices->CloudDir());
  if (options_.printAds) {
    for (const std::string& line : services_.adverts->History()) std::cout << line << '\n';
  }
  if (options_.printPurchases) PrintPurchases(services_.store->Ledger(), *prefs_, std::cout);
  if (options_.printPrefs) return PrintStoredPrefs(*prefs_, std::cout, std::cerr);
  if (prefs_->Commit()) return true;
  std::cerr << "gelbound: the last changes were not saved: " << prefs_->CommitFailure() << "\n";
  return false;
}

int GameApp::Run() {
  if (const int status = Setup(); status != 0) return status;
  // Finish is passed over here because it needs engine_, which a replay from the command line does
  // not have.
  if (watch_) return PlayReplay();
  return Finish(options_.headless ? RunHeadless() : RunWindowed());
}

// A status other than 0 is kept as it is; a 0 becomes 1 if the events or the preferences could not
// be written.
int GameApp::Finish(int status) {
  FinishPendingRequests();
  // After the grace ticks, which still belong to the run, and before the engine the recorder
  // refers to.
  recorder_.reset();
  const bool eventsWritten = engine_->Events().Close();
  if (!eventsWritten) std::cerr << "gelbound: " << engine_->Events().Failure() << "\n";
  // What the last frame showed, while its scene is still there.
  if (options_.printUi && engine_->ActiveScene()) {
    const WindowOptions window = WindowFromSettings();
    PrintUi(*engine_->ActiveScene(), {static_cast<float>(window.width), static_cast<float>(window.height)}, std::cout);
  }
  // The engine commits preferences as it goes, so it is destroyed first and the reports and last
  // commit in AfterRun include what it wrote.
  engine_.reset();
  const bool saved = AfterRun();
  return status != 0 ? status : (saved && eventsWritten ? 0 : 1);
}

}  // namespace gelbound
