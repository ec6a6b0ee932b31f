/*
 * Builds the menu's full-screen panels and pop-up dialogs out of smaller widgets. AddDialog lays
 * out a dimmed fill with a fixed-size "Panel" in it; AddNotice, AddMessagePanel and AddConfirm
 * build on that and reach the window again by its child names through DialogWindow. Screens and
 * dialogs are returned hidden, so a Show binding or other code has to switch them on.
 */
#include "scenes/menu/MenuPanels.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kNoticeWidth = 620.0f;
constexpr float kNoticeHeight = 300.0f;
constexpr float kOkWidth = 180.0f;
constexpr float kOkHeight = 56.0f;

}  // namespace

// Adds a new Image on every call, so call it once per object.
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

GameObject* AddDialog(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* dialog = AddFill(scene, parent, name);
  Paint(dialog, menu_colors::Dim);
  GameObject* panel = scene.CreateObject("Panel", dialog);
  // Centred in the fill by its anchor; the labels below are placed from the panel's own top left
  // corner.
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {kNoticeWidth, kNoticeHeight});
  Paint(panel, menu_colors::Panel, "ui/panel");
  AddLabel(scene, panel, "title", {20, 16, kNoticeWidth - 40, 44}, heading, 28)->bold = true;
  // The message ends at 66 + 140 = 206, which leaves 20 units above buttons whose top is at 226.
  AddLabel(scene, panel, "text", {20, 66, kNoticeWidth - 40, 140}, message, 24);
  dialog->SetActive(false);
  return dialog;
}

GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* notice = AddDialog(scene, parent, name, heading, message);
  AddBackButton(scene, DialogWindow(notice), "ButtonOk",
                {(kNoticeWidth - kOkWidth) / 2, kNoticeHeight - kOkHeight - 18, kOkWidth, kOkHeight}, "OK", notice);
  return notice;
}

GameObject* AddMessagePanel(Scene& scene, GameObject* canvas) {
  GameObject* notice = AddNotice(scene, canvas, "PanelMessage", "", "");
  auto* messages = notice->AddComponent<MessagePanel>();
  messages->panel = notice;
  // The text is looked up by the child names that AddDialog gives; renaming "Panel" or "text"
  // there breaks this chain, which has no null check.
  messages->text = DialogWindow(notice)->transform.Find("text")->gameObject()->GetComponent<Text>();
  return notice;
}

GameObject* AddConfirm(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                       const std::string& message, const std::string& yesName, const std::string& yesCaption,
                       std::vector<Binding> onYes, const std::string& noName, const std::string& noCaption) {
  GameObject* dialog = AddDialog(scene, parent, name, heading, message);
  GameObject* window = DialogWindow(dialog);
  constexpr float kWidth = 240.0f;
  const float top = kNoticeHeight - kOkHeight - 18;
  // The two buttons stand 15 units either side of the middle: yes runs from 55 to 295, no from 325
  // to 565 in a window 620 wide.
  Button* yes = AddButton(scene, window, yesName, {kNoticeWidth / 2 - kWidth - 15, top, kWidth, kOkHeight}, yesCaption,
                          "", nullptr, menu_colors::Accent);
  yes->onClick = std::move(onYes);
  // Hiding comes last in the list, after the caller's own bindings, and is added here so that
  // callers need not pass it.
  yes->onClick.push_back(Show(dialog, false));
  AddBackButton(scene, window, noName, {kNoticeWidth / 2 + 15, top, kWidth, kOkHeight}, noCaption, dialog);
  return dialog;
}

GameObject* DialogWindow(GameObject* dialog) { return dialog->transform.Find("Panel")->gameObject(); }

// Only describes the call, as an operation name and its target; nothing is shown or hidden until
// the binding runs.
Binding Show(GameObject* object, bool shown) {
  return {shown ? "GameObject.SetActive(true)" : "GameObject.SetActive(false)", object};
}

}  // namespace gelbound
