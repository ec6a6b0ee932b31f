#pragma once

#include <memory>

namespace gelbound {

class Engine;
class LocalAdverts;
class LocalGameServices;
class LocalNotifications;
class LocalStore;
class Settings;

// The platform's SDKs as the desktop stands them in, made from the settings
// (their folders under "dataDir") and given to an engine, which they outlive.
struct LocalServices {
  LocalServices();
  LocalServices(LocalServices&&) noexcept;
  LocalServices& operator=(LocalServices&&) noexcept;
  ~LocalServices();

  static LocalServices FromSettings(const Settings& settings);
  void AttachTo(Engine& engine);

  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<LocalGameServices> gameServices;
  std::unique_ptr<LocalAdverts> adverts;
  std::unique_ptr<LocalStore> store;
};

}  // namespace gelbound
