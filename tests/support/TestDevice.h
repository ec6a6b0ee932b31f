/*
 * Answers the engine's questions about the device from public fields, so a test changes an answer
 * by assigning a field, even in mid-run. The time stands still until the test moves it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace gelbound::testing {

// A device whose answers the test sets, and which remembers opened links.
class TestDevice : public Device {
 public:
  LocalDateTime now{2026, 12, 23, 12, 0, 0};
  char separator = '.';
  bool reachable = true;
  std::string systemLanguage = "en";
  std::vector<std::string> opened;

  LocalDateTime Now() const override { return now; }
  char DecimalSeparator() const override { return separator; }
  bool IsNetworkReachable() const override { return reachable; }
  std::string SystemLanguage() const override { return systemLanguage; }
  bool OpenURL(const std::string& url) override {
    // A refused link is not added to `opened`.
    if (refuseLinks) return false;
    opened.push_back(url);
    return true;
  }
  bool refuseLinks = false;  // no browser on this device
  bool quits = true;
  bool CanQuit() const override { return quits; }
  // Empty unless the test sets it, which is an answer distinct from true and false.
  std::optional<bool> savesKept;
  std::optional<bool> SavesKeptForGood() const override { return savesKept; }
  ScreenPoints screen;
  ScreenPoints Screen() const override { return screen; }
};

}  // namespace gelbound::testing
