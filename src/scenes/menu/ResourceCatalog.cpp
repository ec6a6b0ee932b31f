/*
 * Supplies the names and picture ids of the resources, both indexed by resource id.
 */
#include "scenes/menu/ResourceCatalog.h"

#include "platform/core/Translation.h"

namespace gelbound {

const std::vector<std::string>& ResourceCatalog::Names() {
  // An entry's position is its id, 9 being Quartz, so keep the order and exactly kIds entries.
  static const std::vector<std::string> names{
      N_("Slime Goo"),   N_("Slime Core"), N_("Bone"),   N_("Fang"),    N_("Feather"),  N_("Hide"),  N_("Iron Ore"),
      N_("Living Wood"), N_("Magic Dust"), N_("Quartz"), N_("Emerald"), N_("Sapphire"), N_("Amber"),
  };
  return names;
}

std::vector<std::string> ResourceCatalog::Pictures() {
  std::vector<std::string> pictures;
  for (int id = 0; id < kIds; ++id) pictures.push_back("resource/" + std::to_string(id));
  return pictures;
}

}  // namespace gelbound
