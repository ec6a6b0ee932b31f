/*
 * Assembles full screens, dialogs and an on-screen keyboard from the MenuWidgets blocks, sized for
 * the desktop or the phone layout. AddNotice and AddConfirm both start from AddDialog and add
 * their buttons to its window, which DialogWindow finds by name. Screens, dialogs and the keyboard
 * are returned hidden, and buttons open or close them through bindings made by Show. The keyboard
 * is two pages of keys, of which one shows at a time, and each key calls an operation on the input
 * field.
 */
#include "scenes/widgets/MenuPanels.h"

#include <cctype>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// A dialog's window and its buttons along the bottom.
struct DialogLayout {
  float width;
  float height;
  float okWidth;
  float choiceWidth;  // each of a confirmation's two
  float buttonHeight;
  float messageHeight;  // under the heading, clear of the buttons
};
// The message starts 66 down the window, so on the desktop it ends at 206, above buttons that
// start at 300 - 56 - 18 = 226; on the phone it ends at 286, above 312. Keep that gap when
// changing a height.
constexpr DialogLayout kDesktopDialog{620.0f, 300.0f, 180.0f, 240.0f, 56.0f, 140.0f};
constexpr DialogLayout kPhoneDialog{760.0f, 420.0f, 260.0f, 300.0f, kFingertip, 220.0f};
constexpr float kButtonMargin = 18.0f;

// ByLayout returns a reference to one of its arguments, so both must outlive the call, as these
// constants do.
const DialogLayout& DialogLayoutOf(const Scene& scene) { return ByLayout(scene, kDesktopDialog, kPhoneDialog); }

}  // namespace

// Adds a new Image, so it is meant for an object that has none yet, such as one from AddFill.
Image* Paint(GameObject* object, Color color, const std::string& sprite) {
  auto* image = object->AddComponent<Image>();
  image->color = color;
  image->sprite = sprite;
  return image;
}

GameObject* AddScreen(Scene& scene, GameObject* canvas, const std::string& name, const std::string& title) {
  GameObject* screen = AddFill(scene, canvas, name);
  Paint(screen, menu_colors::Screen);
  AddLabel(scene, screen, "title", {0, 0, 1280, 40}, title, 28)->bold = true;
  screen->SetActive(false);
  return screen;
}

namespace {

// A rect laid out in a notice-wide window kept at the same margins from
// both sides of its parent, however wide that becomes.
void SpanWidth(RectTransform& rect) {
  // Read before the position is overwritten below. The left margin is used for the right side too,
  // so the rect must come in with equal margins.
  const float margin = rect.anchoredPosition.x;
  const float top = rect.anchoredPosition.y;
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = {0.0f, top};
  // With the anchors on both sides, the size is relative to the parent: a margin of 20 gives -40,
  // which is 580 in a window 620 wide and 760 in one 800 wide.
  rect.sizeDelta = {-2.0f * margin, rect.sizeDelta.y};
}

}  // namespace

GameObject* AddDialog(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* dialog = AddFill(scene, parent, name);
  Paint(dialog, menu_colors::Dim);
  const DialogLayout& layout = DialogLayoutOf(scene);
  // The names "Panel" and "text" are looked up later by DialogWindow and AddMessagePanel, so they
  // must stay as they are.
  GameObject* panel = scene.CreateObject("Panel", dialog);
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {layout.width, layout.height});
  Paint(panel, menu_colors::Panel, "ui/panel");
  // The heading and the message span the window whatever width it is given.
  Text* title = AddLabel(scene, panel, "title", {20, 16, layout.width - 40, 44}, heading, 28);
  title->bold = true;
  SpanWidth(*title->GetComponent<RectTransform>());
  SpanWidth(*AddLabel(scene, panel, "text", {20, 66, layout.width - 40, layout.messageHeight}, message, 24)
                 ->GetComponent<RectTransform>());
  dialog->SetActive(false);
  return dialog;
}

GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* notice = AddDialog(scene, parent, name, heading, message);
  const DialogLayout& layout = DialogLayoutOf(scene);
  // Centred along the bottom: on the desktop x is (620 - 180) / 2 = 220 and y is 226.
  AddBackButton(scene, DialogWindow(notice), "ButtonOk",
                {(layout.width - layout.okWidth) / 2, layout.height - layout.buttonHeight - kButtonMargin,
                 layout.okWidth, layout.buttonHeight},
                N_("OK"), notice);
  return notice;
}

GameObject* AddMessagePanel(Scene& scene, GameObject* canvas) {
  GameObject* notice = AddNotice(scene, canvas, "PanelMessage", "", "");
  auto* messages = notice->AddComponent<MessagePanel>();
  messages->panel = notice;
  // AddLabel makes the label even for an empty message, so the child is there to be found.
  messages->text = DialogWindow(notice)->transform.Find("text")->gameObject()->GetComponent<Text>();
  return notice;
}

GameObject* AddConfirm(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                       const std::string& message, const std::string& yesName, const std::string& yesCaption,
                       std::vector<Binding> onYes, const std::string& noName, const std::string& noCaption) {
  GameObject* dialog = AddDialog(scene, parent, name, heading, message);
  GameObject* window = DialogWindow(dialog);
  // The empty binding leaves onClick empty, so the assignment below discards no call.
  Button* yes =
      AddButton(scene, window, yesName, DialogChoiceBox(scene, 0), yesCaption, "", nullptr, menu_colors::Accent);
  yes->onClick = std::move(onYes);
  // Added after the caller's bindings, so closing the dialog is the last entry in the list.
  yes->onClick.push_back(Show(dialog, false));
  AddBackButton(scene, window, noName, DialogChoiceBox(scene, 1), noCaption, dialog);
  return dialog;
}

namespace {

// The keys' size and where the keyboard's tray begins.
struct KeyboardLayout {
  float keyWidth;
  float keyHeight;
  float gap;
  float top;
};
// The page starts 16 below the tray's top: its five rows run from 388 to 708 here, and from 238 to
// 718 on the phone.
constexpr KeyboardLayout kDesktopKeyboard{100.0f, 56.0f, 8.0f, 372.0f};
// Five rows of fingertip keys from the bottom up, the field left in sight above them.
constexpr KeyboardLayout kPhoneKeyboard{114.0f, kFingertip, 6.0f,
                                        RectTransform::kReferenceHeight - 5 * (kFingertip + 6.0f) - 18.0f};

// The text goes between the quotes unescaped, so a key for a quote mark or a backslash would need
// escaping here first.
std::string Typed(const std::string& text) { return "InputField.Append(\"" + text + "\")"; }

Button* AddKey(Scene& scene, GameObject* page, const KeyboardLayout& layout, const std::string& name, int row,
               float column, float width, const std::string& caption, std::vector<Binding> onClick) {
  // Centres a row of ten keys: on the desktop they take 10 * 100 + 9 * 8 = 1072 of 1280, which
  // leaves 104 at each side. Shorter rows start from the same edge.
  const float left = (RectTransform::kReferenceWidth - (10 * layout.keyWidth + 9 * layout.gap)) / 2;
  // A wide key also covers the gaps it spans, so the columns stay aligned: a width of 4 is 4 * 100
  // + 3 * 8 = 424 on the desktop.
  Button* key = AddButton(scene, page, name,
                          {left + column * (layout.keyWidth + layout.gap), row * (layout.keyHeight + layout.gap),
                           width * layout.keyWidth + (width - 1) * layout.gap, layout.keyHeight},
                          caption, "", nullptr);
  key->onClick = std::move(onClick);
  return key;
}

// One case of the letters, with the keys every page has.
GameObject* AddKeyPage(Scene& scene, GameObject* keyboard, const KeyboardLayout& layout, bool upper, GameObject* field,
                       GameObject*& other) {
  GameObject* page = AddBox(scene, keyboard, upper ? "Upper" : "Lower",
                            {0, layout.top + 16, RectTransform::kReferenceWidth, 5 * (layout.keyHeight + layout.gap)});
  const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  for (int row = 0; row < 4; ++row) {
    const std::string keys = rows[row];
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Digits pass through tolower unchanged, so both pages have the same top row. The cast to
      // unsigned char keeps the argument in the range tolower accepts.
      const char letter = upper ? keys[i] : static_cast<char>(std::tolower(static_cast<unsigned char>(keys[i])));
      const std::string text(1, letter);
      // The bottom letter row is shifted half a key: its seven letters fill columns 0.5 to 7.5,
      // where KeyCase begins.
      AddKey(scene, page, layout, std::string("Key") + text, row, static_cast<float>(i) + (row == 3 ? 0.5f : 0.0f), 1,
             text, {{Typed(text), field}});
    }
  }
  // The row above the bottom letters has nine keys, in columns 0 to 8, so column 9 is free for
  // this one.
  AddKey(scene, page, layout, "KeyDelete", 2, 9, 1, N_("Del"), {{"InputField.Backspace()", field}});
  // Only hides its own page for now, since the other page may not be built yet;
  // AddOnScreenKeyboard adds the call that shows it.
  AddKey(scene, page, layout, "KeyCase", 3, 7.5f, 2, upper ? "abc" : "ABC", {Show(page, false)});
  AddKey(scene, page, layout, "KeySpace", 4, 2, 4, N_("Space"), {{Typed(" "), field}});
  // The field is submitted first, then the keyboard is hidden.
  Button* ok =
      AddKey(scene, page, layout, "KeyOk", 4, 6, 2, "OK", {{"InputField.Submit()", field}, Show(keyboard, false)});
  ok->GetComponent<Image>()->color = menu_colors::Accent;
  AddKey(scene, page, layout, "KeyHide", 4, 0, 2, NC_("keyboard", "Hide"), {Show(keyboard, false)})->cancel = true;
  other = page;
  return page;
}

}  // namespace

GameObject* AddOnScreenKeyboard(Scene& scene, GameObject* canvas, const std::string& name, GameObject* field) {
  // Clear above, so the field being typed into stays in sight; it takes the
  // taps meant for what lies beneath.
  GameObject* keyboard = AddFill(scene, canvas, name);
  Paint(keyboard, Color::Clear());
  const KeyboardLayout& layout = ByLayout(scene, kDesktopKeyboard, kPhoneKeyboard);
  AddImage(scene, keyboard, "Tray",
           {0, layout.top, RectTransform::kReferenceWidth, RectTransform::kReferenceHeight - layout.top},
           menu_colors::Overlay);
  GameObject* lower = nullptr;
  GameObject* upper = nullptr;
  // Both pages must exist before their case keys can be linked below.
  AddKeyPage(scene, keyboard, layout, true, field, upper);
  AddKeyPage(scene, keyboard, layout, false, field, lower);
  // Each page's case key shows the other page.
  upper->transform.Find("KeyCase")->gameObject()->GetComponent<Button>()->onClick.push_back(Show(lower, true));
  lower->transform.Find("KeyCase")->gameObject()->GetComponent<Button>()->onClick.push_back(Show(upper, true));
  // The upper case page shows at first. Closing the keyboard does not switch pages, so it reopens
  // on the page last used.
  lower->SetActive(false);
  keyboard->SetActive(false);
  return keyboard;
}

Box DialogChoiceBox(const Scene& scene, int side) {
  const DialogLayout& layout = DialogLayoutOf(scene);
  // The two buttons stand 15 either side of the middle, 30 apart: on the desktop the left one
  // starts at 310 - 240 - 15 = 55 and the right one at 325. Any side other than 0 gives the right
  // one.
  const float x = side == 0 ? layout.width / 2 - layout.choiceWidth - 15 : layout.width / 2 + 15;
  return {x, layout.height - layout.buttonHeight - kButtonMargin, layout.choiceWidth, layout.buttonHeight};
}

// Expects a dialog made by AddDialog, since it relies on the child "Panel" being there.
GameObject* DialogWindow(GameObject* dialog) { return dialog->transform.Find("Panel")->gameObject(); }

Binding Show(GameObject* object, bool shown) {
  return {shown ? "GameObject.SetActive(true)" : "GameObject.SetActive(false)", object};
}

}  // namespace gelbound
