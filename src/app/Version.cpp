/*
 * Returns the version and application id fixed by compile-time macros.
 */
#include "app/Version.h"

namespace gelbound {

const char* GameVersion() { return GELBOUND_VERSION; }

const char* AppId() { return GELBOUND_APP_ID; }

}  // namespace gelbound
