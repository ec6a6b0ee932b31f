#pragma once

#include <string>
#include <vector>

#include "platform/core/OperationRegistry.h"
#include "platform/ui/Color.h"

namespace gelbound {

struct Box;
class GameObject;
class Image;
class Scene;

// The full-screen screens and the small windows (notices, confirmations)
// of the menu's class, inventory and shop screens, built from MenuWidgets.
namespace menu_colors {
inline constexpr Color Screen = Color::Rgb(24, 28, 44);
inline constexpr Color Dim = Color::Rgb(0, 0, 0, 170);
}  // namespace menu_colors

// A picture or plain colour on `object` itself.
Image* Paint(GameObject* object, Color color, const std::string& sprite = "");
// A hidden screen filling the canvas, opaque, with a title at the top.
GameObject* AddScreen(Scene& scene, GameObject* canvas, const std::string& name, const std::string& title);
// A hidden window over a dimmed screen, which takes the taps meant for what
// lies beneath: a child "Panel" holding `heading` and a child "text" with
// `message` (the game may rewrite it).
GameObject* AddDialog(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message);
// A dialog with an "OK" button ("ButtonOk") that hides it.
GameObject* AddNotice(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                      const std::string& message);
// The scene's message panel ("PanelMessage", a notice with a MessagePanel):
// build it last, over everything.
GameObject* AddMessagePanel(Scene& scene, GameObject* canvas);
// A dialog asking to confirm: "ButtonYes"-style `yesName` runs `onYes` and
// closes it, `noName` only closes it (and is its way back).
GameObject* AddConfirm(Scene& scene, GameObject* parent, const std::string& name, const std::string& heading,
                       const std::string& message, const std::string& yesName, const std::string& yesCaption,
                       std::vector<Binding> onYes, const std::string& noName, const std::string& noCaption);
// A hidden on-screen keyboard over the lower part of the screen that types
// into `field`, for a player with only a controller: digits, letters (a
// key switches their case), delete, space, "Hide" (its way back) and "OK",
// which confirms the field as Return does.
GameObject* AddOnScreenKeyboard(Scene& scene, GameObject* canvas, const std::string& name, GameObject* field);
// The box of one of a confirmation's two buttons in its window: `side` 0
// the left one, 1 the right one.
Box DialogChoiceBox(const Scene& scene, int side);
// The window of a dialog, its child "Panel".
GameObject* DialogWindow(GameObject* dialog);
// The binding that shows or hides `object`.
Binding Show(GameObject* object, bool shown);

}  // namespace gelbound
