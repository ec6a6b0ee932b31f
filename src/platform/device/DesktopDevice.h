#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace gelbound {

// Whether a link may be handed to the desktop's opener: an absolute http or
// https address (scheme in any case) with a host, an optional numeric port,
// and nothing but printable ASCII URL characters and well-formed %XX escapes.
// User names in the address ("user@host") are refused, as are spaces,
// control characters and non-ASCII bytes.
bool IsOpenableLink(std::string_view url);

// The desktop (Linux) device: local time from the C library, the decimal
// separator of the user's LC_NUMERIC locale, and links opened by xdg-open.
class DesktopDevice : public Device {
 public:
  // `decimalSeparator` overrides the locale's; `networkReachable` is what
  // IsNetworkReachable reports (the desktop build has no reachability probe);
  // `opener` is the program run as `opener URL`, looked up in PATH.
  explicit DesktopDevice(std::optional<char> decimalSeparator = std::nullopt, bool networkReachable = true,
                         std::string opener = "xdg-open");

  LocalDateTime Now() const override;
  char DecimalSeparator() const override;
  bool IsNetworkReachable() const override;
  bool OpenURL(const std::string& url) override;
  bool CanQuit() const override;
  std::optional<bool> SavesKeptForGood() const override;
  // The desktop's language variables as the game started with them; the
  // browser's languages on the web.
  std::string SystemLanguage() const override { return systemLanguage_; }
  ScreenPoints Screen() const override { return screen_; }
  // Told by the window (or the headless run's window size) as it changes.
  void SetScreen(ScreenPoints screen) { screen_ = screen; }

  // The decimal separator of the LC_NUMERIC locale the environment names
  // (LC_ALL, LC_NUMERIC, LANG), read without changing the process's locale;
  // '.' when that locale is not installed or uses a multi-byte separator.
  static char LocaleDecimalSeparator();

 private:
  char decimalSeparator_;
  bool networkReachable_;
  std::string opener_;
  std::string systemLanguage_;
  ScreenPoints screen_;
};

}  // namespace gelbound
