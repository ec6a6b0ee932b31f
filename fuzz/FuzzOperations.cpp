/*
 * Builds a single registry, on the first call, out of two classes whose operations do nothing, so
 * parsed labels and scripts can be checked against int, float, bool, string, mixed and empty
 * argument lists without side effects.
 */
#include "FuzzOperations.h"

#include <string>

namespace gelbound::fuzzing {

namespace {

struct Shop : ComponentOf<Shop> {
  void Buy(int) {}
  void Open() {}
  void Price(float) {}
};
struct Profile : ComponentOf<Profile> {
  void Rename(std::string) {}
  void Sound(bool) {}
  void Trade(int, std::string) {}
};

}  // namespace

OperationRegistry& Operations() {
  static OperationRegistry registry = [] {
    OperationRegistry r;
    r.Class<Shop>("Shop").Op("Buy", &Shop::Buy).Op("Open", &Shop::Open).Op("Price", &Shop::Price);
    r.Class<Profile>("Profile")
        .Op("Rename", &Profile::Rename)
        .Op("Sound", &Profile::Sound)
        .Op("Trade", &Profile::Trade);
    return r;
  }();
  return registry;
}

}  // namespace gelbound::fuzzing
