/*
 * Builds the four desktop services from one Settings and connects them to an engine. FromSettings
 * must come before AttachTo, which calls through all four pointers unchecked; a
 * default-constructed object holds only nulls.
 */
#include "app/LocalServices.h"

#include "platform/core/Settings.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/store/LocalStore.h"
#include "services/gameservices/GPGSIds.h"
#include "services/store/StoreProductIds.h"

namespace gelbound {

// These are defined here, where the service types are complete: the header only declares them, and
// unique_ptr needs the whole type to delete one.
LocalServices::LocalServices() = default;
LocalServices::LocalServices(LocalServices&&) noexcept = default;
LocalServices& LocalServices::operator=(LocalServices&&) noexcept = default;
LocalServices::~LocalServices() = default;

LocalServices LocalServices::FromSettings(const Settings& settings) {
  LocalServices services;
  services.notifications = LocalNotifications::FromSettings(settings);
  services.gameServices = LocalGameServices::FromSettings(settings);
  // The ids come from the same settings as the service itself, and are in place before an engine
  // can be attached.
  services.gameServices->SetCatalog(GPGSIds::FromSettings(settings).Catalog());
  services.adverts = LocalAdverts::FromSettings(settings);
  services.store = LocalStore::FromSettings(settings);
  services.store->SetCatalog(StoreProductIds::FromSettings(settings).Catalog());
  return services;
}

void LocalServices::AttachTo(Engine& engine) {
  notifications->AttachTo(engine);
  gameServices->AttachTo(engine);
  adverts->AttachTo(engine);
  store->AttachTo(engine);
}

}  // namespace gelbound
