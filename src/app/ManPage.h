#pragma once

#include <string>

namespace gelbound {

// The manual page gelbound(6) in roff, made from the rows --help prints.
// `date` is the release date shown in its footer (YYYY-MM-DD).
std::string ManPage(const std::string& version, const std::string& date);

}  // namespace gelbound
