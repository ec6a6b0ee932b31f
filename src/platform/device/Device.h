#pragma once

#include <optional>
#include <string>

#include "platform/core/Vector.h"

namespace gelbound {

// A wall-clock reading in the player's time zone; month 1–12, day 1–31.
struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The size of a screen in points: a CSS pixel in the browser, a pixel of a
// desktop window at its system's scale. A fingertip covers about 44 of them
// on any screen, whatever its pixels.
struct ScreenPoints {
  float width = 1280.0f;
  float height = 720.0f;
};

// A phone's screen, held sideways: too short for the desktop layout's
// controls to take a fingertip, however many pixels it has (a tablet's short
// side is 600 points or more, a phone's 320 to 430).
bool IsPhoneSized(ScreenPoints screen);

// What the game asks of the machine it runs on, besides input and output.
class Device {
 public:
  virtual ~Device() = default;

  virtual LocalDateTime Now() const = 0;
  // The character between a number's whole and fractional parts in the
  // player's number format; every game text formats numbers with it.
  virtual char DecimalSeparator() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Hands an http or https link to the system's browser. False when the link
  // is refused or the browser could not be started.
  virtual bool OpenURL(const std::string& url) = 0;
  // Whether the game can end itself; a browser page cannot close its own tab,
  // so there the game offers no way out that leads nowhere.
  virtual bool CanQuit() const { return true; }
  // Whether the system promised to keep the saves when it runs short of
  // space (a browser's storage); none where the saves are files of their own.
  virtual std::optional<bool> SavesKeptForGood() const { return std::nullopt; }
  // The game language the player's system asks for ("en", "ru"): what the
  // Language setting's Auto speaks.
  virtual std::string SystemLanguage() const { return "en"; }
  // The screen the game is shown on, as its window is now: a scene built
  // now takes the phone layout when it is phone-sized.
  virtual ScreenPoints Screen() const { return {}; }
};

}  // namespace gelbound
