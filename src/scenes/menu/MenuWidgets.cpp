/*
 * Builds the widgets of the menu_ui namespace in layers: AddBox places an object, AddLabel and
 * AddButton put text or a picture on such a box, and AddDialog and AddNotice combine them into
 * windows. Each helper creates its objects under the given parent and returns the object or
 * component the caller may still adjust. Screens and dialogs come back inactive.
 */
#include "scenes/menu/MenuWidgets.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gelbound::menu_ui {

namespace {

// The size of every dialog window here; the label widths and the place of the OK button are worked
// out from it.
constexpr Vector2 kNoticeSize{620.0f, 300.0f};
constexpr Vector2 kOkSize{180.0f, 56.0f};

}  // namespace

GameObject* AddBox(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size) {
  GameObject* box = scene.CreateObject(name, parent);
  // Anchor and pivot are both the parent's top left corner, so `topLeft` is a plain offset from
  // there.
  box->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, topLeft, size, {0.0f, 0.0f});
  return box;
}

Image* AddImage(GameObject* object, Color colour, const std::string& sprite) {
  auto* image = object->AddComponent<Image>();
  image->color = colour;
  image->sprite = sprite;
  return image;
}

Text* AddLabel(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
               const std::string& text, int fontSize, TextAnchor alignment) {
  // The label's own object is the box, so hiding or moving the Text's object affects the whole
  // label.
  auto* label = AddBox(scene, parent, name, topLeft, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  return label;
}

GameObject* AddButton(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
                      const std::string& label, std::vector<Binding> onClick) {
  GameObject* button = AddBox(scene, parent, name, topLeft, size);
  AddImage(button, kButtonColour, "ui/button");
  // The bindings are moved in, since the vector was taken by value and is not needed again here.
  button->AddComponent<Button>()->onClick = std::move(onClick);
  // The caption needs an object of its own, stretched over the button, because the button's object
  // already carries the picture.
  GameObject* text = scene.CreateObject("text", button);
  text->AddComponent<RectTransform>()->Stretch(4.0f);
  auto* caption = text->AddComponent<Text>();
  caption->text = label;
  caption->fontSize = 22;
  caption->bold = true;
  return button;
}

GameObject* AddScreen(Scene& scene, GameObject* canvas, const std::string& name, const std::string& title) {
  GameObject* screen = scene.CreateObject(name, canvas);
  screen->AddComponent<RectTransform>()->Stretch();
  AddImage(screen, kScreenColour);
  Text* heading = AddLabel(scene, screen, "title", {0.0f, 0.0f}, {1280.0f, 40.0f}, title, 28);
  heading->bold = true;
  // Hidden only once built; whatever the caller adds to the screen later stays out of sight until
  // it is activated.
  screen->SetActive(false);
  return screen;
}

GameObject* AddDialog(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* notice = scene.CreateObject(name, parent);
  notice->AddComponent<RectTransform>()->Stretch();
  AddImage(notice, kDimColour);  // takes the taps meant for the screen beneath
  GameObject* panel = scene.CreateObject("Panel", notice);
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, kNoticeSize);
  AddImage(panel, kWindowColour, "ui/panel");
  // The width leaves 20 units free on both sides: 620 - 40 = 580, starting at 20.
  AddLabel(scene, panel, "title", {20.0f, 16.0f}, {kNoticeSize.x - 40.0f, 44.0f}, heading, 28)->bold = true;
  AddLabel(scene, panel, "text", {20.0f, 66.0f}, {kNoticeSize.x - 40.0f, 140.0f}, message, 24);
  notice->SetActive(false);
  return notice;
}

GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* notice = AddDialog(scene, parent, name, heading, message);
  // Centred near the bottom edge: x is (620 - 180) / 2 = 220 and y is 300 - 56 - 18 = 226.
  AddButton(scene, DialogWindow(notice), "ButtonOk", {(kNoticeSize.x - kOkSize.x) / 2, kNoticeSize.y - kOkSize.y - 18.0f},
            kOkSize, "OK", {Show(notice, false)});
  return notice;
}

// Works only on what AddDialog or AddNotice built, as the child "Panel" is used without a null
// check.
GameObject* DialogWindow(GameObject* dialog) { return dialog->transform.Find("Panel")->gameObject(); }

Binding Show(GameObject* object, bool shown) {
  return {shown ? "GameObject.SetActive(true)" : "GameObject.SetActive(false)", object};
}

}  // namespace gelbound::menu_ui
