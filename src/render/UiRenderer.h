#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/TextCache.h"

struct SDL_Renderer;

namespace gelbound {

class ArtLibrary;
class Button;
class Dropdown;
class GameObject;
class GridLayoutGroup;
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

  // No text is drawn smaller than this many output pixels, however small
  // the window: a phone-shaped one still reads.
  static constexpr int kMinTextPixels = 12;

  // How a button's state changes its background colour.
  static Color ButtonTint(const Button& button, Color base);
  // What a field with a character limit shows beside the typing: "3/20",
  // and "at most 20" once the limit is met; empty without a limit.
  static std::string LimitNote(const InputField& field);
  // The output pixel size of a text of `fontSize` reference pixels.
  static int TextPixelSize(int fontSize, float scale);
  // The text as drawn in a rect `height` output pixels tall: a text whose
  // empty lines would push it out of its rect loses them (a phone-sized
  // window keeps every word of a long list).
  static std::string Fitted(const std::string& text, const TextStyle& style, float height, TextCache& texts);
  // The style a text is drawn in within a rect of `width` x `height` output
  // pixels: a text whose lines would wrap, with a word wider than the rect,
  // or too tall for it once fitted, is drawn smaller, down to kShrinkLimit of
  // its size (never below kMinTextPixels), so a longer language keeps its
  // words whole and, where that is enough, its lines unbroken.
  static constexpr float kShrinkLimit = 0.7f;
  static TextStyle ShrunkToFit(const std::string& text, TextStyle style, float width, float height, TextCache& texts);
  // The colour of a control's own label (a choice list's choice) on `background`.
  static Color LabelColour(Color background);
  // Whether a plain image at `rect` covers the whole layout: then it covers
  // the whole window, bars included (a screen, the dimming behind a dialog).
  static bool CoversLayout(const Rect& rect);

 private:
  void DrawNode(const UiNode& node);
  void DrawImage(const Image& image, const Rect& rect, std::optional<Color> tint);
  void DrawSlider(const Slider& slider, const Rect& rect);
  // Whether `text` keeps to one line `width` reference pixels wide at the
  // smallest size a text of `fontSize` may shrink to.
  bool FitsOneLine(const std::string& text, float width, int fontSize) const;
  void DrawDropdown(const Dropdown& dropdown, const Rect& rect, bool framed);
  void DrawDropdownList(const Dropdown& dropdown, const Rect& rect);
  void DrawInputField(const InputField& field, const Rect& rect, bool framed);
  void DrawJoystick(const Joystick& stick, const Rect& rect);
  // A text laid out in `rect` (reference pixels).
  void DrawText(const std::string& text, const Rect& rect, int fontSize, Color color, TextAnchor anchor, bool wrap,
                bool bold);
  // A picture made to the exact output size of `rect`, so nothing scales per frame.
  void DrawFocusRing(const Rect& rect);
  void DrawScrollbar(const GridLayoutGroup& grid, const Rect& rect);
  void DrawArt(const std::string& id, const Rect& rect, Color tint);
  void SetClip(const std::optional<Rect>& clip);
  Rect WholeOutput() const;

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextCache& texts_;
  Letterbox box_;
  std::optional<Rect> nodeClip_;  // the clip of the object being drawn
  std::vector<std::pair<const Dropdown*, Rect>> openLists_;
};

}  // namespace gelbound
