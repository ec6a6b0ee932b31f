#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/DesktopWindow.h"
#include "app/ScriptRunner.h"

namespace gelbound {

class DesktopDevice;
class LocalAdverts;
class LocalGameServices;
class LocalNotifications;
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
  int RunHeadless();
  int RunWindowed();
  // Work of every frame before the engine's tick: the script, the bot, --list-ui.
  bool BeforeFrame(double now);
  void AfterRun();
  // After the quit event: a bounded wait for the game services' answers.
  void FinishPendingRequests();
  WindowOptions WindowFromSettings() const;

  Options options_;
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  std::unique_ptr<DesktopDevice> device_;
  // The platform services outlive the engine, which calls them to the end.
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<LocalGameServices> gameServices_;
  std::unique_ptr<LocalAdverts> adverts_;
  std::unique_ptr<SdlAudioOutput> audioOutput_;
  std::unique_ptr<Engine> engine_;
  std::optional<Script> script_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<Bot> bot_;
  // The UI's pointer, key and controller input, shared by the window and the script.
  std::unique_ptr<UiInput> ui_;
  long uiSceneLoads_ = 0;
  bool listedUi_ = false;
  bool failed_ = false;
};

// A preference's value as --print-prefs writes it: floats shortest, strings
// with "\", tab and line breaks escaped so each key stays on one line.
std::string PrintablePrefValue(const PrefEntry& entry);

}  // namespace gelbound
