// A store ledger as a disk, a crash or another program may leave it.
// Whatever the text, reading ends with the purchases or with the line at
// fault; purchases it accepts have tokens and products without white space
// or slashes (the game keeps tokens in a space-separated list, prints them
// in tab-separated lines), and written back they read again the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/sdk/store/StoreLedger.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Same(const gelbound::Purchase& a, const gelbound::Purchase& b) {
  return a.token == b.token && a.productId == b.productId && a.state == b.state && a.time == b.time &&
         a.reason == b.reason;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gelbound::Debug::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto purchases = gelbound::ParseLedger(text, &error);
  if (!purchases) {
    Require(error.rfind("line ", 0) == 0);
    return 0;
  }
  for (const gelbound::Purchase& p : *purchases) {
    for (const std::string* name : {&p.token, &p.productId}) {
      Require(!name->empty() && name->find_first_of(" \t\r\n/") == std::string::npos);
    }
    Require(p.time >= 0);
  }
  const auto again = gelbound::ParseLedger(gelbound::FormatLedger(*purchases), &error);
  Require(again && again->size() == purchases->size());
  for (std::size_t i = 0; i < purchases->size(); ++i) Require(Same((*again)[i], (*purchases)[i]));
  return 0;
}
