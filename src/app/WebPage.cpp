#include "app/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "app/DesktopWindow.h"
#include "app/UiQuery.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/UiInput.h"
#include "render/WidgetGeometry.h"

namespace gelbound {

namespace {

struct Loop {
  DesktopWindow* window;
  std::function<bool()> frame;
  std::function<void()> finish;
  bool typing = false;
  bool drawn = false;
  unsigned long spokenGeneration = ~0ul;
};

Loop* running = nullptr;

void RunFrame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.frame()) {
    emscripten_cancel_main_loop();
    running = nullptr;
    loop.finish();
    EM_ASM({ Module.gelbound.ended(); });
    return;
  }
  if (!loop.drawn) {
    loop.drawn = true;
    EM_ASM({ Module.gelbound.drewFirstFrame(); });
  }
  // The page's own lines follow the language the game speaks.
  if (loop.spokenGeneration != TranslationGeneration()) {
    loop.spokenGeneration = TranslationGeneration();
    EM_ASM({ Module.gelbound.speaks(UTF8ToString($0)); }, SpokenLanguage().c_str());
  }
  // When the focused field stops taking text, the phone's keyboard goes.
  const bool typing = loop.window->Ui().WantsTextInput();
  if (typing != loop.typing) {
    loop.typing = typing;
    EM_ASM({ Module.gelbound.textInput($0); }, typing);
  }
}

void ListCentre(std::ostream& out, const char* kind, const std::string& name, const Component& component,
                const Letterbox& letterbox) {
  const auto* rect = component.GetComponent<RectTransform>();
  if (!rect) return;
  const Rect shown = letterbox.ToOutput(rect->ScreenRect());
  const Vector2 centre = shown.Centre();
  std::string oneLine = name;
  for (char& c : oneLine) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  out << kind << '\t' << oneLine << '\t' << centre.x << '\t' << centre.y << '\t' << shown.width << '\t' << shown.height
      << '\n';
}

}  // namespace

void WebPage::SetRenderScale(double scale) {
  EM_ASM({ Module.gelbound.setRenderScale($0, $1); }, scale, kMostAutomaticScale);
}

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

// Text typed on the phone's keyboard, as UTF-8, and its Backspace and
// Enter: queued as SDL's events, so they reach the game after the taps
// that came before them.
EMSCRIPTEN_KEEPALIVE void GelboundTypeText(const char* utf8) {
  const std::string text = utf8;
  std::size_t from = 0;
  while (from < text.size()) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // A piece fits the event and ends at a character's end.
    std::size_t to = std::min(text.size(), from + sizeof event.text.text - 1);
    while (to < text.size() && to > from && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) --to;
    text.copy(event.text.text, to - from, from);
    SDL_PushEvent(&event);
    from = to;
  }
}

EMSCRIPTEN_KEEPALIVE void GelboundKey(int enter) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = enter ? SDLK_RETURN : SDLK_BACKSPACE;
  event.key.keysym.scancode = enter ? SDL_SCANCODE_RETURN : SDL_SCANCODE_BACKSPACE;
  SDL_PushEvent(&event);
}

// The page went out of sight (hidden, or covered while the phone is upright)
// or came back: told to the game as a phone's background and foreground.
EMSCRIPTEN_KEEPALIVE void GelboundPageShown(int shown) {
  SDL_Event event{};
  event.type = shown ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
}

// What a player sees, a line each: "button", "input", "text", "choice",
// "option" or "stick", the button's, field's or choice list's object name,
// the text as shown, an open list's option as shown or the stick's role, and
// its centre, width and height in CSS pixels of the canvas; "player" with its place in the world;
// "tagged", a tag and how many live objects carry it (for the page's tests
// and for debugging).
EMSCRIPTEN_KEEPALIVE const char* GelboundShownUi() {
  using namespace gelbound;
  static std::string listed;
  std::ostringstream out;
  if (running) {
    DesktopWindow& window = *running->window;
    const Scene& scene = *window.GetEngine().ActiveScene();
    const Letterbox& letterbox = window.Ui().letterbox();
    for (Button* button : PressableButtons(scene)) {
      if (window.Ui().CanTap(scene, *button)) ListCentre(out, "button", button->gameObject()->name, *button, letterbox);
    }
    for (InputField* field : scene.FindObjectsOfType<InputField>()) {
      if (field->IsActiveAndEnabled()) ListCentre(out, "input", field->gameObject()->name, *field, letterbox);
    }
    for (Text* text : scene.FindObjectsOfType<Text>()) {
      if (text->IsActiveAndEnabled() && !text->text.empty()) ListCentre(out, "text", Tr(text->text), *text, letterbox);
    }
    for (Dropdown* list : scene.FindObjectsOfType<Dropdown>()) {
      if (!list->IsActiveAndEnabled()) continue;
      ListCentre(out, "choice", list->gameObject()->name, *list, letterbox);
      if (!list->expanded) continue;
      const std::vector<Rect> rows = DropdownOptionRects(*list, list->GetComponent<RectTransform>()->ScreenRect());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const Vector2 centre = letterbox.ToOutput(rows[i].Centre());
        out << "option\t" << Tr(list->options[i].text) << '\t' << centre.x << '\t' << centre.y << '\n';
      }
    }
    for (int role : {0, 1}) {
      for (Joystick* stick : ShownJoysticks(scene, role)) {
        ListCentre(out, "stick", role == 0 ? "move" : "aim", *stick, letterbox);
      }
    }
    // The player's place in the world, and how many live objects each tag has.
    if (const GameObject* player = scene.FindWithTag("Player")) {
      const Vector3 at = player->transform.position();
      out << "player\t-\t" << at.x << '\t' << at.y << '\n';
    }
    std::map<std::string, int> tagged;
    for (const auto& object : scene.Objects()) {
      if (object->activeInHierarchy() && !object->IsDestroyed()) ++tagged[object->tag];
    }
    for (const auto& [tag, count] : tagged) out << "tagged\t" << tag << '\t' << count << "\t0\n";
  }
  listed = out.str();
  return listed.c_str();
}
}
