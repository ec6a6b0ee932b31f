/*
 * Registers the painters of the slimes, bosses, enemies, heroes, player ring and application icon
 * with a PictureBook. AddCreatureArt only stores functions; drawing happens later, when the book
 * hands a painter a clear Canvas. Painters work in units of 1/100 of the canvas width with y down
 * and lay shapes from back to front, so the order of Fill and Draw calls decides what covers what.
 * Several build on Slime for a body and Eyes for a face, with Mood choosing the expression.
 */
#include "render/art/CreatureArt.h"

#include <string>

#include "render/art/Palette.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

using namespace palette;

struct SlimeKind {
  const char* name;
  Color body;
};
// The order matters: boss/0 and the icon take their colour from entry 0 and boss/2 from entry 2.
// The names become part of the picture ids, as in slime/green.
constexpr SlimeKind kSlimes[] = {{"green", Color::Rgb(107, 214, 107)},
                                 {"blue", Color::Rgb(90, 176, 255)},
                                 {"red", Color::Rgb(255, 96, 96)},
                                 {"purple", Color::Rgb(176, 112, 240)},
                                 {"gold", Color::Rgb(255, 200, 64)}};

enum class Mood { Cute, Happy, Angry };

// Draws both eyes mirrored about x = 50. Multiplying by -side moves pupil and glint towards the
// middle: with spread 14 and size 8 the left eye sits at x 36 and its pupil at 37.2. Only Angry
// changes anything here; Cute and Happy eyes differ just by the sizes the caller passes.
void Eyes(Canvas& c, float y, float spread, float size, Mood mood) {
  for (float side : {-1.0f, 1.0f}) {
    const Vector2 eye{50 + side * spread, y};
    c.Draw(Shape::Ellipse(eye, size * 0.8f, size), kWhite, kInk, 2);
    c.Fill(Shape::Circle(eye + Vector2{side * -size * 0.15f, size * 0.2f}, size * 0.5f), kInk);
    c.Fill(Shape::Circle(eye + Vector2{side * -size * 0.3f, -size * 0.15f}, size * 0.18f), kWhite);
    if (mood == Mood::Angry) {
      // brows low at the middle: a scowl
      c.Fill(Shape::Segment(eye + Vector2{-side * size, -size * 0.8f}, eye + Vector2{side * size, -size * 1.6f}, 2.2f),
             kInk);
    }
  }
}

// A jelly dome with a face; `mood` grows with the slime's size.
void Slime(Canvas& c, Color body, Mood mood, float top = 26.0f) {
  // The base follows the canvas height while top is a fixed distance from the upper edge, so a
  // smaller top gives a taller slime. On a square canvas the base is 88, and the default top of 26
  // puts the eyes at 26 + 62 * 0.42, about 52, and the mouth at 66.
  const float h = c.UnitsHigh();
  const float base = h - 12;
  c.Fill(Shape::Ellipse({50, base + 4}, 40, 7), kShadow);
  // A wide low ellipse forms the skirt and a narrower one the dome from top to base. Joining them
  // before Draw gives one outline around both, with no ink line where they overlap.
  const Shape dome = Shape::Union(Shape::Ellipse({50, base - 18}, 42, 20),
                                  Shape::Ellipse({50, (top + base) / 2}, 34, (base - top) / 2));
  c.Draw(dome, Lighten(body, 0.15f), kInk, 3.5f);
  c.Fill(Shape::Ellipse({50, base - 12}, 36, 10), Shade(body, 0.8f));
  c.Fill(Shape::Ellipse({34, top + 14}, 8, 5), kShine);
  const float eyes = top + (base - top) * 0.42f;
  Eyes(c, eyes, mood == Mood::Cute ? 14 : 13, mood == Mood::Cute ? 9 : 7, mood);
  const Vector2 mouth{50, eyes + 14};
  // A Cute slime matches neither branch and so has no mouth.
  if (mood == Mood::Happy) {
    // The box begins at the circle's centre line, so the intersection keeps only the lower half of
    // the disc: a smile.
    c.Fill(Shape::Intersection(Shape::Circle(mouth, 7), Shape::Box(mouth + Vector2{0, 5}, {8, 5})), kInk);
  } else if (mood == Mood::Angry) {
    c.Fill(Shape::Box(mouth, {11, 4}, 2), kInk);
    // The teeth hang from the mouth's upper edge, 4 above its centre, and end 1 below it.
    for (float x : {-6.0f, 0.0f, 6.0f})
      c.Fill(Shape::Polygon({mouth + Vector2{x - 2.5f, -4}, mouth + Vector2{x + 2.5f, -4}, mouth + Vector2{x, 1}}),
             kWhite);
    c.Draw(Shape::Ellipse({20, base - 6}, 4, 7), body, kInk, 2);  // drips
    c.Draw(Shape::Ellipse({82, base - 10}, 3, 6), body, kInk, 2);
  }
}

// The centre is the middle of the band, not of the whole crown: the points reach 12 above it and
// the band 8 below. For boss/0, centred at y 22, the band ends at y 30 and overlaps the dome's top
// at 26, so the crown sits on the head instead of floating.
void Crown(Canvas& c, Vector2 centre, float width) {
  const float w = width / 2;
  c.Draw(Shape::Polygon({centre + Vector2{-w, 8}, centre + Vector2{-w, -8}, centre + Vector2{-w / 2, 0},
                         centre + Vector2{0, -12}, centre + Vector2{w / 2, 0}, centre + Vector2{w, -8},
                         centre + Vector2{w, 8}}),
         kGold, kInk, 3);
  c.Fill(Shape::Circle(centre + Vector2{0, 2}, 3), kRarity[2]);
}

void Octopus(Canvas& c) {
  const Color body = Color::Rgb(176, 96, 220);
  // Arms alternate their sway: the first runs from x 18 out to 12 and curls back to 21, the next
  // bends the other way. They come before the body so that it overlaps their upper ends.
  for (int i = 0; i < 6; ++i) {
    const float x = 18 + i * 12.8f;
    const float sway = (i % 2 ? 6.0f : -6.0f);
    c.Draw(Shape::Union(Shape::Segment({x, 58}, {x + sway, 80}, 6),
                        Shape::Segment({x + sway, 80}, {x - sway * 0.5f, 92}, 4.5f)),
           Shade(body, 0.9f), kInk, 3);
  }
  c.Draw(Shape::Ellipse({50, 42}, 36, 30), body, kInk, 3.5f);
  c.Fill(Shape::Ellipse({34, 26}, 8, 5), kShine);
  for (Vector2 p : {Vector2{30, 52}, Vector2{70, 52}, Vector2{50, 20}}) c.Fill(Shape::Circle(p, 3), Shade(body, 0.7f));
  Eyes(c, 42, 14, 8, Mood::Angry);
}

void Ghost(Canvas& c) {
  const Color body = Color::Rgb(90, 80, 130, 220);
  c.Fill(Shape::Circle({50, 50}, 46), WithAlpha(Color::Rgb(150, 110, 255), 0.2f));
  // Slime paints its own angry face, so the skull has to follow it to lie on top.
  Slime(c, body, Mood::Angry, 18);
  // a skull where the face would be
  c.Draw(Shape::Union(Shape::Circle({50, 50}, 15), Shape::Box({50, 64}, {9, 6}, 2)), kBone, kInk, 2.5f);
  for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Circle({50 + side * 6, 50}, 4.5f), Color::Rgb(150, 80, 255));
  c.Fill(Shape::Polygon({{50, 56}, {53, 61}, {47, 61}}), kInk);
}

// klass must be 0, 1 or 2, since it indexes robe before the switch is reached. Headgear is painted
// after the head and shaped to leave the eyes at y 46 showing.
void Hero(Canvas& c, int klass) {
  const Color robe[3] = {kCloth, Color::Rgb(60, 140, 70), Color::Rgb(190, 60, 56)};
  c.Fill(Shape::Ellipse({50, 92}, 30, 6), kShadow);
  // The box keeps only the part of the ring right of x 74, which leaves a bow's arc beside the
  // body.
  if (klass == 1)
    c.Draw(Shape::Intersection(Shape::Ring({64, 58}, 28, 5), Shape::Box({86, 58}, {12, 30})), kWood, kInk, 2);
  c.Draw(Shape::Polygon({{28, 90}, {34, 56}, {66, 56}, {72, 90}}), robe[klass], kInk);
  c.Fill(Shape::Box({50, 76}, {20, 3}), klass == 0 ? kGold : kLeather);
  c.Draw(Shape::Circle({50, 44}, 18), kSkin, kInk);
  for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Ellipse({50 + side * 7, 46}, 2.5f, 3.5f), kInk);
  switch (klass) {
    case 0:  // the mage's hat and staff
      c.Draw(Shape::Polygon({{26, 34}, {74, 34}, {56, 4}, {48, 10}}), kCloth, kInk);
      c.Fill(Shape::Star({52, 22}, 6, 2.5f, 5), kHighlight);
      c.Draw(Shape::Segment({82, 92}, {82, 40}, 3), kWood, kInk, 2);
      c.Draw(Shape::Circle({82, 36}, 7), kElement[1], kInk, 2);
      break;
    case 1:  // the archer's hood
      // Cutting the ellipse out of the hood opens a hole from y 34 to 62, through which the face
      // already painted remains visible.
      c.Draw(Shape::Subtract(Shape::Circle({50, 40}, 22), Shape::Ellipse({50, 48}, 15, 14)), robe[1], kInk);
      break;
    default:  // the swordsman's helmet and blade
      // The box cuts the helmet off at y 42, just above the eyes.
      c.Draw(Shape::Intersection(Shape::Circle({50, 42}, 21), Shape::Box({50, 30}, {22, 12})), kSteel, kInk);
      c.Draw(Shape::Segment({82, 90}, {82, 38}, 3.5f), Lighten(kSteel, 0.2f), kInk, 2);
      c.Draw(Shape::Segment({74, 78}, {90, 78}, 3), kGold, kInk, 2);
      break;
  }
}

// The arena's enemy kinds: each its own outline first, colour second.
void Spitter(Canvas& c, Color body) {
  // A tall slime with a spout on its crown: the shooter's mark.
  c.Draw(Shape::Union(Shape::Box({50, 14}, {9, 12}, 3), Shape::Circle({50, 6}, 10)), Shade(body, 0.8f), kInk, 3);
  // The spout reaches down to y 26 and the dome starts at 22, so painting the slime second hides
  // the joint.
  Slime(c, body, Mood::Angry, 22);
}

void Crystal(Canvas& c, Color body) {
  c.Fill(Shape::Ellipse({50, 92}, 34, 6), kShadow);
  for (int i = 0; i < 5; ++i) {
    const float x = 22 + i * 14.0f;
    // Odd spikes end at y 18, even ones at 8, 12 and 16, which gives a ragged crest. Each spike is
    // 20 wide but only 14 from the next, so later, paler ones overlap earlier ones.
    const float top = i % 2 ? 18.0f : 8.0f + i * 2.0f;
    c.Draw(Shape::Polygon({{x - 10, 80}, {x, top}, {x + 10, 80}}), Lighten(body, 0.1f * i), kInk, 3);
  }
  c.Draw(Shape::Ellipse({50, 74}, 36, 16), body, kInk, 3.5f);
  Eyes(c, 72, 12, 6, Mood::Angry);
}

void Biter(Canvas& c, Color body, bool open) {
  // A wide jaw: shut while it walks, gaping while it bites.
  const float h = c.UnitsHigh();
  c.Fill(Shape::Ellipse({50, h - 8}, 42, 6), kShadow);
  c.Draw(Shape::Ellipse({50, 52}, 44, 36), body, kInk, 3.5f);
  // Only the mouth and the teeth's length depend on open. Body and eyes stay put, so switching
  // between the two pictures moves nothing but the jaw.
  const Shape mouth = open ? Shape::Ellipse({50, 66}, 30, 16) : Shape::Box({50, 66}, {30, 3}, 2);
  c.Fill(mouth, kInk);
  for (float x : {-20.0f, -8.0f, 4.0f, 16.0f}) {
    c.Fill(Shape::Polygon({{50 + x, 58}, {58 + x, 58}, {54 + x, open ? 68.0f : 64.0f}}), kWhite);
  }
  c.Fill(Shape::Ellipse({34, 32}, 8, 5), kShine);
  Eyes(c, 38, 16, 7, Mood::Angry);
}

void Puddle(Canvas& c, Color body) {
  // Flat and wide: it slides through the crowd.
  c.Draw(Shape::Union(Shape::Ellipse({50, 70}, 46, 18), Shape::Ellipse({50, 58}, 26, 16)), WithAlpha(body, 0.85f), kInk,
         3);
  for (Vector2 p : {Vector2{14, 78}, Vector2{86, 74}, Vector2{30, 88}}) c.Draw(Shape::Circle(p, 5), body, kInk, 2);
  c.Fill(Shape::Ellipse({40, 52}, 7, 3), kShine);
  Eyes(c, 60, 10, 6, Mood::Cute);
}

void Brood(Canvas& c, Color body) {
  // An egg sac studded with eggs: it throws spawn that hatch.
  c.Fill(Shape::Ellipse({50, 92}, 36, 6), kShadow);
  c.Draw(Shape::Ellipse({50, 54}, 38, 40), body, kInk, 3.5f);
  // The eggs are placed around the eyes, leaving the middle of the sac free for them.
  for (Vector2 p : {Vector2{30, 34}, Vector2{66, 28}, Vector2{74, 62}, Vector2{28, 70}, Vector2{52, 80}}) {
    c.Draw(Shape::Circle(p, 8), Lighten(body, 0.45f), kInk, 2);
  }
  Eyes(c, 52, 10, 7, Mood::Angry);
}

void Mushroom(Canvas& c, Color cap) {
  c.Fill(Shape::Ellipse({50, 92}, 26, 6), kShadow);
  c.Draw(Shape::Box({50, 72}, {16, 20}, 6), kBone, kInk, 3);
  // The box cuts the ellipse at y 58, giving the cap a flat underside. The stem starts at y 52 and
  // is painted first, so the cap covers its top; the eyes go on the stem.
  c.Draw(Shape::Intersection(Shape::Ellipse({50, 50}, 46, 36), Shape::Box({50, 32}, {48, 26})), cap, kInk, 3.5f);
  for (Vector2 p : {Vector2{30, 36}, Vector2{56, 22}, Vector2{72, 40}}) c.Fill(Shape::Circle(p, 6), kWhite);
  Eyes(c, 72, 8, 5, Mood::Angry);
}

void SmallOctopus(Canvas& c, Color body) {
  for (int i = 0; i < 4; ++i) {
    const float x = 24 + i * 17.0f;
    // The two left arms lean outwards to the left and the two right ones to the right.
    c.Draw(Shape::Segment({x, 56}, {x + (i < 2 ? -8.0f : 8.0f), 88}, 6), Shade(body, 0.85f), kInk, 3);
  }
  c.Draw(Shape::Ellipse({50, 44}, 32, 30), body, kInk, 3.5f);
  c.Fill(Shape::Ellipse({36, 28}, 7, 4), kShine);
  Eyes(c, 44, 12, 7, Mood::Angry);
}

// The player's body for each element: the mage's robe in the element's colour.
void ElementHero(Canvas& c, int element) {
  // element must be 0 to 4, the range of kElement. The figure repeats the mage of Hero shape for
  // shape, without the staff, so a change to one has to be copied to the other if they are to
  // match.
  const Color robe = Shade(kElement[element], 0.75f);
  c.Fill(Shape::Ellipse({50, 92}, 30, 6), kShadow);
  c.Draw(Shape::Polygon({{28, 90}, {34, 56}, {66, 56}, {72, 90}}), robe, kInk);
  c.Fill(Shape::Box({50, 76}, {20, 3}), kGold);
  c.Draw(Shape::Circle({50, 44}, 18), kSkin, kInk);
  for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Ellipse({50 + side * 7, 46}, 2.5f, 3.5f), kInk);
  c.Draw(Shape::Polygon({{26, 34}, {74, 34}, {56, 4}, {48, 10}}), robe, kInk);
  c.Fill(Shape::Star({52, 22}, 6, 2.5f, 5), kHighlight);
}

// The ring under the player: white, a colour no enemy, shot or pickup
// wears, in a dark rim so it reads on stone and meadow alike.
void PlayerRing(Canvas& c) {
  // The wider ink ring goes first; the narrower white one at the same radius leaves a dark rim on
  // both its sides.
  c.Fill(Shape::Ring({50, 50}, 42, 9), WithAlpha(kInk, 0.85f));
  c.Fill(Shape::Ring({50, 50}, 42, 5), WithAlpha(kWhite, 0.95f));
}

}  // namespace

void AddCreatureArt(PictureBook& book) {
  book.Add("ring/player", 128, PlayerRing);
  book.Add("enemy/spitter", 128, [](Canvas& c) { Spitter(c, Color::Rgb(240, 150, 60)); });
  book.Add("enemy/frost", 128, [](Canvas& c) { Crystal(c, Color::Rgb(110, 190, 255)); });
  book.Add("enemy/biter", 128, [](Canvas& c) { Biter(c, Color::Rgb(90, 160, 240), false); });
  book.Add("enemy/biter/attack", 128, [](Canvas& c) { Biter(c, Color::Rgb(90, 160, 240), true); });
  book.Add("enemy/puddle", 128, [](Canvas& c) { Puddle(c, Color::Rgb(150, 230, 200)); });
  book.Add("enemy/brood", 128, [](Canvas& c) { Brood(c, Color::Rgb(170, 110, 200)); });
  book.Add("enemy/toxic", 128, [](Canvas& c) { Mushroom(c, Color::Rgb(200, 60, 160)); });
  book.Add("enemy/octopus", 128, [](Canvas& c) { SmallOctopus(c, Color::Rgb(230, 110, 140)); });
  // The painter runs long after the loop has ended, so it must capture the number by value; the
  // slime and class loops below do the same.
  for (int e = 0; e < 5; ++e) book.Add("hero/" + std::to_string(e), 128, [e](Canvas& c) { ElementHero(c, e); });
  for (const SlimeKind& kind : kSlimes) {
    const std::string id = std::string("slime/") + kind.name;
    const Color body = kind.body;
    // Size grows both in pixels and in the dome's share of the canvas: small spans 54 of 100 units
    // at 96 pixels, about 52 pixels high, and large 68 units at 160, about 109.
    book.Add(id + "/small", 96, [body](Canvas& c) { Slime(c, body, Mood::Cute, 34); });
    book.Add(id + "/medium", 128, [body](Canvas& c) { Slime(c, body, Mood::Happy); });
    // The id without a size is a recipe of its own that draws the same picture as medium.
    book.Add(id, 128, [body](Canvas& c) { Slime(c, body, Mood::Happy); });
    book.Add(id + "/large", 160, [body](Canvas& c) { Slime(c, body, Mood::Angry, 20); });
  }
  book.Add("boss/0", 192, [](Canvas& c) {
    Slime(c, kSlimes[0].body, Mood::Angry, 26);
    Crown(c, {50, 22}, 34);
  });
  book.Add("boss/1", 192, Octopus);
  book.Add("boss/2", 192, [](Canvas& c) {
    // The horns come before the slime so that the dome overlaps their roots, while the gem comes
    // after it to stay visible on the forehead.
    for (float side : {-1.0f, 1.0f}) {
      c.Draw(Shape::Polygon({{50 + side * 18, 32}, {50 + side * 40, 6}, {50 + side * 30, 36}}), kBone, kInk, 3);
    }
    Slime(c, kSlimes[2].body, Mood::Angry, 24);
    c.Fill(Shape::Circle({50, 24}, 5), kElement[0]);
  });
  book.Add("boss/3", 192, Ghost);
  // The application icon: the green slime, happy to see you.
  book.Add("icon", 256, [](Canvas& c) { Slime(c, kSlimes[0].body, Mood::Happy); });
  for (int klass = 0; klass < 3; ++klass)
    book.Add("class/" + std::to_string(klass), 128, [klass](Canvas& c) { Hero(c, klass); });
}

}  // namespace gelbound
