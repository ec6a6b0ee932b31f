#pragma once

#include "platform/core/OperationRegistry.h"

namespace gelbound::fuzzing {

// A registry like the game's: classes with operations of every argument kind.
OperationRegistry& Operations();

}  // namespace gelbound::fuzzing
