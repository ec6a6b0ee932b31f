#include "render/PageSound.h"

#include <emscripten.h>

#include <cstddef>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace gelbound {

namespace {

VoiceMixer* fed = nullptr;

}  // namespace

int PageSound::Open() {
  return EM_ASM_INT({ return Module.gelbound.openSound(); });
}

void PageSound::Feed(VoiceMixer* voices) {
  fed = voices;
  EM_ASM({ Module.gelbound.feedSound($0); }, voices != nullptr);
}

}  // namespace gelbound

// Called by the page's sound: the next `frames` samples, mono, in the
// game's memory until the next call; nullptr when nothing is fed.
extern "C" EMSCRIPTEN_KEEPALIVE const float* GelboundMixSound(int frames) {
  using namespace gelbound;
  static std::vector<float> mixed;
  if (!fed || frames <= 0) return nullptr;
  mixed.resize(static_cast<std::size_t>(frames));
  fed->Mix(mixed.data(), mixed.size());
  return mixed.data();
}
