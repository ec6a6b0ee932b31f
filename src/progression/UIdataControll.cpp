#include "progression/UIdataControll.h"

namespace gelbound {

void UIdataControll::RegisterOperations(OperationRegistry& registry) {
  registry.Class<UIdataControll>("UIdataControll");
}

}  // namespace gelbound
