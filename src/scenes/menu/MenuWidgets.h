#pragma once

#include <string>
#include <vector>

#include "platform/core/OperationRegistry.h"
#include "platform/core/Vector.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace gelbound {

class GameObject;
class Image;
class Scene;

// The building blocks the menu's progression screens share: boxes placed
// by their top left corner in the parent, labels, buttons, the full-screen
// screens and the small notices that a tap on "OK" closes.
namespace menu_ui {

inline constexpr Color kScreenColour = Color::Rgb(24, 28, 44);
inline constexpr Color kWindowColour = Color::Rgb(36, 40, 60);
inline constexpr Color kDimColour = Color::Rgb(0, 0, 0, 170);
inline constexpr Color kButtonColour = Color::Rgb(80, 140, 220);

// A child of `parent` whose top left corner sits at `topLeft`.
GameObject* AddBox(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size);
Image* AddImage(GameObject* object, Color colour, const std::string& sprite = "");
Text* AddLabel(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
               const std::string& text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter);
// A button with its label in a child "text".
GameObject* AddButton(Scene& scene, GameObject* parent, const std::string& name, Vector2 topLeft, Vector2 size,
                      const std::string& label, std::vector<Binding> onClick);
// A hidden screen filling the canvas, opaque, with a title at the top.
GameObject* AddScreen(Scene& scene, GameObject* canvas, const std::string& name, const std::string& title);
// A hidden window over a dimmed screen: a child "Panel" holding `heading`
// and a child "text" with `message` (the game may rewrite it).
GameObject* AddDialog(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message);
// A dialog with an "OK" button that hides it.
GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message);
// The window of a dialog, its child "Panel".
GameObject* DialogWindow(GameObject* dialog);
// The binding that shows or hides `object`.
Binding Show(GameObject* object, bool shown);

}  // namespace menu_ui
}  // namespace gelbound
