#include "render/art/UiArt.h"

#include <string>

#include "render/art/Palette.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

using namespace palette;

// Stretching frames are painted at 96 x 96 with a 32-pixel border that
// keeps its size however the frame is stretched.
constexpr int kFrameSize = 96;
// Two borders take 64 of the 96 pixels, which leaves the middle 32 to stretch.
constexpr int kFrameBorder = 32;

// Layers a frame from the back: ink reaching 3 units past the box, the shaded face, then an edge
// band. The box spans 4 to 96, so the band covers 4 to 7 at the top and the pale shine at 10 to 14
// stays clear of it.
void Frame(Canvas& c, Color top, Color bottom, Color edge, float radius) {
  const Shape box = Shape::Box({50, 50}, {46, 46}, radius);
  c.Fill(box.Grown(3), kInk);
  c.Fill(box, top, bottom);
  c.Fill(Shape::Subtract(box, box.Grown(-3)), edge);
  c.Fill(Shape::Box({50, 12}, {36, 2}, 1), WithAlpha(kWhite, 0.25f));
}

// Icons are square and have no border, so they scale whole.
void Icon(PictureBook& book, const char* id, PictureBook::Painter paint) { book.Add(id, 64, std::move(paint)); }

// The community links' pictograms: what each place is for (videos, the
// game's store page, support, news, the community, pictures, chat), each in
// its own colour so the row reads at a glance.
void AddLinkIcons(PictureBook& book) {
  Icon(book, "ui/link/videos", [](Canvas& c) {
    c.Draw(Shape::Box({50, 50}, {42, 30}, 12), Color::Rgb(226, 70, 70), kInk, 5);
    c.Fill(Shape::Polygon({{40, 34}, {66, 50}, {40, 66}}), kWhite);
  });
  Icon(book, "ui/link/store", [](Canvas& c) {
    c.Fill(Shape::Ring({50, 34}, 16, 6).Grown(3), kInk);
    c.Fill(Shape::Ring({50, 34}, 16, 6), kSteel);
    c.Draw(Shape::Box({50, 62}, {34, 26}, 6), Color::Rgb(250, 92, 92), kInk, 5);
  });
  Icon(book, "ui/link/support", [](Canvas& c) {
    const Shape heart = Shape::Union(Shape::Union(Shape::Circle({34, 40}, 19), Shape::Circle({66, 40}, 19)),
                                     Shape::Polygon({{17, 48}, {83, 48}, {50, 86}}));
    c.Draw(heart, Color::Rgb(255, 124, 98), kInk, 5);
  });
  Icon(book, "ui/link/news", [](Canvas& c) {
    c.Draw(Shape::Union(Shape::Ellipse({50, 44}, 40, 30), Shape::Polygon({{30, 62}, {46, 70}, {22, 88}})),
           Color::Rgb(80, 170, 240), kInk, 5);
  });
  Icon(book, "ui/link/community", [](Canvas& c) {
    for (const float x : {34.0f, 66.0f}) {
      c.Draw(Shape::Ellipse({x, 78}, 20, 16), Color::Rgb(76, 117, 163), kInk, 4);
      c.Draw(Shape::Circle({x, 40}, 14), Color::Rgb(76, 117, 163), kInk, 4);
    }
  });
  Icon(book, "ui/link/pictures", [](Canvas& c) {
    c.Draw(Shape::Box({50, 54}, {40, 30}, 10), Color::Rgb(200, 80, 170), kInk, 5);
    c.Fill(Shape::Ring({50, 54}, 14, 6), kWhite);
    c.Fill(Shape::Circle({76, 36}, 4), kWhite);
  });
  Icon(book, "ui/link/chat", [](Canvas& c) {
    c.Draw(Shape::Ellipse({58, 60}, 32, 24), Color::Rgb(150, 160, 250), kInk, 5);
    c.Draw(Shape::Union(Shape::Ellipse({40, 40}, 32, 24), Shape::Polygon({{20, 52}, {34, 60}, {14, 76}})),
           Color::Rgb(100, 110, 240), kInk, 5);
  });
}

void AddIcons(PictureBook& book) {
  Icon(book, "ui/coin", [](Canvas& c) {
    c.Draw(Shape::Circle({50, 50}, 40), kGold, kInk, 5);
    c.Fill(Shape::Ring({50, 50}, 28, 5), kGoldDark);
    c.Fill(Shape::Ellipse({36, 34}, 8, 5), kShine);
  });
  Icon(book, "ui/crystal", [](Canvas& c) {
    c.Draw(Shape::Polygon({{50, 8}, {74, 36}, {50, 92}, {26, 36}}), Color::Rgb(170, 120, 255), kInk, 5);
    c.Fill(Shape::Polygon({{50, 16}, {62, 36}, {50, 76}}), Color::Rgb(214, 190, 255));
  });
  Icon(book, "ui/xp", [](Canvas& c) { c.Draw(Shape::Star({50, 52}, 44, 20, 5), Color::Rgb(110, 240, 190), kInk, 5); });
  Icon(book, "ui/heart", [](Canvas& c) {
    const Shape heart = Shape::Union(Shape::Union(Shape::Circle({34, 38}, 20), Shape::Circle({66, 38}, 20)),
                                     Shape::Polygon({{16, 46}, {84, 46}, {50, 88}}));
    c.Draw(heart, kPotion[0], kInk, 5);
    c.Fill(Shape::Ellipse({32, 34}, 7, 5), kShine);
  });
  Icon(book, "ui/energy", [](Canvas& c) {
    c.Draw(Shape::Polygon({{58, 6}, {24, 56}, {48, 56}, {40, 94}, {78, 40}, {54, 40}, {64, 6}}), kPotion[1], kInk, 5);
  });
  Icon(book, "ui/lock", [](Canvas& c) {
    c.Fill(Shape::Ring({50, 40}, 20, 8).Grown(3), kInk);
    c.Fill(Shape::Ring({50, 40}, 20, 8), kSteel);
    c.Draw(Shape::Box({50, 64}, {30, 24}, 6), kGold, kInk, 5);
    c.Fill(Shape::Union(Shape::Circle({50, 60}, 6), Shape::Box({50, 70}, {3, 8})), kInk);
  });
  Icon(book, "ui/check", [](Canvas& c) {
    c.Fill(Shape::Union(Shape::Segment({18, 52}, {40, 74}, 12), Shape::Segment({40, 74}, {84, 26}, 12)), kInk);
    c.Fill(Shape::Union(Shape::Segment({18, 52}, {40, 74}, 7), Shape::Segment({40, 74}, {84, 26}, 7)), kFill);
  });
  Icon(book, "ui/close", [](Canvas& c) {
    c.Fill(Shape::Union(Shape::Segment({22, 22}, {78, 78}, 12), Shape::Segment({78, 22}, {22, 78}, 12)), kInk);
    c.Fill(Shape::Union(Shape::Segment({22, 22}, {78, 78}, 7), Shape::Segment({78, 22}, {22, 78}, 7)), kPotion[0]);
  });
  Icon(book, "ui/arrow/left", [](Canvas& c) {
    c.Draw(Shape::Polygon({{70, 12}, {70, 88}, {20, 50}}), kWhite, kInk, 5);
  });
  Icon(book, "ui/arrow/right", [](Canvas& c) {
    c.Draw(Shape::Polygon({{30, 12}, {80, 50}, {30, 88}}), kWhite, kInk, 5);
  });
  Icon(book, "ui/pause", [](Canvas& c) {
    c.Draw(Shape::Box({34, 50}, {10, 34}, 4), kWhite, kInk, 5);
    c.Draw(Shape::Box({66, 50}, {10, 34}, 4), kWhite, kInk, 5);
  });
  Icon(book, "ui/gear", [](Canvas& c) {
    const Shape gear = Shape::Subtract(Shape::Union(Shape::Circle({50, 50}, 32), Shape::Star({50, 50}, 46, 34, 8)),
                                       Shape::Circle({50, 50}, 13));
    c.Draw(gear, kSteel, kInk, 5);
  });
  Icon(book, "debuff/1", [](Canvas& c) {  // slowed: a snail's shell
    c.Draw(Shape::Circle({50, 50}, 44), Color::Rgb(60, 110, 200), kInk, 5);
    c.Fill(Shape::Ring({50, 50}, 22, 7), kWhite);
    c.Fill(Shape::Circle({50, 50}, 7), kWhite);
  });
  Icon(book, "debuff/2", [](Canvas& c) {  // poisoned: a skull on green
    c.Draw(Shape::Circle({50, 50}, 44), Color::Rgb(70, 150, 60), kInk, 5);
    c.Draw(Shape::Union(Shape::Circle({50, 44}, 20), Shape::Box({50, 64}, {11, 8}, 2)), kBone, kInk, 3);
    for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Circle({50 + side * 8, 44}, 5), kInk);
  });
  Icon(book, "ui/ultra", [](Canvas& c) {
    c.Draw(Shape::Star({50, 50}, 46, 22, 8), kHighlight, kInk, 5);
    c.Fill(Shape::Circle({50, 50}, 14), kWhite);
  });
  Icon(book, "ui/star", [](Canvas& c) { c.Draw(Shape::Star({50, 54}, 44, 20, 5), kHighlight, kInk, 5); });
  AddLinkIcons(book);
}

// The lobby's buff choices and joystick-kind previews.
void AddChoicePictures(PictureBook& book) {
  // Swift: three speed streaks behind a forward arrow.
  book.Add("buff/0", 128, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 50}, 46), Color::Rgb(40, 70, 110), Color::Rgb(26, 44, 76));
    // The middle streak may run further because the arrow's back is notched: its round end stops
    // at 49, short of the notch at 54.
    for (float y : {34.0f, 50.0f, 66.0f}) c.Fill(Shape::Segment({16, y}, {y == 50.0f ? 46.0f : 38.0f, y}, 3), kShine);
    c.Draw(Shape::Polygon({{44, 24}, {84, 50}, {44, 76}, {54, 50}}), kHighlight, kInk, 3);
  });
  // Stoneskin: a stone shield.
  book.Add("buff/1", 128, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 50}, 46), Color::Rgb(70, 64, 60), Color::Rgb(44, 40, 40));
    const Shape shield = Shape::Polygon({{26, 24}, {74, 24}, {72, 56}, {50, 80}, {28, 56}});
    c.Draw(shield, kStone, kInk, 3);
    c.Fill(Shape::Segment({38, 40}, {50, 50}, 2), kStoneDark);
    c.Fill(Shape::Segment({50, 50}, {62, 38}, 2), kStoneDark);
    c.Fill(Shape::Segment({50, 50}, {50, 66}, 2), kStoneDark);
  });
  // Joystick kinds: 0 fixed (pinned base), 1 floating (base where the thumb
  // lands), 2 dynamic (a base that follows the thumb).
  for (int kind = 0; kind < 3; ++kind) {
    // The painter runs long after this loop has ended, so it must hold its own copy of kind.
    book.Add("joystick/" + std::to_string(kind), 128, [kind](Canvas& c) {
      c.Fill(Shape::Box({50, 50}, {46, 46}, 10), kPanel);
      const Vector2 base = kind == 0 ? Vector2{50, 54} : Vector2{44, 58};
      c.Fill(Shape::Ring(base, 26, 3), WithAlpha(kWhite, 0.75f));
      // For kind 2 the offset is about 27 units long, which puts the handle on the ring itself, as
      // if pulling the base along. The other kinds offset it by about 13, well inside the ring.
      const Vector2 handle = kind == 2 ? base + Vector2{22, -16} : base + Vector2{10, -8};
      c.Fill(Shape::Circle(handle, 11), kWhite);
      if (kind == 0) c.Fill(Shape::Circle({50, 22}, 5), kHighlight);                      // the pin
      if (kind == 1) c.Fill(Shape::Ring({70, 26}, 9, 2), WithAlpha(kHighlight, 0.8f));    // where a thumb lands
      if (kind == 2) c.Fill(Shape::Polygon({{80, 16}, {84, 30}, {70, 24}}), kHighlight);  // the base follows
    });
  }
}

// The low-health edge of the view: clear in the middle, a deepening red
// towards the rim, in soft steps. Drawn over the whole view and faded in.
void Vignette(Canvas& c) {
  const Vector2 centre{50, c.UnitsHigh() / 2};
  const Shape view = Shape::Box(centre, centre);
  for (int step = 0; step < 8; ++step) {
    const Shape clear = Shape::Ellipse(centre, 64.0f - step * 2.5f, c.UnitsHigh() * 0.7f - step * 2.2f);
    c.Fill(Shape::Subtract(view, clear), Color::Rgb(170, 16, 30, 48));
  }
}

// An arrow towards a boss out of view, turned `degrees` counter-clockwise
// from pointing right.
void Pointer(Canvas& c, float degrees) {
  const Vector2 centre{50, 50};
  const float a = -degrees;  // the canvas's y grows downwards
  c.Draw(Shape::Polygon({Polar(centre, 44, a), Polar(centre, 40, a + 140), Polar(centre, 12, a + 180),
                         Polar(centre, 40, a - 140)}),
         kHighlight, kInk, 6);
}

}  // namespace

void AddUiArt(PictureBook& book) {
  book.Add("ui/vignette", 320, 180, Vignette);
  for (int k = 0; k < 8; ++k)
    book.Add("ui/pointer/" + std::to_string(k), 64, [k](Canvas& c) { Pointer(c, k * 45.0f); });
  book.Add(
      "ui/panel", kFrameSize, kFrameSize,
      [](Canvas& c) { Frame(c, Shade(kPanel, 1.15f), Shade(kPanel, 0.9f), kPanelEdge, 14); }, kFrameBorder);
  book.Add(
      "ui/button", kFrameSize, kFrameSize,
      [](Canvas& c) {
        Frame(c, Lighten(kButton, 0.15f), Shade(kButton, 0.85f), kButtonEdge, 16);
        c.Fill(Shape::Box({50, 88}, {40, 4}, 2), WithAlpha(kButtonEdge, 0.8f));
      },
      kFrameBorder);
  book.Add(
      "ui/field", kFrameSize, kFrameSize, [](Canvas& c) { Frame(c, kField, Shade(kField, 0.92f), kPanelEdge, 10); },
      kFrameBorder);
  book.Add(
      "ui/frame", kFrameSize, kFrameSize,
      [](Canvas& c) {
        const Shape box = Shape::Box({50, 50}, {46, 46}, 12);
        c.Fill(Shape::Subtract(box.Grown(2), box.Grown(-6)), kInk);
        c.Fill(Shape::Subtract(box, box.Grown(-4)), kWhite);
      },
      kFrameBorder);
  book.Add("joystick/base", 256, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 50}, 48), WithAlpha(kNight, 0.45f));
    c.Fill(Shape::Ring({50, 50}, 46, 3), WithAlpha(kWhite, 0.7f));
    c.Fill(Shape::Ring({50, 50}, 30, 1.2f), WithAlpha(kWhite, 0.25f));
    for (float a : {-90.0f, 0.0f, 90.0f, 180.0f}) {
      c.Fill(Shape::Polygon({Polar({50, 50}, 42, a), Polar({50, 50}, 36, a - 6), Polar({50, 50}, 36, a + 6)}),
             WithAlpha(kWhite, 0.6f));
    }
  });
  book.Add("joystick/handle", 128, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 52}, 46), kShadow);
    c.Fill(Shape::Circle({50, 48}, 44), Color::Rgb(236, 236, 244, 235), Color::Rgb(170, 176, 196, 235));
    c.Fill(Shape::Ring({50, 48}, 43, 3), WithAlpha(kInk, 0.6f));
    c.Fill(Shape::Ellipse({38, 32}, 14, 9), kShine);
  });
  AddIcons(book);
  AddChoicePictures(book);
}

}  // namespace gelbound
