/*
 * Paints the icons of equipment, materials, potions and pickups and registers them under numbered
 * ids. An equipment id holds both the kind of item and its rarity; Equipment splits it, paints the
 * frame and passes the rarity on to the painter of that kind. Gem is shared by equipment,
 * resources and the experience pickup. Rarity runs from 0 to 3 and indexes the colour table
 * unchecked throughout.
 */
#include "render/art/ItemArt.h"

#include <string>

#include "render/art/Palette.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

using namespace palette;

constexpr int kIconSize = 128;

// A cut gem: an outline, a lighter table and a shine.
void Gem(Canvas& c, Vector2 centre, float size, Color colour, int cut) {
  // The circle stands for cut 0 and for every value the switch doesn't list.
  Shape outline = Shape::Circle(centre, size);
  switch (cut) {
    case 1:
      // A square with its corners cut off, making eight sides.
      outline = Shape::Polygon({centre + Vector2{-size * 0.5f, -size}, centre + Vector2{size * 0.5f, -size},
                                centre + Vector2{size, -size * 0.4f}, centre + Vector2{size, size * 0.4f},
                                centre + Vector2{size * 0.5f, size}, centre + Vector2{-size * 0.5f, size},
                                centre + Vector2{-size, size * 0.4f}, centre + Vector2{-size, -size * 0.4f}});
      break;
    case 2:
      // A kite, widest a fifth of `size` above the centre, with its lower point drawn out to 1.1
      // times `size`.
      outline = Shape::Polygon({centre + Vector2{0, -size}, centre + Vector2{size, -size * 0.2f},
                                centre + Vector2{0, size * 1.1f}, centre + Vector2{-size, -size * 0.2f}});
      break;
    case 3: outline = Shape::Star(centre, size * 1.15f, size * 0.55f, 5); break;
    default: break;
  }
  c.Draw(outline, Shade(colour, 0.75f), kInk, 2.5f);
  // The table is the same outline shrunk by 28% of the size, so its border grows with the gem: 8.4
  // units at size 30.
  c.Fill(outline.Grown(-size * 0.28f), Lighten(colour, 0.25f));
  c.Fill(Shape::Circle(centre + Vector2{-size * 0.35f, -size * 0.4f}, size * 0.18f), kShine);
}

void Frame(Canvas& c, int rarity) {
  const Shape card = Shape::Box({50, 50}, {46, 46}, 12);
  c.Fill(card, Shade(kPanel, 1.25f), Shade(kPanel, 0.8f));
  // Taking the shrunken card away from the full one leaves a border 5 units wide in the rarity's
  // colour; the next line adds a darker band of 2 units inside it.
  c.Fill(Shape::Subtract(card, card.Grown(-5)), kRarity[rarity]);
  c.Fill(Shape::Subtract(card.Grown(-5), card.Grown(-7)), Shade(kRarity[rarity], 0.55f));
}

void Helmet(Canvas& c, int rarity) {
  const Color metal = rarity == 3 ? kGold : (rarity == 2 ? Lighten(kSteel, 0.2f) : kSteel);
  // Higher rarities add parts: a visor from 1, a plume from 2, horns at 3. The plume is painted
  // before the dome, which hides its lower end.
  if (rarity >= 2) c.Draw(Shape::Ellipse({50, 22}, 9, 14), kRarity[rarity], kInk);  // plume
  // The box cuts the circle off flat at y = 66, and the brim painted later, from 60 to 72, covers
  // that cut.
  const Shape dome = Shape::Intersection(Shape::Circle({50, 54}, 30), Shape::Box({50, 40}, {32, 26}));
  c.Draw(dome, metal, kInk);
  c.Fill(Shape::Ellipse({40, 40}, 7, 10), kShine);
  c.Draw(Shape::Box({50, 66}, {34, 6}, 3), Shade(metal, 0.75f), kInk);
  if (rarity >= 1) c.Fill(Shape::Box({50, 54}, {16, 3}, 1.5f), kInk);  // visor
  if (rarity == 3) {
    c.Draw(Shape::Polygon({{22, 44}, {12, 22}, {28, 36}}), kBone, kInk, 2.5f);
    c.Draw(Shape::Polygon({{78, 44}, {88, 22}, {72, 36}}), kBone, kInk, 2.5f);
  }
  // Rarity is passed as the cut as well, so the stone's shape tells the rarity along with its
  // colour.
  Gem(c, {50, 78}, 6, kRarity[rarity], rarity);
}

void Armour(Canvas& c, int rarity) {
  const Color metal = rarity == 3 ? kGold : kSteel;
  // Leather at rarity 0, steel at 1 and 2, gold at 3.
  const Color body = rarity == 0 ? kLeather : metal;
  // The points go once round the outline and mirror each other about x = 50, such as 16 with 84
  // and 30 with 70; move them in pairs.
  const Shape chest = Shape::Polygon({{30, 22},
                                      {42, 26},
                                      {58, 26},
                                      {70, 22},
                                      {84, 34},
                                      {76, 46},
                                      {70, 42},
                                      {70, 82},
                                      {30, 82},
                                      {30, 42},
                                      {24, 46},
                                      {16, 34}});
  c.Draw(chest, body, kInk);
  c.Fill(Shape::Box({50, 54}, {14, 22}, 6), Shade(body, 0.85f));
  c.Fill(Shape::Ellipse({38, 40}, 5, 9), kShine);
  if (rarity >= 1) {
    for (float y : {36.0f, 52.0f, 68.0f}) c.Fill(Shape::Circle({34, y}, 2.2f), kInk);
    for (float y : {36.0f, 52.0f, 68.0f}) c.Fill(Shape::Circle({66, y}, 2.2f), kInk);
  }
  if (rarity >= 2) c.Draw(Shape::Box({50, 80}, {21, 4}, 2), kRarity[rarity], kInk, 2);
  Gem(c, {50, 48}, 7 + rarity, kRarity[rarity], rarity);
}

void Amulet(Canvas& c, int rarity) {
  // The box takes away the part of the ring below y = 48, so the chain runs over the top and stays
  // open at the bottom.
  const Shape chain = Shape::Subtract(Shape::Ring({50, 40}, 24, 4), Shape::Box({50, 62}, {30, 14}));
  c.Fill(chain.Grown(1.5f), kInk);
  c.Fill(chain, rarity == 0 ? kSteel : kGold);
  c.Draw(Shape::Circle({50, 64}, 17), rarity == 0 ? kSteelDark : kGoldDark, kInk);
  Gem(c, {50, 64}, 11, kRarity[rarity], rarity);
}

void Sword(Canvas& c, int rarity) {
  const float reach = 4.0f * rarity;
  // Rarity moves the tip along the diagonal while the blade's base stays put, so guard and grip
  // always fit. At rarity 3 reach is 12 and the tip lands at (83.6, 16.4).
  const Vector2 tip{80 + reach * 0.3f, 20 - reach * 0.3f};
  const Shape blade = Shape::Polygon({{34, 60}, {40, 66}, tip + Vector2{2, 4}, tip, tip + Vector2{-4, -2}});
  c.Draw(blade, rarity == 3 ? Lighten(kGold, 0.3f) : Lighten(kSteel, 0.15f), kInk);
  c.Fill(Shape::Segment({40, 62}, tip + Vector2{-1, 1}, 1.2f), kShine);
  c.Draw(Shape::Segment({26, 58}, {42, 74}, 4), rarity >= 2 ? kGold : kSteelDark, kInk, 2.5f);  // guard
  c.Draw(Shape::Segment({32, 68}, {20, 80}, 4), kLeather, kInk, 2.5f);
  Gem(c, {17, 83}, 5, kRarity[rarity], 0);
}

void Bow(Canvas& c, int rarity) {
  const Color wood = rarity == 3 ? kGold : (rarity == 2 ? kWoodDark : kWood);
  // The box starts at x = 52 and keeps only the right-hand arc of the ring.
  const Shape arc = Shape::Intersection(Shape::Ring({30, 50}, 36, 7), Shape::Box({66, 50}, {14, 40}));
  c.Fill(arc.Grown(2.5f), kInk);
  c.Fill(arc, wood);
  c.Fill(Shape::Segment({60, 20}, {60, 80}, 1.2f), kWhite);  // the string
  c.Draw(Shape::Box({64, 50}, {4, 8}, 2), kLeather, kInk, 2);
  // The arrow follows the bow, string and grip because it passes in front of them.
  c.Draw(Shape::Segment({24, 50}, {80, 50}, 2), kWood, kInk, 2);  // an arrow nocked
  c.Draw(Shape::Polygon({{78, 43}, {90, 50}, {78, 57}}), kSteel, kInk, 2);
  Gem(c, {70, 50}, 4 + rarity, kRarity[rarity], 0);
}

void Staff(Canvas& c, int rarity) {
  c.Draw(Shape::Segment({24, 86}, {62, 36}, 4), rarity == 3 ? kGoldDark : kWood, kInk, 2.5f);
  const Vector2 head{68, 28};
  for (int i = 0; i < 3; ++i) {
    // The prongs stand 60 degrees apart, starting at 150, and the whole set turns by 8 per rarity:
    // 174, 234 and 294 at rarity 3.
    const float angle = 150.0f + i * 60.0f + rarity * 8.0f;
    c.Draw(Shape::Segment(head, Polar(head, 18, angle), 2.5f), rarity >= 2 ? kGold : kSteel, kInk, 2);
  }
  // The glow lies over the prongs but under the gem, which also hides the point where the prongs
  // meet.
  c.Fill(Shape::Circle(head, 16 + rarity * 2.0f), WithAlpha(kRarity[rarity], 0.3f));
  Gem(c, head, 10 + rarity, kRarity[rarity], 0);
}

void Equipment(Canvas& c, int id) {
  // Ids come in groups of four, one per rarity. Id 14 gives rarity 2 and falls between 12 and 16,
  // so it is a sword. Ids from 20 on all become staffs; a negative id would give a negative index.
  const int rarity = id % 4;
  // The frame fills the whole card, so it has to come before the item.
  Frame(c, rarity);
  if (id < 4)
    Helmet(c, rarity);
  else if (id < 8)
    Armour(c, rarity);
  else if (id < 12)
    Amulet(c, rarity);
  else if (id < 16)
    Sword(c, rarity);
  else if (id < 20)
    Bow(c, rarity);
  else
    Staff(c, rarity);
}

void Material(Canvas& c, int id) {
  // Any id outside 0 to 7 paints the picture of the last case, which is registered as id 8.
  switch (id) {
    case 0: {  // slime goo
      const Shape goo = Shape::Union(Shape::Ellipse({50, 62}, 32, 20), Shape::Circle({50, 46}, 18));
      c.Draw(goo, Color::Rgb(107, 214, 107), kInk);
      c.Fill(Shape::Ellipse({40, 42}, 6, 4), kShine);
      break;
    }
    case 1:  // slime core
      c.Fill(Shape::Circle({50, 50}, 36), WithAlpha(Color::Rgb(90, 176, 255), 0.35f));
      c.Draw(Shape::Circle({50, 50}, 24), Color::Rgb(90, 176, 255), kInk);
      c.Fill(Shape::Circle({42, 42}, 7), kShine);
      break;
    case 2:  // bone
      // The shaft and its four knobs are joined into one shape first, so the ink runs round the
      // whole bone and not across the joints.
      c.Draw(Shape::Union(Shape::Segment({30, 70}, {70, 30}, 7),
                          Shape::Union(Shape::Union(Shape::Circle({24, 70}, 8), Shape::Circle({30, 78}, 8)),
                                       Shape::Union(Shape::Circle({70, 22}, 8), Shape::Circle({78, 30}, 8)))),
             kBone, kInk);
      break;
    case 3:  // fang
      c.Draw(Shape::Polygon({{30, 22}, {72, 22}, {66, 40}, {48, 84}, {40, 40}}), kWhite, kInk);
      c.Fill(Shape::Box({51, 24}, {21, 4}), Color::Rgb(200, 90, 100));
      break;
    case 4:  // feather
      c.Draw(Shape::Ellipse({54, 46}, 14, 34), Color::Rgb(120, 200, 230), kInk);
      c.Fill(Shape::Segment({50, 86}, {56, 14}, 1.5f), kInk);
      break;
    case 5:  // hide
      c.Draw(Shape::Polygon(
                 {{22, 30}, {40, 22}, {60, 26}, {80, 20}, {76, 50}, {82, 78}, {56, 74}, {36, 82}, {20, 70}, {26, 50}}),
             kLeather, kInk);
      c.Fill(Shape::Circle({44, 46}, 4), Shade(kLeather, 0.7f));
      c.Fill(Shape::Circle({60, 58}, 3), Shade(kLeather, 0.7f));
      break;
    case 6:  // iron ore
      c.Draw(Shape::Polygon({{20, 64}, {30, 34}, {56, 22}, {80, 38}, {82, 68}, {56, 80}}), kStone, kInk);
      // The flecks are spots of steel painted on the finished stone, each placed within its
      // outline.
      for (Vector2 p : {Vector2{42, 44}, Vector2{60, 56}, Vector2{40, 64}, Vector2{64, 38}}) {
        c.Fill(Shape::Box(p, {5, 3}, 1, 30), kSteel);
      }
      break;
    case 7:  // wood
      c.Draw(Shape::Box({46, 54}, {30, 13}, 12, -20), kWood, kInk);
      // The pale ellipse covers the log's right end as its cut face, and the ring inside it must
      // come after.
      c.Draw(Shape::Ellipse({74, 44}, 9, 13), Color::Rgb(214, 170, 110), kInk, 2);
      c.Fill(Shape::Ring({74, 44}, 5, 1.5f), kWoodDark);
      break;
    default:  // magic dust
      c.Draw(Shape::Union(Shape::Circle({50, 60}, 24), Shape::Box({50, 34}, {10, 8}, 3)), Color::Rgb(150, 90, 210),
             kInk);
      c.Fill(Shape::Box({50, 38}, {12, 2}), kGold);
      for (Vector2 p : {Vector2{26, 24}, Vector2{76, 30}, Vector2{72, 80}})
        c.Fill(Shape::Star(p, 7, 2.5f, 4), kHighlight);
      break;
  }
}

void Potion(Canvas& c, int kind) {
  const Shape flask = Shape::Union(Shape::Circle({50, 62}, 26), Shape::Box({50, 30}, {9, 12}, 2));
  c.Draw(flask, WithAlpha(kWhite, 0.55f), kInk);
  // The liquid's circle is 4 units smaller than the flask's, which leaves a rim of glass. The box
  // begins at y = 56 and sets the fill level; the flat ellipse at 57 is the surface, so both must
  // move together.
  c.Fill(Shape::Intersection(Shape::Circle({50, 62}, 22), Shape::Box({50, 72}, {24, 16})), kPotion[kind]);
  c.Fill(Shape::Ellipse({50, 57}, 21, 4), Lighten(kPotion[kind], 0.35f));
  // The cork reaches from y = 12 to 24 and the neck begins at 18, so it must be painted after the
  // flask to look plugged in.
  c.Draw(Shape::Box({50, 18}, {10, 6}, 2), kWood, kInk, 2.5f);
  c.Fill(Shape::Ellipse({38, 56}, 4, 8), kShine);
}

void AddPickups(PictureBook& book) {
  book.Add("pickup/exp", 64, [](Canvas& c) {
    c.Fill(Shape::Circle({50, 50}, 44), WithAlpha(Color::Rgb(120, 255, 200), 0.3f));
    Gem(c, {50, 50}, 26, Color::Rgb(110, 240, 190), 2);
  });
  book.Add("pickup/coin", 64, [](Canvas& c) {
    c.Draw(Shape::Circle({50, 50}, 40), kGold, kInk, 5);
    c.Fill(Shape::Ring({50, 50}, 28, 5), kGoldDark);
    c.Fill(Shape::Box({50, 50}, {5, 14}, 2), kGoldDark);
    c.Fill(Shape::Ellipse({36, 34}, 8, 5), kShine);
  });
  book.Add("pickup/crystal", 64, [](Canvas& c) {
    c.Draw(Shape::Polygon({{50, 8}, {72, 40}, {50, 92}, {28, 40}}), Color::Rgb(170, 120, 255), kInk, 4);
    // A lighter facet on the right half only, with its straight edge on the crystal's middle line.
    c.Fill(Shape::Polygon({{50, 16}, {62, 40}, {50, 78}}), Color::Rgb(210, 180, 255));
  });
}

}  // namespace

void AddItemArt(PictureBook& book) {
  // Six kinds times four rarities, matching how Equipment splits the id.
  for (int id = 0; id < 24; ++id)
    book.Add("equipment/" + std::to_string(id), kIconSize, [id](Canvas& c) { Equipment(c, id); });
  for (int id = 0; id < 9; ++id)
    book.Add("resource/" + std::to_string(id), kIconSize, [id](Canvas& c) { Material(c, id); });
  for (int r = 0; r < 4; ++r) {
    // These ids go on from the nine materials above, giving 9 to 12. Adding a material means
    // moving this offset too, or two pictures would share an id.
    book.Add("resource/" + std::to_string(9 + r), kIconSize, [r](Canvas& c) {
      c.Fill(Shape::Circle({50, 50}, 40), WithAlpha(kRarity[r], 0.25f));
      Gem(c, {50, 50}, 30, kRarity[r], r);
    });
  }
  // Empty equipment slots: the slot's shape, dimmed.
  const int slotExample[4] = {0, 4, 8, 12};
  // The example ids are the rarity 0 helmet, armour, amulet and sword, the plainest form of each.
  for (int slot = 0; slot < 4; ++slot) {
    const int id = slotExample[slot];
    book.Add("ui/slot/" + std::to_string(slot), kIconSize, [id](Canvas& c) {
      Equipment(c, id);
      // The veil is 5 units smaller on each side than the frame's card, so the coloured border
      // stays clear while the item under it shows through at about 30%.
      c.Fill(Shape::Box({50, 50}, {41, 41}, 8), WithAlpha(Shade(kPanel, 0.9f), 0.7f));
    });
  }
  for (int kind = 0; kind < 3; ++kind)
    book.Add("potion/" + std::to_string(kind), 96, [kind](Canvas& c) { Potion(c, kind); });
  AddPickups(book);
}

}  // namespace gelbound
