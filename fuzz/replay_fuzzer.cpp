// A kept run as a damaged disk, a shared file or a hand edit may leave it. Whatever the
// bytes, reading ends with a replay or a reason; a replay that was read
// writes out to bytes that read back to the very same replay.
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

// An input whose first byte is odd gets a checksum and end mark that match,
// so that the fuzzer reaches the records behind the checksum as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = data[0] % 2 ? gelbound::WithChecksum(rest) : rest;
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
