#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"

struct SDL_Renderer;

namespace gelbound {

class ArtLibrary;
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Joystick;
class Scene;
class Slider;
class TextCache;
struct UiNode;

// Draws the UI widgets in the reference layout, letterboxed into the
// output. An Image on a control's object is that control's background
// (tinted by the button's state); a control with none gets the game's
// default frame. A slider is the exception: its Image colours the filled
// part of the bar. Open choice lists are drawn over everything else.
class UiRenderer {
 public:
  UiRenderer(SDL_Renderer* renderer, ArtLibrary& art, TextCache& texts)
      : renderer_(renderer), art_(art), texts_(texts) {}

  void Draw(const Scene& scene, const Letterbox& letterbox);

  // How a button's state changes its background colour.
  static Color ButtonTint(const Button& button, Color base);

 private:
  void DrawNode(const UiNode& node);
  void DrawImage(const Image& image, const Rect& rect, std::optional<Color> tint);
  void DrawSlider(const Slider& slider, const Rect& rect);
  void DrawDropdown(const Dropdown& dropdown, const Rect& rect, bool framed);
  void DrawDropdownList(const Dropdown& dropdown, const Rect& rect);
  void DrawInputField(const InputField& field, const Rect& rect, bool framed);
  void DrawJoystick(const Joystick& stick, const Rect& rect);
  // A text laid out in `rect` (reference pixels).
  void DrawText(const std::string& text, const Rect& rect, int fontSize, Color color, TextAnchor anchor, bool wrap,
                bool bold);
  // A picture made to the exact output size of `rect`, so nothing scales per frame.
  void DrawFocusRing(const Rect& rect);
  void DrawArt(const std::string& id, const Rect& rect, Color tint);
  void SetClip(const std::optional<Rect>& clip);

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextCache& texts_;
  Letterbox box_;
  std::optional<Rect> nodeClip_;  // the clip of the object being drawn
  std::vector<std::pair<const Dropdown*, Rect>> openLists_;
};

}  // namespace gelbound
