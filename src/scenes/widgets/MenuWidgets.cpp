/*
 * Creates the basic objects that menu screens are made of: boxes, fills, images, labels, buttons
 * and markers. The larger ones build on the smaller: AddButton puts a caption in an AddFill child
 * over an AddImage, which itself starts from AddBox. Each function adds its object under the given
 * parent and returns it or its main component, so the caller can adjust it further.
 */
#include "scenes/widgets/MenuWidgets.h"

#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

namespace {

// How far a marker's frame reaches past its parent on every side.
constexpr float kMarkerMargin = 6.0f;

}  // namespace

// Worked out anew from the device's screen on each call, so the parts of one panel match only
// while the screen's size class stays the same during building.
bool PhoneLayout(const Scene& scene) { return IsPhoneSized(scene.GetEngine().GetDevice().Screen()); }

GameObject* AddBox(Scene& scene, GameObject* parent, const std::string& name, Box box) {
  GameObject* object = scene.CreateObject(name, parent);
  // Anchor and pivot are both the parent's top-left corner, so the box's numbers serve directly as
  // position and size.
  object->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, {box.x, box.y}, {box.width, box.height}, {0.0f, 0.0f});
  return object;
}

GameObject* AddFill(Scene& scene, GameObject* parent, const std::string& name) {
  GameObject* object = scene.CreateObject(name, parent);
  object->AddComponent<RectTransform>()->Stretch();
  return object;
}

GameObject* AddImage(Scene& scene, GameObject* parent, const std::string& name, Box box, Color color,
                     const std::string& sprite) {
  GameObject* object = AddBox(scene, parent, name, box);
  auto* image = object->AddComponent<Image>();
  image->color = color;
  image->sprite = sprite;
  // A picture keeps its proportions inside the box, while a plain colour fills all of it.
  image->preserveAspect = !sprite.empty();
  return object;
}

Image* AddIcon(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& sprite) {
  auto* icon = AddImage(scene, parent, name, box, Color::White(), sprite)->GetComponent<Image>();
  // Otherwise the icon would take the taps meant for the button beneath it.
  icon->raycastTarget = false;
  return icon;
}

Text* AddLabel(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& text,
               int fontSize, TextAnchor alignment) {
  auto* label = AddBox(scene, parent, name, box)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  return label;
}

Button* AddButton(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& caption,
                  const std::string& binding, GameObject* target, Color color) {
  GameObject* object = AddImage(scene, parent, name, box, color);
  auto* button = object->AddComponent<Button>();
  // With no binding the target is ignored too, and the caller fills onClick itself.
  if (!binding.empty()) button->onClick.push_back({binding, target});
  if (!caption.empty()) {
    auto* text = AddFill(scene, object, "text")->AddComponent<Text>();
    text->text = caption;
    text->bold = true;
  }
  return button;
}

Button* AddBackButton(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& caption,
                      GameObject* closes, Color color) {
  Button* button = AddButton(scene, parent, name, box, caption, "GameObject.SetActive(false)", closes, color);
  button->cancel = true;
  return button;
}

GameObject* AddMarker(Scene& scene, GameObject* parent, const std::string& name, bool shown) {
  GameObject* marker = scene.CreateObject(name, parent);
  // A negative inset grows the rect: around a parent 100 wide the frame is 112.
  marker->AddComponent<RectTransform>()->Stretch(-kMarkerMargin);
  auto* frame = marker->AddComponent<Image>();
  frame->sprite = "ui/frame";
  frame->color = menu_colors::Marker;
  frame->raycastTarget = false;
  marker->SetActive(shown);
  return marker;
}

}  // namespace gelbound
