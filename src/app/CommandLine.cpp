/*
 * Turns the program's arguments into an Options value and composes the text of --help.
 * ParseCommandLine walks the arguments once and stops at the first usage error, which it leaves as
 * a message in the result. Options that are settings by another name become text pairs in the
 * settings list, in the order given. The help is a table sorted by section once, which UsageText
 * lays out in two columns with the wrapping helpers. Nothing here prints or exits; that is left to
 * the caller.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/FloatText.h"

namespace gelbound {

namespace {

// A row may be added anywhere in the table: the help and the manual page
// show the sections in their order, and rows within one in the table's.
std::vector<HelpEntry> SortedBySection(std::vector<HelpEntry> entries) {
  // The sort has to be stable: rows of one section compare equal and must keep their order in the
  // table.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HelpEntry& a, const HelpEntry& b) { return a.section < b.section; });
  return entries;
}

// Reads a whole number and accepts it only when the entire text was used: "12" passes, while
// "12x", " 12", "+12" and an empty text fail, as does a number too large for T. With an unsigned T
// a minus sign fails too. A false result may still have written to out, as "12x" does, so out is
// to be used after a true result alone.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// Copies a reading into out when there is one; otherwise out keeps its old value.
template <class T>
bool Assign(std::optional<T> value, T& out) {
  if (value) out = *value;
  return value.has_value();
}

// For float and double these plain overloads win over the template above, so decimals are read by
// FloatText and not by std::from_chars.
bool ParseNumber(const std::string& text, float& out) { return Assign(FloatText::ReadFloat(text), out); }
bool ParseNumber(const std::string& text, double& out) { return Assign(FloatText::ReadDouble(text), out); }

}  // namespace

// Splits at the first '=' and then at the first ':' after it, so a key may hold a colon and a
// string value may hold both signs. With "gold=int:25", eq is 4 and colon 8, which gives key
// "gold", type "int" and value "25". The error is written just on failure and must not be null
// then.
std::optional<PrefAssignment> ParsePrefAssignment(const std::string& text, std::string* error) {
  const auto eq = text.find('=');
  const auto colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
  if (eq == 0 || eq == std::string::npos || colon == std::string::npos) {
    *error = "--set-pref expects KEY=int:V, KEY=float:V or KEY=string:V, not \"" + text + "\"";
    return std::nullopt;
  }
  PrefAssignment a;
  a.key = text.substr(0, eq);
  const std::string type = text.substr(eq + 1, colon - eq - 1);
  const std::string value = text.substr(colon + 1);
  if (type == "int") {
    a.type = PrefType::Int;
    if (!ParseNumber(value, a.intValue)) {
      *error = "--set-pref " + a.key + ": \"" + value + "\" is not a whole number";
      return std::nullopt;
    }
  } else if (type == "float") {
    a.type = PrefType::Float;
    if (!ParseNumber(value, a.floatValue)) {
      *error = "--set-pref " + a.key + ": \"" + value + "\" is not a number";
      return std::nullopt;
    }
  } else if (type == "string") {
    a.type = PrefType::String;
    a.stringValue = value;
  } else {
    *error = "--set-pref " + a.key + ": unknown type \"" + type + "\" (int, float or string)";
    return std::nullopt;
  }
  return a;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  Options& o = parsed.options;
  // The error text is also the loop's stop signal: after the first bad option the remaining
  // arguments aren't read, and the options gathered so far stay in the result.
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and moves i onto it, so the loop won't read it as an
    // option. It takes that argument whatever it looks like: "--scene --bot" names a scene
    // "--bot". At the end of the list it sets the error and returns null, so callers test the
    // pointer before use. After the move arg still refers to the option itself.
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--bot") {
      o.bot = true;
    } else if (arg == "--print-prefs") {
      o.printPrefs = true;
    } else if (arg == "--print-cloud") {
      o.printCloud = true;
    } else if (arg == "--print-notifications") {
      o.printNotifications = true;
    } else if (arg == "--print-ads") {
      o.printAds = true;
    } else if (arg == "--ads") {
      if (const std::string* v = value()) {
        if (*v == "fill" || *v == "nofill" || *v == "offline") {
          o.settings.emplace_back("ads.fill", *v);
        } else {
          parsed.error = "--ads expects fill, nofill or offline, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--offline") {
      o.settings.emplace_back("offline", "true");
    } else if (arg == "--cloud-dir") {
      if (const std::string* v = value()) {
        // Relative to where the command was given; settings.cfg's is relative to the data folder.
        if (v->empty())
          parsed.error = "--cloud-dir needs a folder";
        else
          o.settings.emplace_back("cloudDir", std::filesystem::absolute(*v).string());
      }
    } else if (arg == "--latency") {
      if (const std::string* v = value()) {
        double s = 0.0;
        // The number is read just to check it; the setting keeps the text as typed. A NaN fails
        // here as well, since it is not >= 0.
        if (ParseNumber(*v, s) && s >= 0.0) {
          o.settings.emplace_back("latency", *v);
        } else {
          parsed.error = "--latency expects a number of seconds, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--fail") {
      if (const std::string* v = value()) {
        const auto eq = v->find('=');
        int count = 0;
        // Without an '=' op is empty and matches none of the names, so the test below stops before
        // it takes the part after the sign. "read=2" adds the setting fail.read with the value 2.
        const std::string op = eq == std::string::npos ? "" : v->substr(0, eq);
        if ((op == "signin" || op == "open" || op == "read" || op == "commit" || op == "adload") &&
            ParseNumber(v->substr(eq + 1), count) && count >= 0) {
          o.settings.emplace_back("fail." + op, v->substr(eq + 1));
        } else {
          parsed.error = "--fail expects signin=N, open=N, read=N, commit=N or adload=N, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--write-icons") {
      if (const std::string* v = value()) o.writeIconsDir = *v;
    } else if (arg == "--list-ui") {
      o.listUi = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--data-dir") {
      if (const std::string* v = value()) o.dataDir = *v;
    } else if (arg == "--scene") {
      if (const std::string* v = value()) o.scene = *v;
    } else if (arg == "--script") {
      if (const std::string* v = value()) o.scriptPath = *v;
    } else if (arg == "--screenshot") {
      if (const std::string* v = value()) o.screenshotPath = *v;
    } else if (arg == "--events") {
      if (const std::string* v = value()) o.eventsPath = *v;
    } else if (arg == "--physics-overlay") {
      o.physicsOverlay = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--window") {
      if (const std::string* v = value()) {
        // Splits at the first x: "1280x720" gives 1280 and 720. A second x, as in "1280x720x2",
        // stays in the height text and makes it fail as a number. Both bounds are allowed values,
        // so 64x64 passes and 63x64 doesn't.
        const auto x = v->find('x');
        int w = 0;
        int h = 0;
        if (x != std::string::npos && ParseNumber(v->substr(0, x), w) && ParseNumber(v->substr(x + 1), h) && w >= 64 &&
            h >= 64 && w <= 16384 && h <= 16384) {
          o.windowSize = std::make_pair(w, h);
        } else {
          parsed.error = "--window expects WIDTHxHEIGHT (64 to 16384 each), not \"" + *v + "\"";
        }
      }
    } else if (arg == "--seconds") {
      if (const std::string* v = value()) {
        double s = 0.0;
        if (ParseNumber(*v, s) && s >= 0.0) {
          o.seconds = s;
        } else {
          parsed.error = "--seconds expects a number of seconds, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--seed") {
      if (const std::string* v = value()) {
        std::uint64_t seed = 0;
        // The full unsigned 64-bit range is accepted; "-1" isn't, because the seed is unsigned.
        if (ParseNumber(*v, seed)) {
          o.seed = seed;
        } else {
          parsed.error = "--seed expects a whole number, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--set-pref") {
      if (const std::string* v = value()) {
        // ParsePrefAssignment writes its message straight into parsed.error, which also ends the
        // loop. Good assignments are kept in order, repeated keys included.
        if (auto a = ParsePrefAssignment(*v, &parsed.error)) o.setPrefs.push_back(std::move(*a));
      }
    } else if (arg == "--setting") {
      if (const std::string* v = value()) {
        const auto eq = v->find('=');
        // The key must not be empty but the value may be, and the value may itself hold an '='.
        // The key isn't compared with a list of names here.
        if (eq == std::string::npos || eq == 0) {
          parsed.error = "--setting expects KEY=VALUE, not \"" + *v + "\"";
        } else {
          o.settings.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        }
      }
    } else {
      parsed.error = "unknown option \"" + arg + "\" (see --help)";
    }
  }
  return parsed;
}

// The table is built and sorted on the first call and lives until the program ends, so callers may
// keep the reference. A row with a null term is a paragraph across the page; one with an empty
// text is a term alone.
const std::vector<HelpEntry>& HelpEntries() {
  using S = HelpEntry::Section;
  static const std::vector<HelpEntry> entries = SortedBySection({
      {S::Usage, "gelbound [options]", ""},
      {S::Usage, "gelbound profile new NICK [--data-dir DIR] [--decimal-comma|--decimal-point]", ""},
      {S::Usage, "gelbound profile roundtrip [FILE|-] [--decimal-comma|--decimal-point]", ""},
      {S::Description, nullptr,
       "Gelbound is a top-down action game about slimes: a Mage, an Archer or a Swordsman fights endless arena "
       "waves and dungeon runs, and levels up and gears up in the menu between runs. With no options it opens "
       "the game window on the menu."},
      {S::Description, nullptr,
       "\"gelbound profile new\" prints the profile text a new profile for NICK composes; \"gelbound profile "
       "roundtrip\" loads a stored profile text (a file, or standard input) as the game does at start-up and "
       "prints what it composes again. Both write no saved data."},
      {S::Option, "--headless", "run with no window, as fast as possible (1/60 s frames)"},
      {S::Option, "--data-dir DIR",
       "where preferences, logs and the cloud folder live (default: $XDG_DATA_HOME/gelbound, or "
       "~/.local/share/gelbound when XDG_DATA_HOME is unset or empty)"},
      {S::Option, "--scene NAME", "start in scene NAME (default: menu)"},
      {S::Option, "--seconds S",
       "simulated seconds to run headless (default: 5, or the script's length when a script is given)"},
      {S::Option, "--seed N", "seed the game's random source (default: the clock)"},
      {S::Option, "--bot", "an autopilot plays whatever scene is on"},
      {S::Option, "--script FILE", "run timed actions from FILE, one a line (the script lines below)"},
      {S::Option, "--set-pref KEY=int:V|float:V|string:V", "write a preference before the scene starts (repeatable)"},
      {S::Option, "--setting KEY=VALUE", "override a setting of settings.cfg (repeatable)"},
      {S::Option, "--print-prefs", "at exit, print every preference, sorted by key, as key<TAB>type<TAB>value"},
      {S::Option, "--cloud-dir DIR",
       "the game services' cloud folder (default: DATA_DIR/cloud); two data folders sharing one cloud are "
       "two devices"},
      {S::Option, "--offline", "no network"},
      {S::Option, "--fail OP=N",
       "the next N sign-ins, saved-game opens, reads, commits or advert loads fail (OP: signin, open, read, "
       "commit, adload)"},
      {S::Option, "--latency S", "game-services and advert answers arrive S seconds later"},
      {S::Option, "--ads fill|nofill|offline", "adverts load (default), never load, or fail as offline"},
      {S::Option, "--print-ads", "at exit, print the adverts loaded, shown, closed and rewarded, one line each"},
      {S::Option, "--print-cloud", "at exit, print the cloud save, the achievements and the leaderboards"},
      {S::Option, "--print-notifications", "at exit, print every scheduled and displayed notification"},
      {S::Option, "--list-ui", "once the scene has started, print its buttons and inputs"},
      {S::Option, "--screenshot FILE.png", "at exit, save the last frame (also headless)"},
      {S::Option, "--events FILE",
       "write the run's events (waves, kills, hits, pickups, upgrades, deaths) to FILE, one JSON object a line"},
      {S::Option, "--window WxH", "the window's (or headless screenshot's) size (default: 1280x720)"},
      {S::Option, "--fullscreen", "start full screen (F11 toggles it in the window)"},
      {S::Option, "--physics-overlay", "draw colliders, layers and the flow field (F3 in the window)"},
      {S::Option, "--write-icons DIR",
       "write the game's icons into DIR as an icon theme (hicolor: PNG from 16 to 256 px, and SVG) and exit"},
      {S::Option, "--help", "print this help and exit"},
      {S::Option, "--version", "print the game's version and exit"},
      {S::ScriptLine, nullptr,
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
      {S::File, "DATA_DIR/notifications.txt", "the scheduled and displayed reminders"},
      {S::File, "DATA_DIR/settings.cfg",
       "optional key = value lines for things set outside the game's screens: the window size, full screen, "
       "the keys, the decimal separator, the network and the community links"},
      {S::File, "PREFIX/share/gelbound/fonts/",
       "the game's fonts, found from where the executable is (PREFIX/bin/gelbound, or PREFIX/games/gelbound "
       "as Debian installs games)"},
      {S::ExitStatus, "0", "a good run"},
      {S::ExitStatus, "1", "the run failed (a script action that could not be carried out, a file not written)"},
      {S::ExitStatus, "2", "a usage error (unknown option, unknown scene, bad script line)"},
      {S::Environment, "XDG_DATA_HOME", "the base of the default data folder"},
      {S::Environment, "HOME", "the base of the default data folder when XDG_DATA_HOME is unset or empty"},
  });
  return entries;
}

namespace {

// kHelpWidth is the full line and kTermWidth the column where explanations start, which leaves
// them 80 - 24 = 56 characters.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kTermWidth = 24;

// `text` broken into lines of at most `width` characters at spaces.
std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
  // Words are added greedily. With a width of 7, "one two three" gives "one two", exactly 7, and
  // then "three". A word longer than the width is never split and gets an overlong line to itself.
  // Length is counted in bytes, and an empty text gives no lines.
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The indent is taken off the wrapping width, so that indented text still ends by column 80: an
// indent of 2 wraps at 78.
void AppendIndented(std::string& out, const std::string& text, std::size_t indent) {
  for (const std::string& line : Wrap(text, kHelpWidth - indent)) out += std::string(indent, ' ') + line + "\n";
}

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

// Relies on the entries being sorted: a section starts wherever the value differs from the
// previous row's, so a section scattered through the table would have its heading repeated.
std::string UsageText() {
  std::string out;
  std::optional<HelpEntry::Section> section;
  for (const HelpEntry& entry : HelpEntries()) {
    // section is empty before the first row, and an empty optional differs from any value, so the
    // first row opens a section. The blank line below is left out for it because nothing precedes
    // it.
    const bool newSection = entry.section != section;
    if (newSection) {
      if (section) out += "\n";
      section = entry.section;
      if (*HelpHeading(entry.section)) out += std::string(HelpHeading(entry.section)) + "\n";
    }
    // Paragraphs ignore the two columns. The first in a section follows the heading directly, and
    // later ones get a blank line before them.
    if (!entry.term) {
      if (!newSection) out += "\n";
      AppendIndented(out, entry.text, entry.section == HelpEntry::Section::Description ? 0 : 2);
      continue;
    }
    std::string line = "  " + std::string(entry.term);
    const std::vector<std::string> text = Wrap(entry.text, kHelpWidth - kTermWidth);
    if (text.empty()) {
      out += line + "\n";
      continue;
    }
    // A term needs at least one space before its explanation. "  --print-notifications" is 23
    // characters and just fits; a longer one goes on its own line, and line is cleared so that the
    // explanation starts below it.
    if (line.size() + 1 > kTermWidth) {
      out += line + "\n";
      line.clear();
    }
    // The first part shares the term's line if that still holds the term; later parts are padded
    // by the full 24 spaces. The test above keeps line shorter than kTermWidth, so the unsigned
    // subtraction can't wrap.
    for (const std::string& part : text) {
      out += line + std::string(kTermWidth - line.size(), ' ') + part + "\n";
      line.clear();
    }
  }
  return out;
}

// Null and empty are treated alike for both variables. With neither usable the folder is relative
// to the current one, ./.local/share/gelbound. The path is just composed; the folder isn't created
// here.
std::string DefaultDataDir(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/gelbound";
  const std::string base = home && *home ? home : ".";
  return base + "/.local/share/gelbound";
}

}  // namespace gelbound
