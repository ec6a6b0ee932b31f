/*
 * Registers the dungeon's pictures, each a short painter of layered shapes in canvas units. The
 * altar and the exit are built from opaque parts with ink outlines, while the rune, the swing and
 * the glint use translucent fills without an outline, so whatever is drawn beneath them shows
 * through.
 */
#include "render/art/DungeonArt.h"

#include "render/art/Canvas.h"
#include "render/art/Palette.h"
#include "render/art/PictureBook.h"
#include "render/art/Shape.h"

namespace gelbound {

namespace {

constexpr Color kStone = Color::Rgb(118, 112, 132);
constexpr Color kStoneDark = Color::Rgb(74, 68, 88);
constexpr Color kRune = Color::Rgb(255, 120, 90);
constexpr Color kPortal = Color::Rgb(120, 220, 255);
constexpr Color kPortalDeep = Color::Rgb(40, 70, 170);
constexpr Color kArc = Color::Rgb(240, 246, 255, 220);

}  // namespace

void AddDungeonArt(PictureBook& book) {
  book.Add("dungeon/altar", 96, [](Canvas& c) {
    c.Draw(Shape::Box({50, 74}, {40, 12}, 4), kStoneDark, palette::kInk, 4);
    c.Draw(Shape::Box({50, 50}, {28, 22}, 5), kStone, palette::kInk, 4);
    c.Fill(Shape::Box({50, 31}, {32, 5}, 3), kStoneDark);
    c.Fill(Shape::Star({50, 52}, 13, 6, 4), kRune);
  });
  book.Add("dungeon/rune", 96, [](Canvas& c) {
    c.Fill(Shape::Ring({50, 50}, 40, 6), Color::Rgb(255, 120, 90, 150));
    c.Fill(Shape::Star({50, 50}, 30, 12, 6), Color::Rgb(255, 160, 110, 110));
  });
  book.Add("dungeon/exit", 128, [](Canvas& c) {
    // Three nested ellipses go from the largest and darkest to the smallest and lightest; any
    // other order would hide the inner ones.
    c.Draw(Shape::Ellipse({50, 52}, 34, 44), kPortalDeep, palette::kInk, 4);
    c.Fill(Shape::Ellipse({50, 52}, 24, 34), kPortal);
    c.Fill(Shape::Ellipse({50, 52}, 12, 20), Color::Rgb(235, 250, 255));
    c.Fill(Shape::Ring({50, 52}, 44, 4), Color::Rgb(120, 220, 255, 140));
  });
  book.Add("dungeon/swing", 96, [](Canvas& c) {
    // Subtracting a smaller circle set 8 units further left leaves a crescent. Its right edge runs
    // from x = 64 to 76, so it is 12 units thick in the middle and thins towards the ends. The box
    // keeps only what lies right of x = 36, which cuts off the long tails.
    const Shape outer = Shape::Circle({30, 50}, 46);
    const Shape inner = Shape::Circle({22, 50}, 42);
    const Shape front = Shape::Box({70, 50}, {34, 50});
    c.Fill(Shape::Intersection(Shape::Subtract(outer, inner), front), kArc);
  });
  // The blade's glint between two strokes.
  book.Add("dungeon/rest", 32, [](Canvas& c) {
    c.Fill(Shape::Star({50, 50}, 40, 14, 4), Color::Rgb(230, 238, 255, 210));
  });
}

}  // namespace gelbound
