/*
 * Paints the UI of a scene through an SDL renderer. Draw gathers the visited nodes in paint order
 * and hands them to DrawNode, which picks a painter for the components each object carries, while
 * open choice lists are queued in openLists_ and painted last. Rects are worked out in reference
 * pixels and turned into output pixels through box_ just before they are drawn, so Draw must set
 * box_ before anything else runs. nodeClip_ holds the clip of the node being painted, and a
 * painter that changes the clip puts that one back. Text is sized to its box first and then drawn
 * from the text cache.
 */
#include "render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "render/ArtLibrary.h"
#include "render/RenderPrimitives.h"
#include "render/TextCache.h"
#include "render/UiWalk.h"
#include "render/WidgetGeometry.h"
#include "render/art/Palette.h"

namespace gelbound {

namespace {

constexpr float kFrameBorder = 14.0f;  // reference pixels of a stretched frame's corner
// Reference pixels kept free between a field's edge and its text; choice lists use it for their
// captions, arrow and rows too.
constexpr float kFieldPadding = 12.0f;

// A disabled component counts as absent, so callers test one pointer for both. The object keeps
// ownership.
template <class T>
const T* Shown(const GameObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

// Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx: "é" is
// two bytes but counts as 1. A letter followed by a separate combining mark counts as 2.
int CharacterCount(const std::string& utf8) {
  int count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// Both rely on the anchors being numbered row by row, three to a row: value 5 is column 2, row 1.
// DrawText turns these into shares of the spare space, so reordering the enum would move text.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

// A picture on a button that cannot be used is dimmed with it: a locked
// choice does not look like an open one.
bool OnLockedButton(const GameObject& object) {
  // The walk starts at the parent, because an object's own button is handled by ButtonTint. One
  // locked button anywhere up the chain is enough.
  for (const Transform* t = object.transform.parent(); t; t = t->parent()) {
    const Button* button = Shown<Button>(*t->gameObject());
    if (button && !button->interactable) return true;
  }
  return false;
}

// Alpha stays as it was: the picture gets darker, not more transparent.
Color Dimmed(Color c) { return {c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, c.a}; }

}  // namespace

// With a limit of 12, three characters give "3/12" and twelve give the translated "at most 12". A
// limit of zero or less means no limit, and no note. DrawInputField repeats the same comparison to
// pick the note's colour, so the two must change together.
std::string UiRenderer::LimitNote(const InputField& field) {
  if (field.characterLimit <= 0) return "";
  const int count = CharacterCount(field.text());
  const std::string limit = std::to_string(field.characterLimit);
  return count >= field.characterLimit ? Placed(Tr("at most %1"), {limit}) : std::to_string(count) + "/" + limit;
}

// Font size 20 at scale 1.5 gives 30 pixels. The floor keeps text legible in a small window, at
// the price that it may outgrow its box there.
int UiRenderer::TextPixelSize(int fontSize, float scale) {
  return std::max(kMinTextPixels, static_cast<int>(std::lround(fontSize * scale)));
}

// Gives up blank lines only when the laid-out text is too tall. The result may still be too tall,
// so ShrunkToFit measures it again.
std::string UiRenderer::Fitted(const std::string& text, const TextStyle& style, float height, TextCache& texts) {
  if (text.find("\n\n") == std::string::npos || texts.Get(text, style).height <= height) return text;
  std::string compact = text;
  // The search resumes at the same position after each erase, so a run of newlines collapses to
  // one: three in a row need two passes here.
  for (std::size_t at = compact.find("\n\n"); at != std::string::npos; at = compact.find("\n\n", at))
    compact.erase(at, 1);
  return compact;
}

// Works in two passes. The first looks for the largest size at which every line the text itself
// contains stays unbroken; if that size also fits the height, it wins. Otherwise the second starts
// over from the full size and asks only that single words fit the width and the wrapped text fits
// the height. When nothing fits, the smallest size is returned and the text may overflow.
TextStyle UiRenderer::ShrunkToFit(const std::string& text, TextStyle style, float width, float height,
                                  TextCache& texts) {
  // FitsOneLine works out the same lower bound; keep the two in step, or it will promise a fit
  // that this function does not deliver.
  const int smallest = std::max(kMinTextPixels, static_cast<int>(std::lround(style.pixelSize * kShrinkLimit)));
  // Words are measured one by one because wrapping cannot help a word wider than the box. The
  // height is then that of the text as DrawText will show it, with blank lines dropped if need be.
  const auto fits = [&](const TextStyle& tried) {
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
      // Neighbouring separators give an empty word, which is skipped. The min turns "not found"
      // into the end of the text, so the last word is measured too.
      if (end > start && texts.Measure(text.substr(start, end - start), tried.pixelSize, tried.bold).first > width)
        return false;
      start = end + 1;
    }
    return texts.Get(Fitted(text, tried, height, texts), tried).height <= height;
  };
  // A text that a smaller size keeps on its own lines reads better than one broken across more.
  const auto unbroken = [&](const TextStyle& tried) {
    std::size_t start = 0;
    // The bound is inclusive so that an empty text, or the empty line after a final newline, is
    // handled like any other; start then moves past the size and the loop ends.
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      if (texts.Measure(text.substr(start, end - start), tried.pixelSize, tried.bold).first > width) return false;
      start = end + 1;
    }
    return true;
  };
  // A copy, so that the second pass can still begin at the size asked for.
  TextStyle tried = style;
  while (tried.pixelSize > smallest && !unbroken(tried)) --tried.pixelSize;
  // The loop above may have stopped at the smallest size without success, so the condition is
  // tested again.
  if (unbroken(tried) && fits(tried)) return tried;
  while (style.pixelSize > smallest && !fits(style)) --style.pixelSize;
  return style;
}

// Weighs the channels by how bright they look: pure green scores 0.7152 and gets the field text
// colour, pure red scores 0.2126 and gets white. Alpha plays no part.
Color UiRenderer::LabelColour(Color background) {
  const float brightness = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
  return brightness > 0.5f ? palette::kFieldText : palette::kWhite;
}

// A rect larger than the layout counts as well, since only its edges are compared.
bool UiRenderer::CoversLayout(const Rect& rect) {
  return rect.x <= 0.0f && rect.y <= 0.0f && rect.x + rect.width >= RectTransform::kReferenceWidth &&
         rect.y + rect.height >= RectTransform::kReferenceHeight;
}

// The order is the priority: a locked button shows as locked even while it is pressed or hovered,
// and pressed wins over hovered.
Color UiRenderer::ButtonTint(const Button& button, Color base) {
  if (!button.interactable) {
    const float grey = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
    // Moves a channel three quarters of the way to grey, then darkens it. For pure red, grey is
    // 0.3, so red becomes (1 - 0.525) * 0.7 = 0.33 and green 0.225 * 0.7 = 0.16: a trace of the
    // hue remains.
    const auto toGrey = [grey](float v) { return (v + (grey - v) * 0.75f) * 0.7f; };
    return {toGrey(base.r), toGrey(base.g), toGrey(base.b), base.a * 0.7f};
  }
  if (button.pressed) return palette::Shade(base, 0.72f);
  if (button.hovered) return palette::Lighten(base, 0.18f);
  return base;
}

namespace {

// An opaque plain panel over the whole layout: nothing drawn before it shows.
bool HidesEverythingBelow(const UiNode& node) {
  // A sprite may have see-through parts and a clip may cut the panel short, so either one rules
  // the node out.
  const Image* image = node.object.GetComponent<Image>();
  return image && image->IsEnabled() && image->sprite.empty() && image->color.a >= 1.0f && !node.clip &&
         UiRenderer::CoversLayout(node.rect);
}

}  // namespace

void UiRenderer::Draw(const Scene& scene, const Letterbox& letterbox) {
  box_ = letterbox;
  // The entries are raw pointers to the dropdowns of the previous draw, so they go before anything
  // new is queued.
  openLists_.clear();
  // Drawing starts at the last full-screen opaque panel: an open screen
  // covers the menu beneath it, which a software renderer would otherwise
  // fill pixel by pixel for nothing.
  std::vector<UiNode> nodes;
  VisitUi(scene, [&nodes](const UiNode& node) { nodes.push_back(node); });
  std::size_t first = 0;
  // The last match wins: with covering panels at 3 and 9, painting starts at 9, the panel itself
  // included. Without a match it starts at 0.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (HidesEverythingBelow(nodes[i])) first = i;
  }
  for (std::size_t i = first; i < nodes.size(); ++i) DrawNode(nodes[i]);
  // Open lists may reach outside the clip of the node that owns them, so the last node's clip must
  // be off before they are drawn.
  SetClip(std::nullopt);
  for (const auto& [dropdown, rect] : openLists_) DrawDropdownList(*dropdown, rect);
}

// Adds the margin on both sides of the layout: a layout 1280 wide that begins at 160 gives an
// output 1600 wide.
Rect UiRenderer::WholeOutput() const {
  const Rect layout = box_.Area();
  return {0.0f, 0.0f, layout.width + 2 * layout.x, layout.height + 2 * layout.y};
}

void UiRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect r = box_.ToOutput(*clip);
  // The near edges round down and the far edges up, so a partly covered pixel is kept. From 10.6
  // with width 5, the clip runs from 10 to 16, which is 6 pixels; rounding the width by itself
  // could lose the last one.
  const int x0 = static_cast<int>(std::floor(r.x));
  const int y0 = static_cast<int>(std::floor(r.y));
  const SDL_Rect sdl{x0, y0, static_cast<int>(std::ceil(r.x + r.width)) - x0,
                     static_cast<int>(std::ceil(r.y + r.height)) - y0};
  SDL_RenderSetClipRect(renderer_, &sdl);
}

void UiRenderer::DrawNode(const UiNode& node) {
  // Kept for the painters below that lift or narrow the clip and must restore it before the next
  // part of this node is drawn.
  nodeClip_ = node.clip;
  SetClip(node.clip);
  const GameObject& object = node.object;
  const Button* button = Shown<Button>(object);
  const Slider* slider = Shown<Slider>(object);
  const Dropdown* dropdown = Shown<Dropdown>(object);
  const InputField* field = Shown<InputField>(object);
  const Image* image = Shown<Image>(object);
  // A slider's image is not a background: DrawSlider takes its colour and sprite for the filled
  // part.
  if (image && !slider) {
    // Left empty, it makes DrawImage use the image's own colour.
    std::optional<Color> tint;
    if (button) {
      tint = ButtonTint(*button, image->color);
    } else if (OnLockedButton(object)) {
      tint = Dimmed(image->color);
    }
    DrawImage(*image, node.rect, tint);
  }
  // Without an image of its own a button gets the stock frame; choice lists and text inputs get
  // theirs through the `framed` argument below.
  if (button && !image) DrawArt("ui/button", node.rect, ButtonTint(*button, Color::White()));
  if (slider) DrawSlider(*slider, node.rect);
  if (dropdown) DrawDropdown(*dropdown, node.rect, !image);
  if (field) DrawInputField(*field, node.rect, !image);
  if (const Text* text = Shown<Text>(object)) {
    // Labels are translated here, because DrawText draws exactly what it is given.
    DrawText(Tr(text->text), node.rect, text->fontSize, text->color, text->alignment, text->wrap, text->bold);
  }
  for (const Joystick* stick : object.GetComponents<Joystick>()) {
    if (stick->IsEnabled() && stick->IsDrawn()) DrawJoystick(*stick, node.rect);
  }
  if (button && button->highlighted) DrawFocusRing(node.rect);
  if (const GridLayoutGroup* grid = Shown<GridLayoutGroup>(object); grid && grid->MaxScroll() > 0.0f) {
    DrawScrollbar(*grid, node.rect);
  }
}

// A grid whose rows do not all fit shows how far down it is, just beside
// its right edge, where no cell lies.
void UiRenderer::DrawScrollbar(const GridLayoutGroup& grid, const Rect& rect) {
  constexpr float kGap = 4.0f;
  constexpr float kWidth = 10.0f;
  const Rect track{rect.x + rect.width + kGap, rect.y, kWidth, rect.height};
  const float shown = rect.height / std::max(rect.height, grid.ContentHeight());
  // The thumb's share of the track is the share of the rows in sight: 300 of 900 gives a thumb of
  // 100. The minimum keeps it visible in very long grids.
  const float thumbHeight = std::max(24.0f, track.height * shown);
  const float along = grid.MaxScroll() > 0.0f ? grid.scroll / grid.MaxScroll() : 0.0f;
  // The thumb travels only the track's height less its own, so it ends flush with the bottom even
  // at its minimum size. Halfway down, the example above puts it at (300 - 100) * 0.5 = 100.
  const Rect thumb{track.x, track.y + (track.height - thumbHeight) * along, kWidth, thumbHeight};
  FillRect(renderer_, box_.ToOutput(track), palette::kTrack);
  FillRect(renderer_, box_.ToOutput(thumb), palette::kHighlight);
}

// The keyboard's and controller's focus: a thick bright frame just outside
// the button, seen from across the room.
void UiRenderer::DrawFocusRing(const Rect& rect) {
  // Reach and thickness are equal, so the ring's inner edge meets the button's edge without
  // covering it.
  constexpr float kReach = 5.0f;
  constexpr float kThickness = 5.0f;
  const Color ring = Color::Rgb(255, 236, 96);
  const Rect outer{rect.x - kReach, rect.y - kReach, rect.width + 2 * kReach, rect.height + 2 * kReach};
  const Rect sides[] = {
      {outer.x, outer.y, outer.width, kThickness},
      {outer.x, outer.y + outer.height - kThickness, outer.width, kThickness},
      {outer.x, outer.y, kThickness, outer.height},
      {outer.x + outer.width - kThickness, outer.y, kThickness, outer.height},
  };
  // The ring lies outside the button, where the node's clip could cut it off.
  SetClip(std::nullopt);
  for (const Rect& side : sides) FillRect(renderer_, box_.ToOutput(side), ring);
  SetClip(nodeClip_);
}

void UiRenderer::DrawArt(const std::string& id, const Rect& rect, Color tint) {
  if (tint.a <= 0.0f) return;
  const SDL_Rect dst = Snap(box_.ToOutput(rect));
  if (dst.w <= 0 || dst.h <= 0) return;
  // The art is requested at its exact size on screen, with the frame's corner scaled likewise, so
  // the copy below does not stretch it.
  const ArtTexture& art = art_.Sized(id, dst.w, dst.h, static_cast<int>(std::lround(kFrameBorder * box_.scale)), tint);
  if (!art.texture) return;
  // The colour already went into the request above; only the alpha is applied here, or the colour
  // would be multiplied in twice.
  TintTexture(art.texture, {1.0f, 1.0f, 1.0f, tint.a});
  SDL_RenderCopy(renderer_, art.texture, nullptr, &dst);
}

void UiRenderer::DrawImage(const Image& image, const Rect& rect, std::optional<Color> tint) {
  const Color colour = tint.value_or(image.color);
  if (image.sprite.empty()) {
    // A plain fill that covers the layout also runs over the margins around it, so a full-screen
    // backdrop leaves no bars. With a clip in force it stays within its rect.
    FillRect(renderer_, CoversLayout(rect) && !nodeClip_ ? WholeOutput() : box_.ToOutput(rect), colour);
    return;
  }
  Rect area = rect;
  if (image.preserveAspect) {
    const ArtTexture& art = art_.Get(image.sprite);
    // The smaller ratio lets the whole picture fit: 50x50 art in a 200x100 rect gets min(4, 2) =
    // 2, so it is drawn 100x100 and starts 50 from the left.
    const float fit = std::min(rect.width / art.width, rect.height / art.height);
    area = {rect.x + (rect.width - art.width * fit) / 2, rect.y + (rect.height - art.height * fit) / 2, art.width * fit,
            art.height * fit};
  }
  DrawArt(image.sprite, area, colour);
}

void UiRenderer::DrawSlider(const Slider& slider, const Rect& area) {
  // A bar a finger drags may take its taps over a taller rect than it shows
  // (a phone's fingertip row): it is drawn no thicker than this, across the
  // rect's middle.
  constexpr float kMostDraggedBarHeight = 40.0f;
  // A draggable slider 64 high shows a bar of 40, starting 12 down. One that cannot be dragged
  // fills its whole rect.
  const float height = slider.interactable ? std::min(area.height, kMostDraggedBarHeight) : area.height;
  const Rect rect{area.x, area.y + (area.height - height) / 2, area.width, height};
  const Image* image = Shown<Image>(*slider.gameObject());
  const Color fill = image ? image->color : palette::kFill;
  FillRect(renderer_, box_.ToOutput(rect), palette::kTrack);
  const Rect filled = SliderFill(slider.NormalizedValue(), rect);
  if (image && !image->sprite.empty()) {
    DrawArt(image->sprite, filled, fill);
  } else {
    FillRect(renderer_, box_.ToOutput(filled), fill);
  }
  if (!slider.interactable) return;
  // A knob at the end of the fill says the bar can be dragged.
  const float knob = rect.height * 1.6f;
  // Centred on the end of the fill, so at zero half of the knob sticks out to the left of the bar.
  const Rect knobRect{filled.x + filled.width - knob / 2, rect.y + rect.height / 2 - knob / 2, knob, knob};
  DrawArt("joystick/handle", knobRect, Color::White());
}

// Asks whether the text would fit after DrawText has shrunk it as far as it may, not at its full
// size. Measuring is done in output pixels, hence the scaled width.
bool UiRenderer::FitsOneLine(const std::string& text, float width, int fontSize) const {
  const int pixels = TextPixelSize(fontSize, box_.scale);
  const int smallest = std::max(kMinTextPixels, static_cast<int>(std::lround(pixels * kShrinkLimit)));
  return texts_.Measure(text, smallest, false).first <= width * box_.scale;
}

void UiRenderer::DrawDropdown(const Dropdown& dropdown, const Rect& rect, bool framed) {
  const Color tint = dropdown.interactable ? Color::White() : Color::Rgb(170, 170, 170, 200);
  const Image* image = Shown<Image>(*dropdown.gameObject());
  const Color ink = framed || !image ? palette::kFieldText : LabelColour(image->color);
  if (framed) DrawArt("ui/field", rect, tint);
  const float arrow = rect.height * 0.22f;
  // The caption stops a padding short of the arrow, so a long one never runs into it.
  Rect textArea{rect.x + kFieldPadding, rect.y, rect.width - 3 * kFieldPadding - arrow * 2, rect.height};
  const int fontSize = static_cast<int>(rect.height * 0.45f);
  // A value past the end, as with an empty option list, draws the field and arrow without a
  // caption.
  if (dropdown.value() < static_cast<int>(dropdown.options.size())) {
    const Dropdown::Option& option = dropdown.options[static_cast<std::size_t>(dropdown.value())];
    const std::string caption = Tr(option.text);
    const float icon = rect.height * 0.7f;
    // The caption comes first: on a narrow choice list (a phone's, a longer
    // language) the icon gives way to a caption that would not fit beside it.
    if (!option.image.empty() && FitsOneLine(caption, textArea.width - icon - 6, fontSize)) {
      DrawArt(option.image, Rect{textArea.x, rect.y + (rect.height - icon) / 2, icon, icon}, Color::White());
      textArea.x += icon + 6;
      textArea.width -= icon + 6;
    }
    DrawText(caption, textArea, fontSize, ink, TextAnchor::MiddleLeft, false, false);
  }
  const Vector2 tip =
      box_.ToOutput(Vector2{rect.x + rect.width - kFieldPadding - arrow, rect.y + rect.height / 2 + arrow / 2});
  const float s = arrow * box_.scale;
  const bool open = dropdown.expanded;
  // `tip` is the middle of the triangle's lower edge. Closed, the two upper corners lead down to
  // it; open, the base lies on it and the point is `s` above, so the arrow turns over without
  // moving.
  FillTriangle(renderer_, tip + Vector2{-s, open ? 0 : -s}, tip + Vector2{s, open ? 0 : -s},
               tip + Vector2{0, open ? -s : 0}, ink);
  // Drawn here, the list would be painted over by the nodes that follow.
  if (open) openLists_.emplace_back(&dropdown, rect);
}

void UiRenderer::DrawDropdownList(const Dropdown& dropdown, const Rect& rect) {
  const std::vector<Rect> rows = DropdownOptionRects(dropdown, rect);
  if (rows.empty()) return;
  const Rect& first = rows.front();
  const Rect& last = rows.back();
  // Spans from the first row to the last, which relies on the rows being ordered downwards.
  const Rect all{first.x, first.y, first.width, last.y + last.height - first.y};
  // Two reference pixels larger on each side; the rows painted on top leave just that rim as an
  // outline.
  FillRect(renderer_, box_.ToOutput(Rect{all.x - 2, all.y - 2, all.width + 4, all.height + 4}), palette::kInk);
  const int fontSize = static_cast<int>(rect.height * 0.45f);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool chosen = static_cast<int>(i) == dropdown.value();
    FillRect(renderer_, box_.ToOutput(rows[i]), chosen ? palette::kHighlight : palette::kField);
    const Rect textArea{rows[i].x + kFieldPadding, rows[i].y, rows[i].width - 2 * kFieldPadding, rows[i].height};
    DrawText(Tr(dropdown.options[i].text), textArea, fontSize, palette::kFieldText, TextAnchor::MiddleLeft, false,
             chosen);
  }
}

void UiRenderer::DrawInputField(const InputField& field, const Rect& rect, bool framed) {
  if (framed) DrawArt("ui/field", rect, field.interactable ? Color::White() : Color::Rgb(170, 170, 170, 200));
  // A field with a limit says how much is left, and when the limit is met.
  const float counterWidth = field.characterLimit > 0 ? rect.width * 0.3f : 0.0f;
  if (counterWidth > 0.0f) {
    const bool full = CharacterCount(field.text()) >= field.characterLimit;
    DrawText(LimitNote(field),
             Rect{rect.x + rect.width - counterWidth - kFieldPadding, rect.y, counterWidth, rect.height},
             static_cast<int>(rect.height * 0.36f), full ? palette::kFieldWarning : palette::kPlaceholder,
             TextAnchor::MiddleRight, false, full);
  }
  // The counter's space is taken off the typing area: a field 400 wide with a limit keeps 400 - 24
  // - 120 = 256 for the text.
  const Rect inner{rect.x + kFieldPadding, rect.y, rect.width - 2 * kFieldPadding - counterWidth, rect.height};
  const bool empty = field.text().empty();
  // What the player typed is shown as typed, never looked up.
  const std::string shown = empty ? Tr(field.placeholder) : field.text();
  const int fontSize = static_cast<int>(rect.height * 0.5f);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * box_.scale)));
  // A text longer than the field shows its end, where the typing is.
  const float width = texts_.Measure(empty ? std::string() : shown, pixelSize, false).first / box_.scale;
  // Text 300 wide in an area of 256 moves left by 48 and so ends 4 short of the right edge, which
  // leaves room for the caret. The rect passed to DrawText grows by the same amount, so the long
  // text is not shrunk to the visible width.
  const float shift = std::max(0.0f, width + 4 - inner.width);
  // Keeps the shifted text from running out over the left padding, while still honouring the clip
  // of an enclosing node.
  SetClip(nodeClip_ ? Intersect(inner, *nodeClip_) : inner);
  DrawText(shown, Rect{inner.x - shift, inner.y, inner.width + shift, inner.height}, fontSize,
           empty ? palette::kPlaceholder : palette::kFieldText, TextAnchor::MiddleLeft, false, false);
  // Half a second on, half a second off, by SDL's millisecond clock.
  const bool caretOn = (SDL_GetTicks() / 500) % 2 == 0;
  if (field.focused && caretOn) {
    // A placeholder counts as no text, so the caret stands at the start of the field, not after
    // the hint.
    const float x = inner.x + (empty ? 0.0f : width) - shift + 1;
    FillRect(renderer_, box_.ToOutput(Rect{x, rect.y + rect.height * 0.2f, 2, rect.height * 0.6f}),
             palette::kFieldText);
  }
  SetClip(nodeClip_);
}

void UiRenderer::DrawJoystick(const Joystick& stick, const Rect& rect) {
  const StickGeometry g = StickGeometryOf(stick, rect);
  // A stick at rest is a faint hint of where it is (or will appear), so the
  // fight beneath it stays in view.
  constexpr float kResting = 0.4f;
  // The stick's own opacity still counts at rest: 0.5 becomes 0.2.
  const float alpha = stick.opacity * (stick.IsHeld() ? 1.0f : kResting);
  const Color tint{1, 1, 1, alpha};
  const Rect base{g.base.x - g.radius, g.base.y - g.radius, 2 * g.radius, 2 * g.radius};
  DrawArt("joystick/base", base, tint);
  // The handle's offset is y-up, as the stick reads; the screen is y-down.
  const Vector2 handle = g.base + Vector2{stick.handleOffset.x, -stick.handleOffset.y} * g.reach;
  const float r = g.radius * 0.45f;
  DrawArt("joystick/handle", Rect{handle.x - r, handle.y - r, 2 * r, 2 * r}, tint);
}

void UiRenderer::DrawText(const std::string& text, const Rect& rect, int fontSize, Color color, TextAnchor anchor,
                          bool wrap, bool bold) {
  if (text.empty() || color.a <= 0.0f) return;
  const Rect out = box_.ToOutput(rect);
  TextStyle style;
  style.pixelSize = TextPixelSize(fontSize, box_.scale);
  style.bold = bold;
  // Zero means no wrapping, so a wrapped text in a rect narrower than a pixel must still ask for
  // at least 1.
  style.wrapWidth = wrap ? std::max(1, static_cast<int>(out.width)) : 0;
  // The cast relies on the alignments being numbered in the same order as the anchor's columns.
  style.align = static_cast<TextAlign>(Column(anchor));
  style = ShrunkToFit(text, style, out.width, out.height, texts_);
  // Blank lines are judged again at the final size, since a smaller one may have made room for
  // them.
  const RenderedText& rendered = texts_.Get(Fitted(text, style, out.height, texts_), style);
  if (!rendered.texture) return;
  // Columns 0, 1 and 2 take none, half or all of the spare width, and rows do the same with the
  // height. If the text is larger than the rect the spare space is negative, and centred text then
  // sticks out equally on both sides.
  const float x = out.x + (out.width - rendered.width) * (Column(anchor) / 2.0f);
  const float y = out.y + (out.height - rendered.height) * (Row(anchor) / 2.0f);
  // Whole pixels keep the glyphs crisp.
  const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), rendered.width,
                     rendered.height};
  // The colour is not part of the style given to the cache, so it has to be set on the texture
  // before every copy.
  TintTexture(rendered.texture, color);
  SDL_RenderCopy(renderer_, rendered.texture, nullptr, &dst);
}

}  // namespace gelbound
