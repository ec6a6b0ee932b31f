#pragma once

#include <ostream>

#include "platform/device/LocalTime.h"

namespace gelbound {

// Lets test failures show readings as dates rather than bytes.
inline void PrintTo(const LocalDateTime& time, std::ostream* out) { *out << FormatLocalDateTime(time); }

}  // namespace gelbound
