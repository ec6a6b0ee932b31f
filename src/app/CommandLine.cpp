/*
 * Turns the argument list into Options and composes the help text, both from the one table in
 * CommandLineOptions. Each row carries an action that checks its value and stores it, returning an
 * empty string on success or the rest of an error sentence, which ParseCommandLine puts after the
 * option's name. Some actions fill a field of Options, while others append text pairs to its
 * settings list. For the help, the option rows are merged with hand-written entries, sorted by
 * section and wrapped to 80 columns.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/core/FloatText.h"

namespace gelbound {

namespace {

// Accepts a number only if it fills the whole text: "12x", " 12" and "+12" all fail, as does a
// value too large for T, or a minus sign when T is unsigned. `out` may have been changed even on
// failure ("12x" leaves 12 in it), so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// Bridges readers that return an optional to the bool-and-reference shape of ParseNumber; `out`
// keeps its old value when there is none.
template <class T>
bool Assign(std::optional<T> value, T& out) {
  if (value) out = *value;
  return value.has_value();
}

// For float and double these plain overloads win over the template above, so decimal numbers are
// read by FloatText and whole numbers by from_chars.
bool ParseNumber(const std::string& text, float& out) { return Assign(FloatText::ReadFloat(text), out); }
bool ParseNumber(const std::string& text, double& out) { return Assign(FloatText::ReadDouble(text), out); }

// The phrase has no subject because ParseCommandLine puts the option's name in front: --seed
// expects a whole number, not "abc".
std::string Expects(const std::string& what, const std::string& value) {
  return "expects " + what + ", not \"" + value + "\"";
}

}  // namespace

// Splits at the first '=' and then at the first ':' after it, so the key may contain a colon and
// the value may contain both signs: "a:b=string:x=y:z" gives the key "a:b" and the value "x=y:z".
// `error` must not be null; it is written only on failure, and AddPref relies on that.
std::optional<PrefAssignment> ParsePrefAssignment(const std::string& text, std::string* error) {
  const auto eq = text.find('=');
  // Without an '=' there is nowhere to start looking for the colon, so both positions become npos
  // and the test below refuses the text.
  const auto colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
  if (eq == 0 || eq == std::string::npos || colon == std::string::npos) {
    *error = Expects("KEY=int:V, KEY=float:V or KEY=string:V", text);
    return std::nullopt;
  }
  PrefAssignment a;
  a.key = text.substr(0, eq);
  // In "coins=int:5" the '=' is at 5 and the colon at 9, so the type is the 3 characters from 6,
  // "int".
  const std::string type = text.substr(eq + 1, colon - eq - 1);
  const std::string value = text.substr(colon + 1);
  if (type == "int") {
    a.type = PrefType::Int;
    if (!ParseNumber(value, a.intValue)) {
      *error = a.key + ": \"" + value + "\" is not a whole number";
      return std::nullopt;
    }
  } else if (type == "float") {
    a.type = PrefType::Float;
    if (!ParseNumber(value, a.floatValue)) {
      *error = a.key + ": \"" + value + "\" is not a number";
      return std::nullopt;
    }
  } else if (type == "string") {
    a.type = PrefType::String;
    // Taken as it stands, so "name=string:" sets an empty string, whereas an empty int is refused.
    a.stringValue = value;
  } else {
    *error = a.key + ": unknown type \"" + type + "\" (int, float or string)";
    return std::nullopt;
  }
  return a;
}

namespace {

using Action = CommandLineOption::Action;

// Builds the action of an option without a value. The pointer to member lets one function serve
// every bool field of Options; the value it is handed is an empty string and is ignored.
Action TurnOn(bool Options::*field) {
  return [field](const std::string&, Options& o) {
    o.*field = true;
    return std::string();
  };
}

// Stores the value unchecked. If the option is given twice, the later value replaces the earlier
// one, unlike the actions that append to a list.
Action Keep(std::string Options::*field) {
  return [field](const std::string& value, Options& o) {
    o.*field = value;
    return std::string();
  };
}

// An empty name would name no file at all.
Action KeepFile(std::string Options::*field) {
  return [field](const std::string& value, Options& o) {
    if (value.empty()) return std::string("needs a file");
    o.*field = value;
    return std::string();
  };
}

// Shared by --seconds and --latency; zero is allowed, a negative number is not.
std::optional<double> ReadSeconds(const std::string& text) {
  double seconds = 0.0;
  if (!ParseNumber(text, seconds) || seconds < 0.0) return std::nullopt;
  return seconds;
}

// The field is an optional, so a run given 0 seconds can still be told from one where the option
// was left out.
std::string SetSeconds(const std::string& value, Options& o) {
  const std::optional<double> seconds = ReadSeconds(value);
  if (!seconds) return Expects("a number of seconds", value);
  o.seconds = seconds;
  return "";
}

// Parsed as an unsigned 64-bit number, so "-1" is refused rather than wrapped to a huge seed.
std::string SetSeed(const std::string& value, Options& o) {
  std::uint64_t seed = 0;
  if (!ParseNumber(value, seed)) return Expects("a whole number", value);
  o.seed = seed;
  return "";
}

// For "1280x720" the 'x' is at 4, giving 1280 and 720. A second 'x', as in "800x600x2", ends up in
// the height and makes it unreadable. Only a small 'x' separates the sides.
std::string SetWindowSize(const std::string& value, Options& o) {
  const auto x = value.find('x');
  const auto fits = [](int side) { return side >= 64 && side <= 16384; };
  int w = 0;
  int h = 0;
  // The order matters: the search result is tested before it is used to cut the text, and both
  // sides are parsed before their range is checked. The size is stored only when all of it holds,
  // so a refused value changes nothing.
  if (x == std::string::npos || !ParseNumber(value.substr(0, x), w) || !ParseNumber(value.substr(x + 1), h) ||
      !fits(w) || !fits(h)) {
    return Expects("WIDTHxHEIGHT (64 to 16384 each)", value);
  }
  o.windowSize = std::make_pair(w, h);
  return "";
}

// `error` stays empty when the assignment parses, so returning it reports success without a
// separate branch. Assignments pile up in the order given.
std::string AddPref(const std::string& value, Options& o) {
  std::string error;
  if (auto a = ParsePrefAssignment(value, &error)) o.setPrefs.push_back(std::move(*a));
  return error;
}

// Cut at the first '=', so the value may be empty or contain further '=' signs. The key is not
// compared with any list of known settings here. --offline, --fail, --latency and several others
// append to this same list, so what they set and what --setting sets stand in command-line order.
std::string AddSetting(const std::string& value, Options& o) {
  const auto eq = value.find('=');
  if (eq == std::string::npos || eq == 0) return Expects("KEY=VALUE", value);
  o.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
  return "";
}

// --cloud-dir and --store-dir: a folder beside the data folder.
Action SetFolder(const char* setting) {
  // The action keeps the pointer, not a copy of the text, so `setting` must live as long as the
  // table; the rows pass string literals.
  return [setting](const std::string& value, Options& o) {
    // An empty folder would put it in whatever directory the game ran from.
    if (value.empty()) return std::string("needs a folder");
    // Relative to where the command was given; settings.cfg's is relative to the data folder.
    o.settings.emplace_back(setting, std::filesystem::absolute(value).string());
    return std::string();
  };
}

std::string GoOffline(const std::string&, Options& o) {
  o.settings.emplace_back("offline", "true");
  return "";
}

// "commit=2" becomes the setting "fail.commit" with the text "2". The operation must be one of the
// listed names and the count a whole number from zero up. A new operation has to be added to the
// array, to the message below and to the option's help.
std::string AddFailures(const std::string& value, Options& o) {
  static constexpr std::array<std::string_view, 6> kOperations{"signin", "open",   "read",
                                                               "commit", "adload", "purchase"};
  const auto eq = value.find('=');
  // With no '=' the position is npos and this takes the whole value, which is harmless because the
  // next test refuses it.
  const std::string op = value.substr(0, eq);
  int count = 0;
  if (eq == std::string::npos || std::find(kOperations.begin(), kOperations.end(), op) == kOperations.end() ||
      !ParseNumber(value.substr(eq + 1), count) || count < 0) {
    return Expects("signin=N, open=N, read=N, commit=N, adload=N or purchase=N", value);
  }
  // The parsed count serves only as a check; settings are pairs of text, so the digits are passed
  // on as typed.
  o.settings.emplace_back("fail." + op, value.substr(eq + 1));
  return "";
}

std::string SetLatency(const std::string& value, Options& o) {
  // Only checks the number; the text itself is what gets stored.
  if (!ReadSeconds(value)) return Expects("a number of seconds", value);
  o.settings.emplace_back("latency", value);
  return "";
}

// The words are compared exactly, capitals included, and passed on unchanged.
std::string SetAdFill(const std::string& value, Options& o) {
  if (value != "fill" && value != "nofill" && value != "offline") return Expects("fill, nofill or offline", value);
  o.settings.emplace_back("ads.fill", value);
  return "";
}

std::string SetStoreAnswer(const std::string& value, Options& o) {
  // The list and the message below must be kept in step by hand, and with the argument shown in
  // the option's row.
  static constexpr std::array<std::string_view, 5> kAnswers{"ok", "cancel", "fail", "pending", "offline"};
  if (std::find(kAnswers.begin(), kAnswers.end(), value) == kAnswers.end())
    return Expects("ok, cancel, fail, pending or offline", value);
  o.settings.emplace_back("store.answer", value);
  return "";
}

// Compares the whole argument, so "--seed=7" is unknown and the value must follow as an argument
// of its own. The pointer stays valid because it points into a static table that never changes.
// The alias is tested for null first, since most rows have none.
const CommandLineOption* FindOption(const std::string& arg) {
  for (const CommandLineOption& option : CommandLineOptions()) {
    if (arg == option.name || (option.alias && arg == option.alias)) return &option;
  }
  return nullptr;
}

// Gives the left column of the help, such as "--seed N", or the bare name for an option without a
// value.
std::string TermOf(const CommandLineOption& option) {
  return option.argument ? std::string(option.name) + " " + option.argument : option.name;
}

// A row may be added anywhere in the table: the help and the manual page
// show the sections in their order, and rows within one in the table's.
// The options come after the table's own rows of their section.
std::vector<HelpEntry> WithOptionsBySection(std::vector<HelpEntry> entries) {
  for (const CommandLineOption& option : CommandLineOptions()) {
    entries.push_back({HelpEntry::Section::Option, TermOf(option), option.help});
  }
  // The sort must be stable: only the section is compared, and a plain sort could shuffle the rows
  // within one. The sections follow the order of the enumerators, so reordering HelpEntry::Section
  // reorders the help.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HelpEntry& a, const HelpEntry& b) { return a.section < b.section; });
  return entries;
}

}  // namespace

// In the order the help shows them.
const std::vector<CommandLineOption>& CommandLineOptions() {
  // Each row holds the name, the argument's placeholder, the help text, the action and perhaps an
  // alias. The placeholder does more than document: a null one tells ParseCommandLine to take no
  // value, so a row whose action needs one must name it. A row added here is parsed and shown in
  // the help with no other change. The table is built on the first call and then shared.
  static const std::vector<CommandLineOption> options{
      {"--headless", nullptr, "run with no window, as fast as possible (1/60 s frames)", TurnOn(&Options::headless)},
      {"--data-dir", "DIR",
       "where preferences, logs and the cloud folder live (default: $XDG_DATA_HOME/gelbound, or "
       "~/.local/share/gelbound when XDG_DATA_HOME is unset or empty)",
       Keep(&Options::dataDir)},
      {"--scene", "NAME", "start in scene NAME (default: menu)", Keep(&Options::scene)},
      {"--seconds", "S",
       "simulated seconds to run headless (default: 5, or the script's length when a script is given)", SetSeconds},
      {"--seed", "N", "seed the game's random source (default: the clock)", SetSeed},
      {"--bot", nullptr, "an autopilot plays whatever scene is on", TurnOn(&Options::bot)},
      {"--script", "FILE", "run timed actions from FILE, one a line (the script lines below)",
       Keep(&Options::scriptPath)},
      {"--replay", "FILE",
       "re-simulate a kept run (DATA_DIR/runs/*.replay) with nothing saved, compare its state at every "
       "checkpoint, print its summary and exit; 1 names the first checkpoint that differs, or why the file is "
       "refused (damaged, cut short, another version of the game). Headless, unless --window is given: then it "
       "shows the run at its recorded pace (Space pauses, 1, 2 and 4 set the speed, the arrows seek, Escape ends)",
       Keep(&Options::replayPath)},
      {"--set-pref", "KEY=int:V|float:V|string:V", "write a preference before the scene starts (repeatable)", AddPref},
      {"--setting", "KEY=VALUE", "override a setting of settings.cfg (repeatable)", AddSetting},
      {"--print-prefs", nullptr, "at exit, print every preference, sorted by key, as key<TAB>type<TAB>value",
       TurnOn(&Options::printPrefs)},
      {"--cloud-dir", "DIR",
       "the game services' cloud folder (default: DATA_DIR/cloud); two data folders sharing one cloud are two devices",
       SetFolder("cloudDir")},
      {"--offline", nullptr, "no network", GoOffline},
      {"--fail", "OP=N",
       "the next N sign-ins, saved-game opens, reads, commits, advert loads or purchases fail (OP: signin, open, "
       "read, commit, adload, purchase)",
       AddFailures},
      {"--latency", "S", "game-services, advert and store answers arrive S seconds later", SetLatency},
      {"--ads", "fill|nofill|offline", "adverts load (default), never load, or fail as offline", SetAdFill},
      {"--store-dir", "DIR",
       "the store's folder, its ledger of purchases (default: DATA_DIR/store); two data folders sharing one store "
       "folder are two devices of one store account",
       SetFolder("storeDir")},
      {"--store", "ok|cancel|fail|pending|offline",
       "how the store's purchase sheet is answered: paid (default), cancelled, declined, left pending for a few "
       "seconds, or no store reached; a headless run answers it by itself, the window waits for Buy or Cancel",
       SetStoreAnswer},
      {"--print-purchases", nullptr,
       "at exit, print the store's ledger, a purchase a line: token, product, state (pending, purchased, granted, "
       "acknowledged, consumed, cancelled or failed) and time",
       TurnOn(&Options::printPurchases)},
      {"--print-ads", nullptr, "at exit, print the adverts loaded, shown, closed and rewarded, one line each",
       TurnOn(&Options::printAds)},
      {"--print-cloud", nullptr, "at exit, print the cloud save, the achievements and the leaderboards",
       TurnOn(&Options::printCloud)},
      {"--print-notifications", nullptr, "at exit, print every scheduled and displayed notification",
       TurnOn(&Options::printNotifications)},
      {"--list-ui", nullptr, "once the scene has started, print its buttons and inputs", TurnOn(&Options::listUi)},
      {"--print-ui", nullptr,
       "at exit, print every shown widget as kind<TAB>path<TAB>x<TAB>y<TAB>width<TAB>height<TAB>text, its rectangle "
       "in pixels of the --window size (kinds: button, input, stick, bar, text, image)",
       TurnOn(&Options::printUi)},
      {"--screenshot", "FILE.png", "at exit, save the last frame (also headless)", Keep(&Options::screenshotPath)},
      {"--events", "FILE",
       "write the run's events (waves, kills, hits, pickups, upgrades, deaths) to FILE, one JSON object a line",
       KeepFile(&Options::eventsPath)},
      {"--frame-log", "FILE",
       "write what each frame cost to FILE, one line a frame: the wall clock's seconds, the frame's length, the "
       "update, the fixed steps it ran, the drawing and the present (milliseconds), the objects alive and the "
       "enemies among them (F2 in the window shows the frame rate and a graph of the frame times)",
       KeepFile(&Options::frameLogPath)},
      {"--window", "WxH", "the window's (or headless screenshot's) size (default: 1280x720)", SetWindowSize},
      {"--fullscreen", nullptr, "start full screen (F11 toggles it in the window)", TurnOn(&Options::fullscreen)},
      {"--physics-overlay", nullptr, "draw colliders, layers and the flow field (F3 in the window)",
       TurnOn(&Options::physicsOverlay)},
      {"--write-icons", "DIR",
       "write the game's icons into DIR as an icon theme (hicolor: PNG from 16 to 512 px, and SVG) and exit",
       Keep(&Options::writeIconsDir)},
      {"--help", nullptr, "print this help and exit", TurnOn(&Options::help), "-h"},
      {"--version", nullptr, "print the game's version and exit", TurnOn(&Options::version)},
  };
  return options;
}

// Applies the options from left to right and stops at the first error; what was set before it
// stays in the result, so the caller must look at `error` first. The program's own name must not
// be among `args`, as it would be read as an unknown option.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const CommandLineOption* option = FindOption(args[i]);
    if (!option) {
      // These two messages are whole sentences, while those from an action get the option's name
      // put in front below.
      parsed.error = "unknown option \"" + args[i] + "\" (see --help)";
    } else if (option->argument && i + 1 >= args.size()) {
      parsed.error = std::string(option->name) + " needs a value";
    } else {
      // Stepping `i` here consumes the value, and the loop's own step then moves on to the next
      // option. The value is taken whatever it looks like: "--scene --bot" asks for a scene called
      // "--bot". The check above guarantees that there is an argument to take.
      const std::string problem = option->action(option->argument ? args[++i] : "", parsed.options);
      if (!problem.empty()) parsed.error = std::string(option->name) + " " + problem;
    }
  }
  return parsed;
}

// The blank fields have a meaning that UsageText relies on: an entry with no term is a paragraph,
// and one with no text is a term on a line of its own. The rows for the options are not written
// here but merged in from CommandLineOptions, so the two cannot drift apart.
const std::vector<HelpEntry>& HelpEntries() {
  using S = HelpEntry::Section;
  static const std::vector<HelpEntry> entries = WithOptionsBySection({
      {S::Usage, "gelbound [options]", ""},
      {S::Usage, "gelbound profile new NICK [--data-dir DIR] [--decimal-comma|--decimal-point]", ""},
      {S::Usage, "gelbound profile roundtrip [FILE|-] [--decimal-comma|--decimal-point]", ""},
      {S::Description, "",
       "Gelbound is a top-down action game about slimes: a Mage, an Archer or a Swordsman fights endless arena "
       "waves and dungeon runs, and levels up and gears up in the menu between runs. With no options it opens "
       "the game window on the menu."},
      {S::Description, "",
       "\"gelbound profile new\" prints the profile text a new profile for NICK composes; \"gelbound profile "
       "roundtrip\" loads a stored profile text (a file, or standard input) as the game does at start-up and "
       "prints what it composes again. Both write no saved data."},
      {S::ScriptLine, "",
       "A script is a text file of timed actions, one a line; blank lines and lines starting with # are "
       "skipped. Every line is checked before the run starts."},
      {S::ScriptLine, "wait S", "let S simulated seconds pass before the next action"},
      {S::ScriptLine, "press LABEL_OR_NAME",
       "tap the first shown, interactable button whose binding label or object name matches; none matching, "
       "or one lying under an advert on screen, fails the run"},
      {S::ScriptLine, "click X Y [double]",
       "click at layout pixel (X, Y) of the 1280 x 720 layout as the mouse does; double: again 150 ms later"},
      {S::ScriptLine, "call LABEL", "run a registered operation on the first component of that class in the scene"},
      {S::ScriptLine, "type NAME TEXT", "type TEXT into the input field named NAME and end the edit"},
      {S::ScriptLine, "choose NAME N", "pick option N (from 0) of the shown choice list named NAME"},
      {S::ScriptLine, "slide NAME V", "move the shown slider named NAME to V (kept within its range)"},
      {S::ScriptLine, "key N", "press number key N (1 to 6)"},
      {S::ScriptLine, "axis Horizontal|Vertical V", "hold a keyboard axis at V (-1 to 1)"},
      {S::ScriptLine, "fire on|off", "hold or release the fire button"},
      {S::ScriptLine, "joystick move|aim X Y", "hold the shown joystick of that role at (X, Y); 0 0 lets go"},
      {S::ScriptLine, "place NAME_OR_TAG X Y",
       "put the first active object of that name (else tag) at the world point (X, Y), its body with it, as a "
       "developer console's teleport"},
      {S::ScriptLine, "place NAME_OR_TAG OTHER",
       "the same, onto the first active object named (else tagged) OTHER: place Player end reaches the dungeon's exit"},
      {S::ScriptLine, "pause", "the application going to the background"},
      {S::ScriptLine, "resume", "the application coming back"},
      {S::ScriptLine, "quit", "the application's quit event, then the run ends"},
      {S::File, "DATA_DIR/prefs.sqlite", "the preferences, among them the profile"},
      {S::File, "DATA_DIR/gelbound.log", "the debug log"},
      {S::File, "DATA_DIR/cloud/",
       "the local game services' cloud: the account, the saved game, achievements and leaderboards"},
      {S::File, "DATA_DIR/store/",
       "the local store's ledger of the account's purchases; a damaged ledger is kept beside it as "
       "ledger.damaged-STAMP"},
      {S::File, "DATA_DIR/runs/",
       "the last 30 arena, dungeon and test-room runs, each kept as a replay of its inputs (settings.cfg: "
       "replays = false keeps none)"},
      {S::File, "DATA_DIR/notifications.txt", "the scheduled and displayed reminders"},
      {S::File, "DATA_DIR/settings.cfg",
       "optional key = value lines for things set outside the game's screens: the window size, full screen, "
       "the keys, the decimal separator, the network and the community links"},
      {S::File, "PREFIX/share/gelbound/fonts/",
       "the game's fonts, found from where the executable is (PREFIX/bin/gelbound, or PREFIX/games/gelbound "
       "as Debian installs games)"},
      {S::ExitStatus, "0", "a good run"},
      {S::ExitStatus, "1",
       "the run failed (a script action that could not be carried out, a file not written, a replay that differs or is "
       "refused)"},
      {S::ExitStatus, "2", "a usage error (unknown option, unknown scene, bad script line)"},
      {S::Environment, "XDG_DATA_HOME", "the base of the default data folder"},
      {S::Environment, "HOME", "the base of the default data folder when XDG_DATA_HOME is unset or empty"},
  });
  return entries;
}

namespace {

// Of the 80 columns, 24 go to the term with its indent and gap, which leaves 56 for the text
// beside it.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kTermWidth = 24;

// `text` broken into lines of at most `width` characters at spaces.
std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
  // Empty text gives no lines at all, which UsageText uses to spot entries that are only a term. A
  // word longer than `width` is not split but gets a line to itself, which then runs over.
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the space that would join the word on. With a width of 10, "alpha beta" comes to 5
    // + 1 + 4 = 10 and fits, and a following "gamma" starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  // The loop stores a line only when the next word overflows it, so the last one is still waiting
  // here.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The indent counts towards the 80 columns. It must stay below them, since the subtraction is
// unsigned.
void AppendIndented(std::string& out, const std::string& text, std::size_t indent) {
  for (const std::string& line : Wrap(text, kHelpWidth - indent)) out += std::string(indent, ' ') + line + "\n";
}

// An empty heading means that none is printed. The switch has no default, so a compiler that warns
// about unhandled enumerators can point out a new section; the last return serves values outside
// the enum.
const char* HelpHeading(HelpEntry::Section section) {
  switch (section) {
    case HelpEntry::Section::Usage: return "Usage:";
    case HelpEntry::Section::Description: return "";
    case HelpEntry::Section::Option: return "Options:";
    case HelpEntry::Section::ScriptLine: return "Script lines:";
    case HelpEntry::Section::File: return "Files:";
    case HelpEntry::Section::ExitStatus: return "Exit status:";
    case HelpEntry::Section::Environment: return "Environment:";
  }
  return "";
}

}  // namespace

// Walks the sorted entries once and starts a new block whenever the section changes. This depends
// on the entries of a section standing together, as the sort in WithOptionsBySection leaves them;
// scattered ones would print their heading again.
std::string UsageText() {
  std::string out;
  std::optional<HelpEntry::Section> section;
  for (const HelpEntry& entry : HelpEntries()) {
    // An empty optional equals no section, so the first entry counts as new, and the test below
    // adds no blank line ahead of it.
    const bool newSection = entry.section != section;
    if (newSection) {
      if (section) out += "\n";
      section = entry.section;
      if (*HelpHeading(entry.section)) out += std::string(HelpHeading(entry.section)) + "\n";
    }
    if (entry.term.empty()) {
      // Paragraphs are parted by a blank line, but the first one in a section follows its heading
      // directly.
      if (!newSection) out += "\n";
      AppendIndented(out, entry.text, entry.section == HelpEntry::Section::Description ? 0 : 2);
      continue;
    }
    std::string line = "  " + entry.term;
    const std::vector<std::string> text = Wrap(entry.text, kHelpWidth - kTermWidth);
    // The usage lines end here: they have a term and no text, and the term is not wrapped.
    if (text.empty()) {
      out += line + "\n";
      continue;
    }
    // A term that leaves no room for a gap goes on its own line with the text below it. With the
    // two-space indent, a term of 21 characters makes 23 and still shares the row, while one of 22
    // does not. This also keeps the padding below from going under zero, which would wrap to a
    // huge count.
    if (line.size() + 1 > kTermWidth) {
      out += line + "\n";
      line.clear();
    }
    for (const std::string& part : text) {
      // The first line pads out the term, if it is still there; after the clear, the later ones
      // are padded by the full 24 columns, so the text lines up.
      out += line + std::string(kTermWidth - line.size(), ' ') + part + "\n";
      line.clear();
    }
  }
  return out;
}

// Null and empty count alike as unset for both arguments. A home of "/home/a" gives
// "/home/a/.local/share/gelbound"; with neither set, the path starts at "." and so depends on the
// directory the game runs from.
std::string DefaultDataDir(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/gelbound";
  const std::string base = home && *home ? home : ".";
  return base + "/.local/share/gelbound";
}

}  // namespace gelbound
