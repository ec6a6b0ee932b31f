#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace gelbound {

// One --set-pref KEY=int:V|float:V|string:V.
struct PrefAssignment {
  std::string key;
  PrefType type = PrefType::Int;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct Options {
  bool headless = false;
  bool bot = false;
  bool printPrefs = false;
  bool listUi = false;
  bool printUi = false;
  bool help = false;
  bool version = false;
  bool printCloud = false;
  bool printNotifications = false;
  std::string writeIconsDir;  // --write-icons DIR: write the icons and exit
  bool printAds = false;
  bool printPurchases = false;
  std::string dataDir;  // empty: the user's data folder
  std::string scene = "menu";
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  std::string scriptPath;
  std::string replayPath;  // --replay FILE: re-simulate a kept run and compare its checkpoints
  std::string screenshotPath;
  std::string eventsPath;    // --events: the run's event log, one JSON object a line
  std::string frameLogPath;  // --frame-log: what each frame cost, one line a frame
  std::optional<std::pair<int, int>> windowSize;
  bool fullscreen = false;
  bool physicsOverlay = false;
  std::vector<PrefAssignment> setPrefs;
  // --setting KEY=VALUE, and the options that are settings by another name:
  // --cloud-dir DIR (cloudDir), --offline (offline=true), --fail OP=N
  // (fail.OP=N), --latency S (latency=S), --ads FILL (ads.fill=FILL),
  // --store-dir DIR (storeDir), --store ANSWER (store.answer=ANSWER).
  std::vector<std::pair<std::string, std::string>> settings;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // non-empty: a usage error (exit status 2)
};

// One option of the command line: the parser, --help and the manual page
// are all made from CommandLineOptions(), so no option is in one and not
// the others.
struct CommandLineOption {
  // Sets `options` from the option's value ("" for an option that takes
  // none). Returns what is wrong with the value, which the usage error puts
  // after the option's name, or "" when nothing is.
  using Action = std::function<std::string(const std::string& value, Options& options)>;
  const char* name;      // "--data-dir"
  const char* argument;  // "DIR"; nullptr for an option that takes no value
  const char* help;      // one paragraph
  Action action;
  const char* alias = nullptr;  // a second spelling the parser takes and the help does not show
};
const std::vector<CommandLineOption>& CommandLineOptions();

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// `error`: what is wrong with `text`, to follow "--set-pref" in a usage error.
std::optional<PrefAssignment> ParsePrefAssignment(const std::string& text, std::string* error);

// One row of the game's help: --help prints them and the manual page is
// made from them, so the two always agree; the options' rows are made from
// CommandLineOptions(). Sections come in this order. A term's first word is
// the name (bold in the manual) and the rest its arguments (italic).
struct HelpEntry {
  enum class Section { Usage, Description, Option, ScriptLine, File, ExitStatus, Environment };
  Section section;
  std::string term;  // "--data-dir DIR", "wait S", "prefs.sqlite", "2"; empty for a description
  const char* text;  // one paragraph
};
const std::vector<HelpEntry>& HelpEntries();
// --help: every entry, wrapped to 80 columns.
std::string UsageText();

// The user's data folder: $XDG_DATA_HOME/gelbound, or ~/.local/share/gelbound
// when XDG_DATA_HOME is unset or empty.
std::string DefaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace gelbound
