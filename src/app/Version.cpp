#include "app/Version.h"

namespace gelbound {

const char* GameVersion() { return GELBOUND_VERSION; }

}  // namespace gelbound
