#include "render/art/WorldArt.h"

#include <string>

#include "render/art/Palette.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

using namespace palette;

// Paints the same silhouette twice, the second at 55% and moved down by a quarter of the size so
// that it stays inside the first. At size 30 the outer tip is 30 above the centre and the inner
// one 9 above, since 16.5 - 7.5 = 9.
void Flame(Canvas& c, Vector2 centre, float size, Color colour) {
  // The circle and the triangle are joined into one shape before drawing, so the ink outline
  // follows the outside and does not cross the flame where the two meet.
  const auto flame = [&](float s) {
    return Shape::Union(Shape::Circle(centre + Vector2{0, s * 0.3f}, s * 0.6f),
                        Shape::Polygon({centre + Vector2{-s * 0.55f, s * 0.1f}, centre + Vector2{0, -s},
                                        centre + Vector2{s * 0.55f, s * 0.1f}}));
  };
  c.Draw(flame(size), colour, kInk);
  c.Fill(flame(size * 0.55f).Moved({0, size * 0.25f}), kHighlight);
}

// Each bar runs through the centre to both sides, so three bars at 90, 150 and 210 degrees give
// six arms.
void Snowflake(Canvas& c, Vector2 centre, float size, Color colour) {
  for (int i = 0; i < 3; ++i) {
    const float a = i * 60.0f + 90.0f;
    c.Fill(Shape::Segment(Polar(centre, size, a), Polar(centre, size, a + 180), 5), kInk);
  }
  // The coloured bars need a loop of their own. Painted together with the ink bars, a later ink
  // bar would cut across the colour of an earlier arm at the centre.
  for (int i = 0; i < 3; ++i) {
    const float a = i * 60.0f + 90.0f;
    // Two units shorter at each end and half as thick as the ink bar beneath, which leaves a rim
    // of ink around the arm.
    c.Fill(Shape::Segment(Polar(centre, size - 2, a), Polar(centre, size - 2, a + 180), 2.5f), colour);
  }
  // The middle triangle has a fixed radius of 10 and does not scale with size, so a much smaller
  // flake would be mostly triangle.
  c.Draw(Shape::Polygon({Polar(centre, 10, -90), Polar(centre, 10, 30), Polar(centre, 10, 150)}), kWhite, kInk, 2);
}

void Leaf(Canvas& c, Vector2 centre, float size, Color colour) {
  // The overlap of two equal circles, pushed apart along a diagonal, is a lens with two sharp
  // tips. A larger push than 0.45 makes the leaf narrower.
  const Shape leaf = Shape::Intersection(Shape::Circle(centre + Vector2{-size * 0.45f, size * 0.45f}, size),
                                         Shape::Circle(centre + Vector2{size * 0.45f, -size * 0.45f}, size));
  c.Draw(leaf, colour, kInk);
  c.Fill(Shape::Segment(centre + Vector2{-size * 0.5f, size * 0.5f}, centre + Vector2{size * 0.4f, -size * 0.4f}, 1.5f),
         Shade(colour, 0.6f));
}

void Drop(Canvas& c, Vector2 centre, float size, Color colour) {
  // Built like the flame from a circle and a triangle, with the union again keeping ink off the
  // seam. The circle is slightly wider than the triangle's base, which makes the drop bulge below
  // its point.
  const Shape drop =
      Shape::Union(Shape::Circle(centre + Vector2{0, size * 0.3f}, size * 0.65f),
                   Shape::Polygon({centre + Vector2{-size * 0.6f, size * 0.1f}, centre + Vector2{0, -size},
                                   centre + Vector2{size * 0.6f, size * 0.1f}}));
  c.Draw(drop, colour, kInk);
  c.Fill(Shape::Ellipse(centre + Vector2{-size * 0.25f, size * 0.2f}, size * 0.12f, size * 0.22f), kShine);
}

void Bolt(Canvas& c, Vector2 centre, float size, Color colour) {
  // The corner points below are written for a size of 40. A size of 12 gives a scale of 0.3, so
  // the corner (8, -40) lands at (2.4, -12) from the centre.
  const float s = size / 40.0f;
  std::vector<Vector2> pts;
  for (Vector2 p : {Vector2{8, -40}, Vector2{-18, 6}, Vector2{0, 6}, Vector2{-8, 40}, Vector2{20, -8}, Vector2{2, -8},
                    Vector2{14, -40}}) {
    pts.push_back(centre + p * s);
  }
  c.Draw(Shape::Polygon(pts), colour, kInk);
}

void ElementIcon(Canvas& c, int element, Vector2 centre, float size) {
  // The table is read before the switch, so the default case does not shelter a number outside it.
  // The caller in AddWorldArt passes 0 to 4, and 4 is the one that reaches the default.
  const Color colour = kElement[element];
  switch (element) {
    case 0: Flame(c, centre, size, colour); break;
    case 1: Snowflake(c, centre, size, colour); break;
    case 2: Leaf(c, centre, size, colour); break;
    case 3: Drop(c, centre, size, colour); break;
    default: Bolt(c, centre, size, colour); break;
  }
}

// Bolts fly to the right: the picture's x axis is the direction of travel.
void ElementProjectile(Canvas& c, int element) {
  const Color colour = kElement[element];
  // Both trails end behind the ball, which begins at x = 54 and is painted over them, so their
  // front ends at 64 and 66 do not show.
  c.Fill(Shape::Segment({20, 50}, {64, 50}, 14), WithAlpha(colour, 0.35f));
  c.Fill(Shape::Segment({40, 50}, {66, 50}, 9), WithAlpha(Lighten(colour, 0.3f), 0.6f));
  c.Draw(Shape::Circle({70, 50}, 16), colour, kInk, 3);
  c.Fill(Shape::Circle({72, 48}, 8), Lighten(colour, 0.6f));
}

void Wall(Canvas& c, bool brick) {
  // This backing covers the whole square and stays visible as the joints between the stones or
  // bricks painted on it.
  c.Fill(Shape::Box({50, 50}, {50, 50}), kStoneDark);
  if (!brick) {
    for (Vector2 p : {Vector2{26, 26}, Vector2{74, 24}, Vector2{28, 74}, Vector2{72, 72}}) {
      c.Draw(Shape::Box(p, {20, 20}, 6), kStone, Shade(kStoneDark, 0.7f), 2.5f);
      c.Fill(Shape::Box(p + Vector2{-6, -8}, {8, 3}, 1.5f), Lighten(kStone, 0.25f));
    }
    return;
  }
  const Color brickColour = Color::Rgb(168, 88, 70);
  // Rows are 25 apart and a brick is 21 high, which leaves 4 units of mortar between rows. Odd
  // rows are offset by 20, half the distance between bricks, so that the upright joints do not
  // line up.
  for (int row = 0; row < 4; ++row) {
    for (int col = -1; col < 3; ++col) {
      const float x = col * 40.0f + (row % 2 ? 20.0f : 40.0f);
      c.Draw(Shape::Box({x, row * 25.0f + 12.5f}, {18, 10.5f}, 2), brickColour, Shade(brickColour, 0.55f), 2);
    }
  }
}

void Floor(Canvas& c, Color base, Color speck) {
  c.Fill(Shape::Box({50, 50}, {50, 50}), base);
  // Every speck lies wholly inside the square, so none is cut off at a tile's edge. The positions
  // are fixed, and floors painted here differ only in their two colours.
  const Vector2 specks[] = {{14, 18}, {62, 12}, {84, 44}, {40, 52}, {20, 80}, {70, 78}, {50, 30}, {90, 88}};
  for (Vector2 p : specks) c.Fill(Shape::Ellipse(p, 4, 2.5f), speck);
}

// The arena's floors, painted large enough to tile at a few units a tile:
// flagstones in cool grey and a meadow, both dark and calm enough that the
// acid and the slimes stand out on them.
void Flagstones(Canvas& c) {
  c.Fill(Shape::Box({50, 50}, {50, 50}), Color::Rgb(52, 54, 66));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const float shift = row % 2 ? 12.5f : 0.0f;
      const Vector2 at{col * 25.0f + 12.5f + shift - (shift > 0 && col == 3 ? 100.0f : 0.0f), row * 25.0f + 12.5f};
      // A fixed pattern in place of random numbers, so that each painting gives the same floor.
      // The remainder runs from 0 to 3 and the tone from 0.92 to 1.10; row 1, column 2 gives 13 %
      // 4 = 1 and a tone of 0.98. Neighbours in a row or column always get different tones.
      const float tone = 0.92f + 0.06f * static_cast<float>((row * 7 + col * 3) % 4);
      // A stone is 22.8 wide on a spacing of 25, so 2.2 units of the dark backing show as the
      // joint.
      c.Fill(Shape::Box(at, {11.4f, 11.4f}, 2), Shade(Color::Rgb(72, 75, 90), tone));
      c.Fill(Shape::Box(at + Vector2{-4, -6}, {4, 1.2f}, 0.6f), Color::Rgb(86, 89, 106));
    }
  }
  for (Vector2 p : {Vector2{20, 60}, Vector2{70, 30}, Vector2{44, 88}})
    c.Fill(Shape::Segment(p, p + Vector2{6, 3}, 0.7f), Color::Rgb(40, 42, 52));
}

void Meadow(Canvas& c) {
  c.Fill(Shape::Box({50, 50}, {50, 50}), Color::Rgb(46, 92, 52));
  // The multiplications scatter the blades without random numbers, so the meadow comes out the
  // same each time. Since 37 shares no factor with 100, no two of the 40 blades share an x. Blade
  // 3 stands at x = 111 % 100 = 11 and y = 196 % 100 = 96.
  for (int i = 0; i < 40; ++i) {
    const Vector2 p{static_cast<float>((i * 37) % 100), static_cast<float>((i * 61 + 13) % 100)};
    // Every third blade, starting with the first, takes the darker green.
    const Color blade = i % 3 ? Color::Rgb(60, 112, 60) : Color::Rgb(38, 78, 44);
    c.Fill(Shape::Segment(p, p + Vector2{1.5f, -5}, 0.8f), blade);
  }
  for (Vector2 p : {Vector2{18, 30}, Vector2{74, 72}}) c.Fill(Shape::Ellipse(p, 9, 5), Color::Rgb(54, 100, 56));
}

// Three layers of shrinking radius, 46, 30 and 10, painted from the largest inwards. Both stars
// have the same number of points, but the inner one is given an angle of its own.
void Burst(Canvas& c, Color outer, Color inner, int points) {
  c.Fill(Shape::Star({50, 50}, 46, 24, points), outer);
  c.Fill(Shape::Star({50, 50}, 30, 14, points, -70), inner);
  c.Fill(Shape::Circle({50, 50}, 10), kWhite);
}

void SpecialAttack(Canvas& c, int element) {
  // As in ElementIcon, the number must be valid before the switch is reached; AddEffects passes 0
  // to 4.
  const Color colour = kElement[element];
  switch (element) {
    case 0:  // a ring of fire
      c.Fill(Shape::Ring({50, 50}, 38, 14), WithAlpha(colour, 0.8f));
      // Flame takes no angle, so all eight stand upright on the ring and do not point outwards.
      for (int i = 0; i < 8; ++i) Flame(c, Polar({50, 50}, 38, i * 45.0f), 10, colour);
      break;
    case 1:  // a frost nova
      c.Fill(Shape::Circle({50, 50}, 46), WithAlpha(colour, 0.3f));
      for (int i = 0; i < 8; ++i) {
        // Each spike has its base corners 12 degrees to either side at radius 12 and its tip at
        // 46, the edge of the pale disc. Spike 2 has corners at 78 and 102 degrees and its tip at
        // 90.
        c.Draw(Shape::Polygon({Polar({50, 50}, 12, i * 45.0f - 12), Polar({50, 50}, 46, i * 45.0f),
                               Polar({50, 50}, 12, i * 45.0f + 12)}),
               Lighten(colour, 0.3f), kInk, 1.5f);
      }
      break;
    case 2:  // thorns
      for (int i = 0; i < 10; ++i) {
        // The tip is turned 8 degrees from the middle of its base, so all thorns lean the same way
        // round. Thorn 1 has its base at 26 and 46 degrees and its tip at 44.
        c.Draw(Shape::Polygon({Polar({50, 50}, 20, i * 36.0f - 10), Polar({50, 50}, 47, i * 36.0f + 8),
                               Polar({50, 50}, 20, i * 36.0f + 10)}),
               colour, kInk, 2);
      }
      // Painted after the thorns and see-through, so it darkens the middle and reaches out to
      // their bases at radius 20.
      c.Fill(Shape::Circle({50, 50}, 20), WithAlpha(Shade(colour, 0.6f), 0.6f));
      break;
    case 3:  // a whirlpool
      // The rings lie at radius 12, 22, 32 and 42, each lighter and fainter than the one inside
      // it: opacity falls from 0.85 to 0.4. More rings would need a gentler step to keep it above
      // zero.
      for (int i = 0; i < 4; ++i)
        c.Fill(Shape::Ring({50, 50}, 12.0f + i * 10, 4), WithAlpha(Lighten(colour, i * 0.15f), 0.85f - i * 0.15f));
      break;
    default:  // a crackling ring
      c.Fill(Shape::Ring({50, 50}, 36, 6), WithAlpha(colour, 0.7f));
      for (int i = 0; i < 6; ++i) Bolt(c, Polar({50, 50}, 36, i * 60.0f), 12, colour);
      break;
  }
}

void AddProjectiles(PictureBook& book) {
  // Each painter captures its own copy of e, so it does not depend on the loop variable once the
  // loop has moved on.
  for (int e = 0; e < 5; ++e)
    book.Add("projectile/" + std::to_string(e), 64, [e](Canvas& c) { ElementProjectile(c, e); });
  book.Add("projectile/arrow", 64, [](Canvas& c) {
    c.Draw(Shape::Segment({14, 50}, {76, 50}, 2.5f), kWood, kInk, 2);
    c.Draw(Shape::Polygon({{72, 40}, {92, 50}, {72, 60}}), kSteel, kInk, 2);
    c.Draw(Shape::Polygon({{8, 40}, {24, 50}, {8, 60}, {16, 50}}), kWhite, kInk, 2);
  });
  book.Add("projectile/magic", 64, [](Canvas& c) {
    // Reuses the bolt of element 1 and puts a star on its ball, so a change to ElementProjectile
    // changes this picture too.
    ElementProjectile(c, 1);
    c.Fill(Shape::Star({70, 50}, 10, 4, 4), kWhite);
  });
  book.Add("projectile/slash", 96, [](Canvas& c) {
    // What remains is a crescent bulging to the right, the direction of travel. At mid height it
    // runs from x = 70 to x = 84 and thins out towards its ends.
    const Shape crescent = Shape::Subtract(Shape::Circle({40, 50}, 44), Shape::Circle({28, 50}, 42));
    // The grown copy beneath acts as the outline, with an opacity separate from that of the white
    // on top.
    c.Fill(crescent.Grown(2), WithAlpha(kInk, 0.6f));
    c.Fill(crescent, WithAlpha(kWhite, 0.9f));
  });
  book.Add("projectile/acid", 64, [](Canvas& c) {
    c.Fill(Shape::Segment({22, 50}, {60, 50}, 10), WithAlpha(Color::Rgb(150, 230, 60), 0.4f));
    c.Draw(Shape::Circle({64, 50}, 16), Color::Rgb(150, 230, 60), kInk);
    c.Fill(Shape::Circle({60, 45}, 4), kShine);
  });
  book.Add("projectile/spawn", 64, [](Canvas& c) {
    c.Draw(Shape::Ellipse({58, 52}, 24, 18), Color::Rgb(120, 100, 160), kInk);
    // The eyes sit at y = 42 and y = 54 with the same x, side by side across the direction of
    // travel.
    for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Circle({64, 48 + side * 6}, 3), kWhite);
  });
}

// Enemy acid: the hottest colour on screen, a thick dark rim and a white
// core, so it reads over stone and meadow and past the player's own shots.
constexpr Color kAcid = Color::Rgb(255, 36, 150);

// The rim of ink is 8 units thick, from radius 38 to 46, and the core ends at 20. Callers choose
// only the core's colour, so the three plain acids share everything else.
void AcidBall(Canvas& c, Color core) {
  c.Fill(Shape::Circle({50, 50}, 46), kInk);
  c.Fill(Shape::Circle({50, 50}, 38), kAcid);
  c.Fill(Shape::Circle({50, 50}, 20), core);
  c.Fill(Shape::Circle({42, 40}, 7), kWhite);
}

void BossAcid(Canvas& c, int boss) {
  // There is one entry for each boss, so boss must be 0 to 3, the range of the loop in AddAcid. A
  // further boss needs an entry here as well as a longer loop.
  const int points[4] = {4, 5, 6, 8};
  const Shape star = Shape::Star({50, 50}, 47, 26, points[boss], boss * 15.0f);
  c.Fill(star.Grown(4), kInk);
  c.Fill(star, kAcid);
  c.Fill(Shape::Circle({50, 50}, 14), kHighlight);
  c.Fill(Shape::Circle({46, 46}, 5), kWhite);
}

void AddAcid(PictureBook& book) {
  book.Add("acid/0", 64, [](Canvas& c) { AcidBall(c, kWhite); });
  book.Add("acid/1", 64, [](Canvas& c) { AcidBall(c, Color::Rgb(90, 170, 255)); });
  book.Add("acid/2", 64, [](Canvas& c) { AcidBall(c, Color::Rgb(120, 255, 90)); });
  for (int b = 0; b < 4; ++b) book.Add("acid/boss/" + std::to_string(b), 96, [b](Canvas& c) { BossAcid(c, b); });
  book.Add("acid/spawn", 64, [](Canvas& c) {
    c.Draw(Shape::Ellipse({50, 52}, 34, 28), Color::Rgb(190, 120, 230), kInk, 6);
    c.Fill(Shape::Circle({40, 46}, 6), kWhite);
    c.Fill(Shape::Circle({60, 46}, 6), kWhite);
  });
  book.Add("effect/acidpop", 64, [](Canvas& c) {
    for (int i = 0; i < 6; ++i) c.Draw(Shape::Circle(Polar({50, 50}, 30, i * 60.0f), 9), kAcid, kInk, 3);
  });
  book.Add("effect/splat", 96, [](Canvas& c) {
    // Five drops 72 degrees apart, starting at 10, lie in turn at radius 26 and 38, which gives an
    // uneven splash.
    for (int i = 0; i < 5; ++i)
      c.Fill(Shape::Circle(Polar({50, 50}, 26 + (i % 2) * 12, i * 72.0f + 10), 7), WithAlpha(kWhite, 0.7f));
    c.Fill(Shape::Ring({50, 50}, 24, 5), WithAlpha(kWhite, 0.6f));
  });
}

// The hue of each element's shot: the element's own, turned away from the
// enemies' colours where they meet (fire leans red, off the orange slimes).
constexpr Color kShotHue[5] = {Color::Rgb(255, 84, 52), Color::Rgb(140, 225, 255), Color::Rgb(150, 235, 90),
                               Color::Rgb(80, 160, 255), Color::Rgb(255, 232, 110)};

// The player's shots: a translucent comet in the element's hue with a
// short fading trail, large enough to follow on a phone (the head is about
// 14 px at 800 x 360), yet with no dark rim and never as saturated as the
// acid, so the danger still reads first.
void PlayerShot(Canvas& c, int element) {
  const Color hue = kShotHue[element];
  for (int i = 0; i < 3; ++i) {
    c.Fill(Shape::Circle({22.0f + i * 14.0f, 50}, 7.0f + i * 3.0f), WithAlpha(Lighten(hue, 0.35f), 0.16f + i * 0.1f));
  }
  c.Fill(Shape::Polygon({{10, 50}, {66, 36}, {66, 64}}), WithAlpha(Lighten(hue, 0.3f), 0.3f));
  c.Fill(Shape::Circle({72, 50}, 26), WithAlpha(hue, 0.3f));
  switch (element) {
    case 1: c.Fill(Shape::Star({72, 50}, 24, 10, 6), WithAlpha(Lighten(hue, 0.35f), 0.9f)); break;
    case 2: c.Fill(Shape::Ellipse({72, 50}, 24, 14), WithAlpha(Lighten(hue, 0.25f), 0.9f)); break;
    case 4: c.Fill(Shape::Star({72, 50}, 26, 8, 4), WithAlpha(Lighten(hue, 0.35f), 0.95f)); break;
    default: c.Fill(Shape::Circle({72, 50}, 19), WithAlpha(Lighten(hue, 0.2f), 0.9f)); break;
  }
  c.Fill(Shape::Circle({74, 49}, 8), WithAlpha(kWhite, 0.9f));
}

void AddEffects(PictureBook& book) {
  book.Add("effect/hit", 64, [](Canvas& c) { Burst(c, WithAlpha(kHighlight, 0.85f), kWhite, 6); });
  book.Add("effect/explosion", 128, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 50}, 46), WithAlpha(kElement[0], 0.5f));
    Burst(c, kElement[0], kHighlight, 9);
  });
  book.Add("effect/splash", 96, [](Canvas& c) {
    const Color acid = Color::Rgb(150, 230, 60);
    c.Fill(Shape::Ellipse({50, 56}, 30, 18), WithAlpha(acid, 0.8f));
    for (int i = 0; i < 6; ++i) c.Fill(Shape::Circle(Polar({50, 52}, 38, i * 60.0f + 15), 6), acid);
  });
  // A slime bursting: a pale flash ring, a splat and droplets flung out,
  // light enough for each kind's tint to colour it.
  book.Add("effect/death", 128, [](Canvas& c) {
    const Color goo = Color::Rgb(235, 245, 235, 230);
    c.Fill(Shape::Ring({50, 50}, 40, 5), WithAlpha(kWhite, 0.7f));
    c.Fill(Shape::Star({50, 52}, 30, 18, 7), goo);
    for (int i = 0; i < 8; ++i) c.Fill(Shape::Circle(Polar({50, 50}, 36 + (i % 2) * 8.0f, i * 45.0f + 20), 4.5f), goo);
    c.Fill(Shape::Ellipse({42, 46}, 8, 4), kShine);
  });
  book.Add("effect/levelup", 128, [](Canvas& c) {
    c.Fill(Shape::Ring({50, 50}, 40, 6), WithAlpha(kHighlight, 0.8f));
    c.Draw(Shape::Polygon({{50, 14}, {76, 46}, {60, 46}, {60, 82}, {40, 82}, {40, 46}, {24, 46}}), kHighlight, kInk);
  });
  book.Add("effect/spawn", 128, [](Canvas& c) {
    for (int i = 0; i < 4; ++i)
      c.Fill(Shape::Ring({50, 50}, 14.0f + i * 10, 5), WithAlpha(Color::Rgb(170, 120, 255), 0.9f - i * 0.2f));
  });
  for (int e = 0; e < 5; ++e) book.Add("effect/" + std::to_string(e), 192, [e](Canvas& c) { SpecialAttack(c, e); });
}

}  // namespace

void AddWorldArt(PictureBook& book) {
  for (int e = 0; e < 5; ++e) {
    book.Add("element/" + std::to_string(e), 128, [e](Canvas& c) {
      c.Draw(Shape::Circle({50, 50}, 44), Shade(kPanel, 1.2f), Shade(kElement[e], 0.7f), 4);
      ElementIcon(c, e, {50, 52}, 30);
    });
  }
  AddProjectiles(book);
  AddAcid(book);
  for (int e = 0; e < 5; ++e) book.Add("shot/" + std::to_string(e), 64, [e](Canvas& c) { PlayerShot(c, e); });
  AddEffects(book);
  book.Add("wall/stone", 64, [](Canvas& c) { Wall(c, false); });
  book.Add("wall/brick", 64, [](Canvas& c) { Wall(c, true); });
  book.Add("floor/stone", 64, [](Canvas& c) { Floor(c, Color::Rgb(70, 72, 88), Color::Rgb(84, 86, 104)); });
  // Flagstones and Meadow take just the canvas and can be passed as they are. Floor and Wall need
  // a lambda to supply their other arguments.
  book.Add("floor/arena", 256, Flagstones);
  book.Add("floor/meadow", 256, Meadow);
  book.Add("floor/grass", 64, [](Canvas& c) { Floor(c, kGrass, Shade(kGrass, 1.2f)); });
  book.Add("floor/dungeon", 64, [](Canvas& c) {
    Floor(c, Color::Rgb(52, 46, 62), Color::Rgb(62, 56, 74));
    // Taking the inner box away leaves a border 2 units wide, which doubles to 4 where two such
    // tiles meet.
    c.Fill(Shape::Subtract(Shape::Box({50, 50}, {50, 50}), Shape::Box({50, 50}, {48, 48})), Color::Rgb(38, 34, 46));
  });
  book.Add("door", 64, [](Canvas& c) {
    c.Draw(Shape::Box({50, 54}, {36, 44}, 4), kWood, kInk, 4);
    // The three seams split the door, from x = 14 to x = 86, into four planks 18 wide. The steel
    // bands follow so that they run across the seams.
    for (float x : {32.0f, 50.0f, 68.0f}) c.Fill(Shape::Box({x, 54}, {1.5f, 42}), kWoodDark);
    c.Fill(Shape::Box({50, 34}, {36, 4}), kSteelDark);
    c.Fill(Shape::Box({50, 74}, {36, 4}), kSteelDark);
  });
}

}  // namespace gelbound
