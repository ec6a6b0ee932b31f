#include "progression/ItemsControll.h"

namespace gelbound {

void ItemsControll::RegisterOperations(OperationRegistry& registry) { registry.Class<ItemsControll>("ItemsControll"); }

}  // namespace gelbound
