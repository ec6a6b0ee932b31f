#include "app/CommandLine.h"

#include <charconv>

namespace gelbound {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace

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
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string& arg = args[i];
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
      if (const std::string* v = value()) o.settings.emplace_back("cloudDir", *v);
    } else if (arg == "--latency") {
      if (const std::string* v = value()) {
        double s = 0.0;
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
        const std::string op = eq == std::string::npos ? "" : v->substr(0, eq);
        if ((op == "signin" || op == "open" || op == "read" || op == "commit" || op == "adload") &&
            ParseNumber(v->substr(eq + 1), count) && count >= 0) {
          o.settings.emplace_back("fail." + op, v->substr(eq + 1));
        } else {
          parsed.error = "--fail expects signin=N, open=N, read=N, commit=N or adload=N, not \"" + *v + "\"";
        }
      }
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
        const auto x = v->find('x');
        int w = 0;
        int h = 0;
        if (x != std::string::npos && ParseNumber(v->substr(0, x), w) && ParseNumber(v->substr(x + 1), h) &&
            w >= 64 && h >= 64 && w <= 16384 && h <= 16384) {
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
        if (ParseNumber(*v, seed)) {
          o.seed = seed;
        } else {
          parsed.error = "--seed expects a whole number, not \"" + *v + "\"";
        }
      }
    } else if (arg == "--set-pref") {
      if (const std::string* v = value()) {
        if (auto a = ParsePrefAssignment(*v, &parsed.error)) o.setPrefs.push_back(std::move(*a));
      }
    } else if (arg == "--setting") {
      if (const std::string* v = value()) {
        const auto eq = v->find('=');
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

std::string UsageText() {
  return R"(Usage: gelbound [options]
       gelbound profile new NICK | roundtrip [FILE|-]

Opens the game window on the menu. Options:
  --headless            run with no window, as fast as possible (1/60 s frames)
  --data-dir DIR        where preferences, logs and the cloud folder live
                        (default: $XDG_DATA_HOME/gelbound or ~/.local/share/gelbound)
  --scene NAME          start in scene NAME (default: menu)
  --seconds S           simulated seconds to run headless (default: 5, or the
                        script's length when a script is given)
  --seed N              seed the game's random source (default: the clock)
  --bot                 an autopilot plays whatever scene is on
  --script FILE         run timed actions from FILE (see the README)
  --set-pref KEY=int:V|float:V|string:V
                        write a preference before the scene starts (repeatable)
  --setting KEY=VALUE   override a setting of settings.cfg (repeatable)
  --print-prefs         at exit, print every preference as key<TAB>type<TAB>value
  --cloud-dir DIR       the game services' cloud folder (default: DATA_DIR/cloud);
                        two data folders sharing one cloud are two devices
  --offline             no network
  --fail OP=N           the next N sign-ins, opens, reads, commits or advert
                        loads fail (OP: signin, open, read, commit, adload)
  --latency S           game-services and advert answers arrive S seconds later
  --ads fill|nofill|offline
                        adverts load (default), never load, or fail as offline
  --print-ads           at exit, print the adverts loaded, shown, closed, rewarded
  --print-cloud         at exit, print the cloud save, achievements, leaderboards
  --print-notifications at exit, print every scheduled and displayed notification
  --list-ui             once the scene has started, print its buttons and inputs
  --screenshot FILE.png at exit, save the last frame (also headless)
  --events FILE         write the run's events (waves, kills, hits, pickups,
                        upgrades, deaths) to FILE, one JSON object a line
  --window WxH          the window's (or headless screenshot's) size (default 1280x720)
  --fullscreen          start full screen (F11 toggles it in the window)
  --physics-overlay     draw colliders, layers and the flow field (F3 in the window)
  --help, --version
)";
}

std::string DefaultDataDir(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/gelbound";
  const std::string base = home && *home ? home : ".";
  return base + "/.local/share/gelbound";
}

}  // namespace gelbound
