#pragma once

#include <cstddef>
#include <string>

namespace gelbound {

// Where and why a profile load stopped: the field it was reading (as the
// holders name it, "Dungeon", "ClassStateLvl[1,4]", "items[3]"), the index
// of that field's first character in the text handed to the load, and the
// reason.
struct ProfileLoadError {
  std::string field;
  std::size_t position = 0;
  std::string reason;

  // One line for a log or a terminal.
  std::string Describe() const;
};

}  // namespace gelbound
