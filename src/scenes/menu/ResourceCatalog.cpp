/*
 * Supplies display names and picture ids for resources, both indexed by resource id.
 */
#include "scenes/menu/ResourceCatalog.h"

namespace gelbound {

// Built on the first call and shared afterwards; the order is the id, so entries must not be
// rearranged.
const std::vector<std::string>& ResourceCatalog::Names() {
  static const std::vector<std::string> names{
      "Slime Goo",   "Slime Core", "Bone",   "Fang",    "Feather",  "Hide",  "Iron Ore",
      "Living Wood", "Magic Dust", "Quartz", "Emerald", "Sapphire", "Amber",
  };
  return names;
}

std::vector<std::string> ResourceCatalog::Pictures() {
  std::vector<std::string> pictures;
  for (int id = 0; id < kIds; ++id) pictures.push_back("resource/" + std::to_string(id));
  return pictures;
}

}  // namespace gelbound
