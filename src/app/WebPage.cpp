#include "app/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

#include "app/DesktopWindow.h"
#include "platform/core/Engine.h"
#include "render/UiInput.h"

namespace gelbound {

namespace {

struct Loop {
  DesktopWindow* window;
  std::function<bool()> frame;
  std::function<void()> finish;
  bool typing = false;
};

Loop* running = nullptr;

void RunFrame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.frame()) {
    emscripten_cancel_main_loop();
    loop.finish();
    running = nullptr;
    EM_ASM({ Module.gelbound.ended(); });
    return;
  }
  // When the focused field stops taking text, the phone's keyboard goes.
  const bool typing = loop.window->Ui().WantsTextInput();
  if (typing != loop.typing) {
    loop.typing = typing;
    EM_ASM({ Module.gelbound.textInput($0); }, typing);
  }
}

}  // namespace

void WebPage::RunLoop(DesktopWindow& window, std::function<bool()> frame, std::function<void()> finish) {
  running = new Loop{&window, std::move(frame), std::move(finish)};
  emscripten_set_main_loop_arg(RunFrame, running, 0, 1);
  std::abort();  // not reached: the call above hands the stack to the browser
}

}  // namespace gelbound

// Called by the page's script between frames.
extern "C" {

// A tap at (x, y) in CSS pixels of the canvas lands on a text input.
EMSCRIPTEN_KEEPALIVE int GelboundTextFieldAt(float x, float y) {
  using namespace gelbound;
  if (!running) return 0;
  DesktopWindow& window = *running->window;
  return window.Ui().InputFieldAt(*window.GetEngine().ActiveScene(), {x, y}) ? 1 : 0;
}

// Text typed on the phone's keyboard, as UTF-8.
EMSCRIPTEN_KEEPALIVE void GelboundTypeText(const char* utf8) {
  if (gelbound::running) gelbound::running->window->Ui().TextTyped(utf8);
}

EMSCRIPTEN_KEEPALIVE void GelboundBackspace() {
  if (gelbound::running) gelbound::running->window->Ui().Backspace();
}

EMSCRIPTEN_KEEPALIVE void GelboundSubmit() {
  if (gelbound::running) gelbound::running->window->Ui().Submit();
}
}
