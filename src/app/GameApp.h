#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/DesktopWindow.h"
#include "app/LocalServices.h"
#include "app/Replay.h"
#include "app/ScriptRunner.h"
#include "platform/sdk/store/Store.h"

namespace gelbound {

class DesktopDevice;
class KeptRuns;
class ReplayRecorder;
class ReplayWatch;
class SdlAudioOutput;
class Engine;
class SqlitePreferenceStore;
class UiInput;

// The game as a program: the data folder, the stores, the engine with every
// scene, and the headless or windowed loop around it.
class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();

  // The process's exit status: 0, 1 for a failed run, 2 for a usage error.
  int Run();

 private:
  int Setup();
  bool OpenPreferences(const std::string& dataDir);
  // An exclusive lock on the data folder for the whole run: a second copy
  // on the same folder would save over this one's progress. False when
  // another process holds it.
  bool LockDataFolder(const std::string& dataDir);
  // An error that stops the game at start-up: logged, on stderr, and in a
  // message box when a window was asked for. The exit status, 1.
  int Fail(const std::string& message);
  int RunHeadless();
  void TickHeadless();
  // --replay: the file's run in a world of its own, or the reason it is refused.
  int OpenReplay();
  // --replay: the run again, headless or in the window, its checkpoints compared.
  int PlayReplay();
  // A watch the Runs screen or a run's panel asked for: in the window, or
  // played through at once headless.
  void WatchAsked();
  // Back from a watch: the game's own engine again, on the Runs screen.
  void WatchEnded();
  int RunWindowed();
  // Tells the device the window's size in points, which the next scene is laid out for.
  void TellScreen();
  // Work of every frame before the engine's tick: the script, the bot, --list-ui.
  bool BeforeFrame(double now);
  // The prints asked for; false when the last changes could not be saved.
  bool AfterRun();
  // The end of every run: pending answers, the engine's last saves, the prints.
  int Finish(int status);
  // After the quit event: a bounded wait for the game services' answers.
  void FinishPendingRequests();
  WindowOptions WindowFromSettings() const;

  Options options_;
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  std::unique_ptr<DesktopDevice> device_;
  // The platform services outlive the engine, which calls them to the end.
  LocalServices services_;
  std::unique_ptr<SdlAudioOutput> audioOutput_;
  std::unique_ptr<Engine> engine_;
  std::optional<Script> script_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<Bot> bot_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<KeptRuns> keptRuns_;
  // --replay's run, or the kept run the player watches; the game's own engine waits meanwhile.
  std::unique_ptr<ReplayWatch> watch_;
  // The UI's pointer, key and controller input, shared by the window and the script.
  std::unique_ptr<UiInput> ui_;
  long uiSceneLoads_ = 0;
  FrameLog frameLog_;  // --frame-log; the window writes to it
  std::unique_ptr<DesktopWindow> window_;
  float headlessAspect_ = 16.0f / 9.0f;  // the asked-for window's width over its height
  float pixelsPerPoint_ = 1.0f;          // the "window.density" setting
  int dataFolderLock_ = -1;
  bool listedUi_ = false;
  bool failed_ = false;
};

// A preference's value as --print-prefs writes it: floats shortest, strings
// with "\", tab and line breaks escaped so each key stays on one line.
std::string PrintablePrefValue(const PrefEntry& entry);

// --print-purchases: the store's ledger, a purchase a line as
// TOKEN<TAB>PRODUCT<TAB>STATE<TAB>TIME[<TAB>REASON], the time in UTC
// (2027-01-02T00:21:09Z); a purchase the store still holds as purchased whose
// grant `prefs` hold shows as granted.
void PrintPurchases(const std::vector<Purchase>& ledger, const PreferenceStore& prefs, std::ostream& out);

// --print-prefs: every key as the file holds it, one a line, to `out`. When
// changes are still unsaved (the last commit failed), says so and why on
// `err` and returns false.
bool PrintStoredPrefs(SqlitePreferenceStore& prefs, std::ostream& out, std::ostream& err);

}  // namespace gelbound
