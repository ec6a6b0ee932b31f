/*
 * Registers the record's class by name, with no operations of its own.
 */
#include "profile/db_player.h"

namespace gelbound {

void db_player::RegisterOperations(OperationRegistry& registry) { registry.Class<db_player>("db_player"); }

}  // namespace gelbound
