#pragma once

namespace gelbound {

const char* GameVersion();
// The game's reverse-DNS application id: the name of its desktop entry,
// metainfo and icons, and the window's class for the desktop to match them.
const char* AppId();

}  // namespace gelbound
