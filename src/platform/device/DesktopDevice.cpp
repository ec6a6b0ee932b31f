#include "platform/device/DesktopDevice.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Languages.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace gelbound {

namespace {

constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lowerCase[i]) return false;
  }
  return true;
}

// Characters that may follow the host: RFC 3986's unreserved, sub-delims,
// ':', '@', '/', '?', '#' and the '%' of an escape.
bool IsTailChar(char c) { return IsAlpha(c) || IsDigit(c) || std::strchr("-._~!$&'()*+,;=:@/?#%", c) != nullptr; }

bool IsEscapedTail(std::string_view tail) {
  for (size_t i = 0; i < tail.size(); ++i) {
    // strchr finds the terminating NUL, so a NUL byte is refused here.
    if (tail[i] == '\0' || !IsTailChar(tail[i])) return false;
    if (tail[i] == '%') {
      if (i + 2 >= tail.size()) return false;
      if (!IsHexDigit(tail[i + 1]) || !IsHexDigit(tail[i + 2])) return false;
      i += 2;
    }
  }
  return true;
}

// A registered name: dot-separated labels of letters, digits and inner hyphens.
bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  size_t start = 0;
  while (true) {
    const size_t dot = host.find('.', start);
    const std::string_view label = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
    if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      if (!IsAlpha(c) && !IsDigit(c) && c != '-') return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// The inside of "[...]": an IPv6 address, possibly ending in dotted IPv4.
bool IsIpv6Literal(std::string_view host) {
  if (host.find(':') == std::string_view::npos) return false;
  for (char c : host) {
    if (!IsHexDigit(c) && c != ':' && c != '.') return false;
  }
  return true;
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  int value = 0;
  for (char c : port) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return value <= 65535;
}

bool IsAuthority(std::string_view authority) {
  std::string_view port;
  bool hasPort = false;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1))) return false;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      hasPort = true;
      port = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    if (!IsHostName(authority.substr(0, colon))) return false;
    if (colon != std::string_view::npos) {
      hasPort = true;
      port = authority.substr(colon + 1);
    }
  }
  return !hasPort || IsPort(port);
}

// A link as it can go into the log: control and non-ASCII bytes escaped.
std::string Printable(std::string_view text) {
  constexpr size_t kMaxShown = 200;
  std::string shown;
  for (char c : text.substr(0, kMaxShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  if (text.size() > kMaxShown) shown += "...";
  return shown;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  if (url.size() > kMaxLinkLength) return false;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, schemeEnd);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  const std::string_view rest = url.substr(schemeEnd + 3);
  const size_t authorityEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authorityEnd);
  const std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  return IsAuthority(authority) && IsEscapedTail(tail);
}

namespace {

std::string StartingLanguage() {
#ifdef __EMSCRIPTEN__
  // The browser's languages, most wanted first, one a line.
  char joined[512] = {};
  EM_ASM(
      {
        const list =
            navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
        stringToUTF8(list.join("\n"), $0, $1);
      },
      joined, static_cast<int>(sizeof joined));
  std::vector<std::string> languages;
  for (std::string_view rest = joined; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    languages.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return LanguageOfList(languages);
#else
  return LanguageOfEnvironment([](const char* name) { return std::getenv(name); });
#endif
}

}  // namespace

DesktopDevice::DesktopDevice(std::optional<char> decimalSeparator, bool networkReachable, std::string opener)
    : decimalSeparator_(decimalSeparator.value_or(LocaleDecimalSeparator())),
      networkReachable_(networkReachable),
      opener_(std::move(opener)),
      systemLanguage_(StartingLanguage()) {}

LocalDateTime DesktopDevice::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  tzset();  // localtime_r alone may keep a time zone read before TZ changed
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

char DesktopDevice::DecimalSeparator() const { return decimalSeparator_; }

bool DesktopDevice::IsNetworkReachable() const { return networkReachable_; }

char DesktopDevice::LocaleDecimalSeparator() {
  // "" takes the locale the environment names, as setlocale(LC_NUMERIC, "")
  // would, but into a private locale object.
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (!numeric) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  const char separator = radix && radix[0] != '\0' && radix[1] == '\0' ? radix[0] : '.';
  freelocale(numeric);
  return separator;
}

bool DesktopDevice::CanQuit() const {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

std::optional<bool> DesktopDevice::SavesKeptForGood() const {
#ifdef __EMSCRIPTEN__
  // The page asks once there is a save; until the browser answers they are not.
  return EM_ASM_INT({ return Module.gelbound.savesKept ? 1 : 0; }) == 1;
#else
  return std::nullopt;
#endif
}

bool DesktopDevice::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Debug::LogError("device: refusing to open the link \"" + Printable(url) + "\"");
    return false;
  }
#ifdef __EMSCRIPTEN__
  // In the browser the page opens it, in a new tab that cannot reach the game's.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
#else

  // The opener gets the link as its only argument, no shell in between; it
  // starts with default signal handling, in its own process group (a Ctrl-C
  // meant for the game leaves the browser alone), with stdin from /dev/null
  // and none of the game's other files.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  sigset_t allSignals;
  sigfillset(&allSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string program = opener_;
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);

  if (error != 0) {
    Debug::LogError("device: cannot start " + opener_ + " for \"" + url + "\": " + std::strerror(error));
    return false;
  }

  // Openers hand the link to a browser and exit; a waiting thread per launch
  // collects the exit status so no zombie is left, without the game touching
  // SIGCHLD or stalling a frame.
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return true;
#endif
}

}  // namespace gelbound
