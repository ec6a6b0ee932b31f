#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/TextCache.h"
#include "render/UiRenderer.h"
#include "render/UiWalk.h"
#include "support/ScopedLanguage.h"

// The readability check of every shown text, shared by the menu's screens and the runs'.
namespace gelbound::testing {

// A text cache on a small software renderer: all the readability check needs
// to lay texts out as the game draws them.
class MeasuringTexts {
 public:
  MeasuringTexts()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        texts_(std::make_unique<TextCache>(renderer_)) {}
  MeasuringTexts(const MeasuringTexts&) = delete;
  MeasuringTexts& operator=(const MeasuringTexts&) = delete;
  ~MeasuringTexts() {
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  TextCache& operator*() { return *texts_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<TextCache> texts_;
};

inline constexpr double kMinContrast = 4.5;
inline constexpr int kMinPixels = 12;

// A plain colour laid over a part of the layout.
struct Layer {
  Rect rect;
  std::optional<Rect> clip;
  Color color;
  bool dims = false;  // the translucent veil behind a dialog, over the whole window
  bool Covers(Vector2 p) const { return rect.Contains(p) && (!clip || clip->Contains(p)); }
};

inline Color Over(Color top, Color below) {
  const auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

inline double Luminance(Color c) {
  const auto linear = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double Contrast(Color a, Color b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What an image paints across its rect: plain colours and stretched frames
// fill it; pictures kept to their aspect and selection frames do not.
inline std::optional<Color> Paints(const GameObject& o) {
  const Image* image = o.GetComponent<Image>();
  const Button* button = o.GetComponent<Button>();
  if (o.GetComponent<Slider>()) return std::nullopt;
  if (!image || !image->IsEnabled()) {
    if (button && button->IsEnabled()) return UiRenderer::ButtonTint(*button, Color::White());
    return std::nullopt;
  }
  if (image->preserveAspect || image->sprite == "ui/frame") return std::nullopt;
  return button && button->IsEnabled() ? UiRenderer::ButtonTint(*button, image->color) : image->color;
}

// The loading screen's status stays readable under the windows of the start-up.
inline bool ReadThroughVeil(const std::string& path) { return path == "Canvas/PanelLoading/loadingText"; }

struct Label {
  std::string path;
  std::string text;
  Rect rect;
  int fontSize;
  bool bold;
  bool wrap;
  Color color;
  TextAnchor anchor;
  std::size_t layersBelow;
};

// Every text a frame of `scene` shows at `width` x `height`, in the language
// spoken, checked for contrast against what is drawn behind and over it, for
// its pixel size, and for fitting its rect; in a language not written in
// Latin letters, also for a word the catalogue left English. A text hidden
// under an opaque panel, or dimmed behind an open dialog, is skipped.
inline std::vector<std::string> ReadabilityFaults(const Scene& scene, int width, int height, TextCache& texts,
                                                  bool checkSize, bool checkTranslated = false) {
  const Letterbox box = Letterbox::Fit(float(width), float(height));
  std::vector<Layer> layers;
  std::vector<Label> labels;
  VisitUi(scene, [&](const UiNode& node) {
    const GameObject& o = node.object;
    if (const std::optional<Color> paint = Paints(o)) {
      const bool whole = UiRenderer::CoversLayout(node.rect) && !node.clip;
      layers.push_back(
          {whole ? Rect{-1e4f, -1e4f, 3e4f, 3e4f} : node.rect, node.clip, *paint, whole && paint->a < 1.0f});
    }
    const Text* text = o.GetComponent<Text>();
    if (text && text->IsEnabled() && text->text.find_first_not_of(" \n") != std::string::npos) {
      labels.push_back({o.Path(), Tr(text->text), node.rect, text->fontSize, text->bold, text->wrap, text->color,
                        text->alignment, layers.size()});
    }
    const Dropdown* list = o.GetComponent<Dropdown>();
    if (list && list->IsEnabled() && list->value() < int(list->options.size())) {
      const Image* image = o.GetComponent<Image>();
      const Color ground = image ? image->color : Color::White();
      labels.push_back({o.Path() + " (choice)", Tr(list->options[std::size_t(list->value())].text), node.rect,
                        int(node.rect.height * 0.45f), false, false,
                        image ? UiRenderer::LabelColour(ground) : Color::Rgb(34, 34, 48), TextAnchor::MiddleLeft,
                        layers.size()});
    }
  });
  std::vector<std::string> faults;
  struct Drawn {
    std::string what;
    Rect rect;
  };
  std::vector<Drawn> drawnTexts;
  for (const Label& label : labels) {
    const Vector2 at = label.rect.Centre();
    Color ground = Color::Black();
    for (std::size_t i = 0; i < label.layersBelow; ++i) {
      if (layers[i].Covers(at)) ground = Over(layers[i].color, ground);
    }
    Color ink = Over(label.color, ground);
    bool hidden = false;
    for (std::size_t i = label.layersBelow; i < layers.size() && !hidden; ++i) {
      if (!layers[i].Covers(at)) continue;
      // Under an opaque panel it is not seen; behind a dialog's veil it is
      // not meant to be read, save the start-up's status line, which is.
      hidden = layers[i].color.a >= 0.999f || (layers[i].dims && !ReadThroughVeil(label.path));

      ground = Over(layers[i].color, ground);
      ink = Over(layers[i].color, ink);
    }
    if (hidden) continue;
    const std::string what = label.path + " \"" + label.text + "\"";
    if (checkTranslated && !EnglishWordIn(label.text).empty())
      faults.push_back(what + ": \"" + EnglishWordIn(label.text) + "\" is not translated");
    if (label.rect.x < 0 || label.rect.y < 0 || label.rect.x + label.rect.width > RectTransform::kReferenceWidth ||
        label.rect.y + label.rect.height > RectTransform::kReferenceHeight) {
      faults.push_back(what + ": off the screen");
    }
    const double contrast = Contrast(ink, ground);
    if (contrast < kMinContrast) {
      std::ostringstream fault;
      fault.precision(2);
      fault << what << ": contrast " << contrast << ":1";
      faults.push_back(fault.str());
    }
    if (!checkSize) continue;
    TextStyle style;
    style.pixelSize = UiRenderer::TextPixelSize(label.fontSize, box.scale);
    style.bold = label.bold;
    const Rect out = box.ToOutput(label.rect);
    style.wrapWidth = label.wrap ? std::max(1, int(out.width)) : 0;
    style = UiRenderer::ShrunkToFit(label.text, style, out.width, out.height, texts);
    if (style.pixelSize < kMinPixels) faults.push_back(what + ": " + std::to_string(style.pixelSize) + " px tall");
    const RenderedText& drawn = texts.Get(UiRenderer::Fitted(label.text, style, out.height, texts), style);
    if (drawn.width > out.width + 2 || drawn.height > out.height + 4) {
      faults.push_back(what + ": " + std::to_string(drawn.width) + " x " + std::to_string(drawn.height) +
                       " px does not fit its " + std::to_string(int(out.width)) + " x " +
                       std::to_string(int(out.height)));
    }
    std::istringstream words(label.text);
    for (std::string word; words >> word;) {
      if (texts.Measure(word, style.pixelSize, style.bold).first >= out.width - 1) {
        faults.push_back(what + ": \"" + word + "\" is broken across lines");
      }
    }
    // Where the glyphs go, as the renderer places them by the anchor: the
    // widest line, or the whole width once the text wraps.
    float widest = 0.0f;
    std::istringstream lines(label.text);
    for (std::string line; std::getline(lines, line);) {
      widest = std::max(widest, float(texts.Measure(line, style.pixelSize, style.bold).first));
    }
    widest = std::min(widest, out.width);
    const float column = static_cast<float>(static_cast<int>(label.anchor) % 3) / 2.0f;
    const float row = static_cast<float>(static_cast<int>(label.anchor) / 3) / 2.0f;
    const Rect glyphs{out.x + (out.width - widest) * column, out.y + (out.height - drawn.height) * row, widest,
                      float(drawn.height)};
    // Two texts need a space between them to read as two.
    const Rect spaced{glyphs.x - 3, glyphs.y, glyphs.width + 6, glyphs.height};
    for (const Drawn& other : drawnTexts) {
      const Rect both = Intersect(spaced, other.rect);
      if (both.width > 0.0f && both.height > 2.0f) faults.push_back(what + " runs into " + other.what);
    }
    drawnTexts.push_back({what, glyphs});
  }
  return faults;
}

}  // namespace gelbound::testing
