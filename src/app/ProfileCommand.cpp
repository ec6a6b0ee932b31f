/*
 * Carries out the words after "gelbound profile". Parse turns them into a Command or refuses them,
 * and Run picks the work by verb. "backups" only reads folders and needs no engine; "new" and
 * "roundtrip" load a scene with one object over a store in memory, have its DataControll make or
 * load a profile, and print the text it holds afterwards. Results go to stdout and messages to
 * stderr, so the output can be piped.
 */
#include "app/ProfileCommand.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdk/gameservices/CloudSavedGames.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "profile/SaveList.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"

namespace gelbound {

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr const char* kUsageText =
    "usage: gelbound profile new NICK [--data-dir DIR] [--decimal-comma|--decimal-point]\n"
    "       gelbound profile roundtrip [FILE|-] [--decimal-comma|--decimal-point]\n"
    "       gelbound profile backups [--data-dir DIR] [--cloud-dir DIR]\n";

struct Command {
  std::string verb;
  std::vector<std::string> operands;
  std::optional<char> decimalSeparator;
  std::string dataDir;   // where the head keys of `new` come from; empty: their defaults
  std::string cloudDir;  // the cloud `backups` lists; empty: the data folder's
};

// Options may stand before, between or after the other words; the first word that is no option is
// the verb and the rest are its operands. Gives nullopt for an unknown option, a missing or empty
// folder, or a combination the verb does not take.
std::optional<Command> Parse(const std::vector<std::string>& args) {
  Command command;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--data-dir" || arg == "--cloud-dir") {
      // The next word is taken as the folder whatever it looks like, even when it begins with "-".
      // A folder option given twice keeps the last value.
      if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      (arg == "--data-dir" ? command.dataDir : command.cloudDir) = args[++i];
    } else if (arg == "--decimal-comma" || arg == "--decimal-point") {
      const char separator = arg == "--decimal-comma" ? ',' : '.';
      // The same separator twice is accepted; a comma and a point together are refused.
      if (command.decimalSeparator && *command.decimalSeparator != separator) return std::nullopt;
      command.decimalSeparator = separator;
    } else if (arg.size() > 1 && arg.front() == '-' && arg != "-") {
      // A lone "-" does not end here: it goes on as an operand, which "roundtrip" reads as
      // standard input.
      return std::nullopt;
    } else if (command.verb.empty()) {
      command.verb = arg;
    } else {
      command.operands.push_back(arg);
    }
  }
  // Options a verb has no use for are refused, not ignored: "backups --decimal-comma" and
  // "roundtrip --data-dir DIR" both fail. "new" needs exactly one operand, so a nickname with a
  // space must be quoted in the shell.
  const bool fits = (command.verb == "new" && command.operands.size() == 1 && command.cloudDir.empty()) ||
                    (command.verb == "backups" && command.operands.empty() && !command.decimalSeparator) ||
                    (command.verb == "roundtrip" && command.operands.size() <= 1 && command.dataDir.empty() &&
                     command.cloudDir.empty());
  if (!fits) return std::nullopt;
  return command;
}

// The stored text, without the line break a file usually ends with: a
// ProfileText is one line.
std::optional<std::string> ReadStoredText(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return std::nullopt;
    text = content.str();
  }
  // The order matters, as "\r" is last only once "\n" is gone: "abc\r\n" becomes "abc". Just one
  // line break goes, so "abc\n\n" keeps its first "\n".
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// The menu's profile object alone: the keeper and its two holders, which
// are switched off until a load switches them on.
void BuildProfileScene(Scene& scene) {
  GameObject* menu = scene.CreateObject("DataControll");
  menu->AddComponent<DataControll>();
  menu->AddComponent<UIdataControll>()->SetEnabled(false);
  menu->AddComponent<ItemsControll>()->SetEnabled(false);
}

// The head a new profile composes comes from the current keys: those of a
// data folder when one is named (read only; nothing there is written).
bool CopyHeadKeys(const std::string& dataDir, PreferenceStore& into) {
  const std::string path = dataDir + "/prefs.sqlite";
  if (!std::filesystem::exists(path)) return true;  // a fresh folder: the defaults
  auto opened = SqlitePreferenceStore::Open(path);
  if (!opened.store) {
    std::cerr << "profile: cannot read the preferences in " << dataDir << ": " << opened.error << "\n";
    return false;
  }
  const PreferenceStore& from = *opened.store;
  // Each key is copied only if the folder has it; a missing one stays missing in `into`, so its
  // default applies there as well.
  if (pref::NoAds.Exists(from)) pref::NoAds.Set(into, pref::NoAds.Get(from));
  if (pref::Unlock.Exists(from)) pref::Unlock.Set(into, pref::Unlock.Get(from));
  if (pref::Crystals.Exists(from)) pref::Crystals.Set(into, pref::Crystals.Get(from));
  return true;
}

// Every save the Saves screen lists: the cloud's versions (the cloud folder
// as the data folder's settings name it) and the device's backups.
int ListBackups(const Command& command) {
  const std::string dataDir =
      command.dataDir.empty() ? DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) : command.dataDir;
  // The empty store to list from when the folder has no prefs.sqlite, which is not an error.
  MemoryPreferenceStore none;
  std::unique_ptr<SqlitePreferenceStore> stored;
  if (std::filesystem::exists(dataDir + "/prefs.sqlite")) {
    auto opened = SqlitePreferenceStore::Open(dataDir + "/prefs.sqlite");
    if (!opened.store) {
      std::cerr << "profile: cannot read the preferences in " << dataDir << ": " << opened.error << "\n";
      return kFailed;
    }
    stored = std::move(opened.store);
  }
  Settings settings;
  std::string error;
  // The result is not checked: without a readable settings.cfg the listing still goes on.
  settings.LoadFile(dataDir + "/settings.cfg", &error);
  // Set after the load, so the folders given on the command line win over the same keys in the
  // file. The cloud folder is made absolute from the directory the command runs in.
  settings.Set("dataDir", dataDir);
  if (!command.cloudDir.empty()) settings.Set("cloudDir", std::filesystem::absolute(command.cloudDir).string());
  std::vector<SavedGameVersion> cloud;
  for (CloudSavedGames::Version& v :
       CloudSavedGames(LocalGameServices::OptionsFromSettings(settings).cloudDir).Versions("PlayerData")) {
    // The description and data are moved out, so `v` no longer holds them after this; the last
    // field is true only for a version in the Current place.
    cloud.push_back({v.id, v.playedTime, std::move(v.description), std::move(v.data),
                     v.place == CloudSavedGames::Version::Place::Current});
  }
  for (const SaveEntry& entry :
       ListSaves(cloud, stored ? static_cast<const PreferenceStore&>(*stored) : none, InEnglish)) {
    std::cout << entry.Line() << "\n";
  }
  std::cout << std::flush;
  return 0;
}

int Run(const Command& command) {
  if (command.verb == "backups") return ListBackups(command);
  // The store and the device are declared before the engine built over them, so they are destroyed
  // after it.
  MemoryPreferenceStore prefs;
  // The head keys must be in the store before a profile is composed from them, so they are copied
  // before the engine exists.
  if (!command.dataDir.empty() && !CopyHeadKeys(command.dataDir, prefs)) return kFailed;
  DesktopDevice device(command.decimalSeparator.value_or(DesktopDevice::LocaleDecimalSeparator()));
  Engine engine(prefs, device);
  engine.RegisterScene("profile", BuildProfileScene);
  engine.LoadSceneNow("profile");
  // Neither pointer is checked: LoadSceneNow has just run BuildProfileScene, which adds the
  // DataControll. The scene owns it, so the reference is good only while that scene stays loaded.
  DataControll& keeper = *engine.ActiveScene()->FindObjectOfType<DataControll>();

  std::optional<ProfileLoadError> error;
  if (command.verb == "new") {
    // A refused nickname counts as a malformed command, status 2; an error from the profile itself
    // gives 1 below.
    if (!keeper.GenerateNewProfile(command.operands[0])) {
      std::cerr << "profile: a nickname cannot hold \"/\", \"%\" or control characters\n";
      return kUsage;
    }
    error = keeper.PublicData();
  } else {
    const std::string path = command.operands.empty() ? "-" : command.operands[0];
    const std::optional<std::string> text = ReadStoredText(path);
    if (!text) {
      std::cerr << "profile: cannot read " << path << "\n";
      return kFailed;
    }
    error = keeper.LoadProfileText(*text);
  }
  if (error) {
    std::cerr << "profile: " << error->Describe() << "\n";
    return kFailed;
  }
  // Composes the text anew from the loaded profile, so "roundtrip" prints what the game would
  // write and not an echo of its input.
  keeper.GetAllDataToString();
  std::cout << keeper.mainData << "\n" << std::flush;
  return 0;
}

}  // namespace

// Parsing comes first, so a malformed line ends with status 2 before a store is opened or an
// engine made.
int RunProfileCommand(const std::vector<std::string>& args) {
  const std::optional<Command> command = Parse(args);
  if (!command) {
    std::cerr << kUsageText;
    return kUsage;
  }
  // The command's own line is all it writes to stderr: the process ends with
  // it, so the engine's log is not echoed there.
  Debug::SetEchoToStderr(false);
  return Run(*command);
}

}  // namespace gelbound
