#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace gelbound {

class Button;
class GameObject;
class Image;
class Scene;

// The small building blocks of the menu's screens. Every rect is given by
// its top-left corner and size inside the parent's rect, in reference
// layout pixels (1280 x 720 for the whole screen).
struct Box {
  float x = 0.0f;
  float y = 0.0f;
  float width = 100.0f;
  float height = 100.0f;
};

namespace menu_colors {
inline constexpr Color Panel = Color::Rgb(36, 42, 66);
inline constexpr Color Overlay = Color::Rgb(16, 18, 30);
inline constexpr Color ButtonFace = Color::Rgb(70, 84, 128);
inline constexpr Color Accent = Color::Rgb(46, 125, 50);
inline constexpr Color Marker = Color::Rgb(250, 210, 90);
inline constexpr Color Muted = Color::Rgb(180, 186, 210);
}  // namespace menu_colors

// A control's least side in the phone layout: 44 points, a fingertip, on a
// screen 360 points tall.
inline constexpr float kFingertip = 90.0f;

// Whether the scene is built in the phone layout, for a phone-sized screen
// (IsPhoneSized): bigger controls, fewer to a row. Else the desktop's.
bool PhoneLayout(const Scene& scene);
// `desktop` in the desktop layout, `phone` in the phone layout.
template <class T>
const T& ByLayout(const Scene& scene, const T& desktop, const T& phone) {
  return PhoneLayout(scene) ? phone : desktop;
}

// An object with a rect at `box`; no picture, so it takes no taps.
GameObject* AddBox(Scene& scene, GameObject* parent, const std::string& name, Box box);
// An object filling its parent.
GameObject* AddFill(Scene& scene, GameObject* parent, const std::string& name);
// A plain rectangle of colour, or a picture when `sprite` is given.
GameObject* AddImage(Scene& scene, GameObject* parent, const std::string& name, Box box, Color color,
                     const std::string& sprite = "");
// A picture drawn over its parent that lets taps through to it (an icon on a
// button, a badge); empty `sprite`: a white rectangle.
Image* AddIcon(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& sprite = "");
Text* AddLabel(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& text,
               int fontSize = 24, TextAnchor alignment = TextAnchor::MiddleCenter);
// A tappable rectangle with its caption in a child "text" (none when the
// caption is empty); `binding` runs on `target` (null: the first of its
// class in the scene). An empty binding leaves the button's calls to the caller.
Button* AddButton(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& caption,
                  const std::string& binding, GameObject* target, Color color = menu_colors::ButtonFace);
// A panel's way back: hides `closes`; Escape and the controller's B press it.
Button* AddBackButton(Scene& scene, GameObject* parent, const std::string& name, Box box, const std::string& caption,
                      GameObject* closes, Color color = menu_colors::ButtonFace);
// A selection marker: a frame around its parent, hidden until chosen.
GameObject* AddMarker(Scene& scene, GameObject* parent, const std::string& name, bool shown = false);

}  // namespace gelbound
