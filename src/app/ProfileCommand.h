#pragma once

#include <string>
#include <vector>

namespace gelbound {

// `gelbound profile ...`, for players, support and tests; `args` are the
// words after "profile":
//   new NICK              prints the ProfileText a new profile for NICK composes
//   roundtrip [FILE|-]    loads a stored ProfileText (standard input for "-"
//                         or none) as the start-up loads "DATA" and prints
//                         what it composes
//   backups               lists every save the Saves screen offers: the
//                         cloud's versions and the device's last profiles,
//                         one a line, "WHERE<TAB>DETAILS"
// Both take --decimal-comma or --decimal-point for the separator of the
// written stat values (the locale's by default); `new` takes --data-dir DIR
// to compose its head from that folder's current keys (read, never written)
// instead of their defaults; `backups` takes --data-dir DIR for the folder
// to list (the default data folder otherwise) and --cloud-dir DIR for a
// cloud folder elsewhere. Everything runs over a
// preference store in memory: no stored preference is read or changed.
// Exit status 0 on success, 1 when the profile cannot be made or read (one
// line on stderr says where and why), 2 for a malformed command line.
int RunProfileCommand(const std::vector<std::string>& args);

}  // namespace gelbound
