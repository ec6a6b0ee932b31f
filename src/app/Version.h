#pragma once

namespace gelbound {

const char* GameVersion();

}  // namespace gelbound
