// A kept run as a damaged disk or a shared file may leave it. Whatever the
// bytes, reading ends with a replay or a reason; a replay that was read
// writes out to a text that reads back to the very same replay.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Replay.h"
#include "platform/core/Log.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gelbound::Debug::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto replay = gelbound::ReadReplay(text, &error);
  if (!replay) {
    Require(!error.empty());
    return 0;
  }
  const std::string written = gelbound::WriteReplay(*replay);
  const auto again = gelbound::ReadReplay(written, &error);
  Require(again.has_value());
  Require(gelbound::WriteReplay(*again) == written);
  return 0;
}
