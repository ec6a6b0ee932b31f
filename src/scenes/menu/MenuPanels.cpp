#include "scenes/menu/MenuPanels.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/menu/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kNoticeWidth = 620.0f;
constexpr float kNoticeHeight = 300.0f;
constexpr float kOkWidth = 180.0f;
constexpr float kOkHeight = 56.0f;

}  // namespace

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
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {kNoticeWidth, kNoticeHeight});
  Paint(panel, menu_colors::Panel, "ui/panel");
  AddLabel(scene, panel, "title", {20, 16, kNoticeWidth - 40, 44}, heading, 28)->bold = true;
  AddLabel(scene, panel, "text", {20, 66, kNoticeWidth - 40, 140}, message, 24);
  dialog->SetActive(false);
  return dialog;
}

GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message) {
  GameObject* notice = AddDialog(scene, parent, name, heading, message);
  AddButton(scene, DialogWindow(notice), "ButtonOk",
            {(kNoticeWidth - kOkWidth) / 2, kNoticeHeight - kOkHeight - 18, kOkWidth, kOkHeight}, "OK",
            "GameObject.SetActive(false)", notice);
  return notice;
}

GameObject* DialogWindow(GameObject* dialog) { return dialog->transform.Find("Panel")->gameObject(); }

Binding Show(GameObject* object, bool shown) {
  return {shown ? "GameObject.SetActive(true)" : "GameObject.SetActive(false)", object};
}

}  // namespace gelbound
