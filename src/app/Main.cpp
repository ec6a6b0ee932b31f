#include <cstdio>

#include "app/Version.h"

int main() {
  std::printf("gelbound %s\n", gelbound::GameVersion());
  return 0;
}
