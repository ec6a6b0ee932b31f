/*
 * Looks up the advertising service on Awake and starts it, ignoring the result; without the
 * service it only logs a warning.
 */
#include "services/adverts/AdInitialize.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/adverts/Adverts.h"

namespace gelbound {

void AdInitialize::Awake() {
  Adverts* adverts = GetEngine().FindService<Adverts>();
  if (!adverts) {
    Debug::LogWarning("no advertising platform: adverts are not started");
    return;
  }
  adverts->Initialize([](const InitializationStatus&) {});
}

}  // namespace gelbound
