// A settings.cfg as a player may leave it. Whatever the text, loading ends
// (a line that is not "key = value" is skipped); every value it kept reads
// as a string, a number or a flag without harm; and the settings written
// back as "key = value" lines load again to the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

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
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gelbound::Settings settings;
  settings.LoadText(text, "settings.cfg");
  // A first line of its own, as a key may begin with what a first line loses (a byte-order mark).
  std::string written = "# written back\n";
  for (const auto& [key, value] : settings.All()) {
    settings.GetInt(key, 0);
    settings.GetDouble(key, 0.0);
    settings.GetBool(key, false);
    Require(settings.GetString(key, "") == value);
    written += key + " = " + value + "\n";
  }
  gelbound::Settings again;
  again.LoadText(written, "written");
  Require(again.All() == settings.All());
  return 0;
}
