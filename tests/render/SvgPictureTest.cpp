/*
 * Checks TraceOutlines, which turns a shape into loops of points, and SvgOf, which writes a
 * canvas's layers as SVG text. Loops are judged by their count, by how near their points lie to
 * distance zero and by the area they enclose, so the number of points and where a loop starts do
 * not matter. The SVG is searched for exact pieces of text, so a change in how numbers are rounded
 * or attributes ordered fails here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/art/SvgPicture.h"

namespace gelbound {
namespace {

constexpr float kStep = 0.25f;

// Every traced point lies on the shape's edge, to within the tracing's error.
void ExpectOnEdge(const Shape& shape, const std::vector<std::vector<Vector2>>& loops, float within) {
  for (const auto& loop : loops) {
    for (Vector2 p : loop) EXPECT_LT(std::abs(shape.distance(p)), within) << p.x << ", " << p.y;
  }
}

// Shoelace formula: j trails i and starts at the last point, which closes the loop. The absolute
// value drops the winding direction, so a hole's loop adds to a sum of areas just as an outer one
// does.
float Area(const std::vector<Vector2>& loop) {
  float twice = 0.0f;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    twice += loop[j].x * loop[i].y - loop[i].x * loop[j].y;
  }
  return std::abs(twice) / 2;
}

TEST(SvgPictureTest, OutlinesFollowTheShapesEdges) {
  struct Case {
    const char* name;
    Shape shape;
    std::size_t loops;
    float area;  // of all loops together, outer and inner
  };
  const float pi = 3.14159265f;
  // Areas follow from the edges: a ring of radius 30 and width 6 has edges at 33 and 27, and a box
  // takes half extents, so {20, 10} covers 40 x 20 = 800.
  const Case cases[] = {
      {"circle", Shape::Circle({50, 50}, 20), 1, pi * 400},
      {"ring: the outer edge and the hole's", Shape::Ring({50, 50}, 30, 6), 2, pi * (33 * 33 + 27 * 27)},
      {"two circles apart", Shape::Union(Shape::Circle({20, 20}, 8), Shape::Circle({70, 70}, 8)), 2, 2 * pi * 64},
      {"box", Shape::Box({50, 50}, {20, 10}), 1, 800},
      {"a thin segment", Shape::Segment({10, 50}, {90, 50}, 1), 1, 80 * 2 + pi},
  };
  for (const Case& c : cases) {
    // The margin of 1 keeps the whole edge inside the traced box; without it the loops could be
    // closed along the box instead.
    const auto loops = TraceOutlines(c.shape, c.shape.min - Vector2{1, 1}, c.shape.max + Vector2{1, 1}, kStep);
    ASSERT_EQ(loops.size(), c.loops) << c.name;
    ExpectOnEdge(c.shape, loops, 0.1f);
    float area = 0.0f;
    for (const auto& loop : loops) area += Area(loop);
    EXPECT_NEAR(area, c.area, c.area * 0.01f) << c.name;
  }
}

TEST(SvgPictureTest, AShapePastTheBoxIsClosedAlongTheBox) {
  const Shape big = Shape::Circle({50, 50}, 200);
  const auto loops = TraceOutlines(big, {0, 0}, {10, 10}, kStep);
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_NEAR(Area(loops[0]), 100.0f, 12.0f) << "the box, give or take a step around it";
  EXPECT_TRUE(TraceOutlines(Shape::Circle({50, 50}, 5), {0, 0}, {10, 10}, kStep).empty()) << "a shape outside the box";
}

TEST(SvgPictureTest, LayersBecomePathsWithTheirColours) {
  Canvas canvas(64, 64, false);
  canvas.Fill(Shape::Circle({50, 50}, 30), Color::Rgb(255, 0, 0, 128));
  canvas.Fill(Shape::Box({50, 50}, {10, 10}), Color::Rgb(0, 0, 255), Color::Rgb(0, 255, 0));
  canvas.Fill(Shape::Circle({500, 500}, 3), Color::Rgb(1, 2, 3));  // off the canvas: left out
  const std::string svg = SvgOf(canvas, 64, 64);
  EXPECT_EQ(
      svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 100 100\">", 0), 0u)
      << svg.substr(0, 120);
  EXPECT_NE(svg.find("fill=\"#ff0000\" fill-opacity=\"0.5\""), std::string::npos);
  // The gradient runs over the box's half diagonal, not its half height: 10 * sqrt(2) = 14.14, so
  // from 50 - 14.14 = 35.86 to 64.14.
  EXPECT_NE(
      svg.find("<linearGradient id=\"g0\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"35.86\" x2=\"0\" y2=\"64.14\">"
               "<stop offset=\"0\" stop-color=\"#0000ff\" stop-opacity=\"1\"/>"
               "<stop offset=\"1\" stop-color=\"#00ff00\" stop-opacity=\"1\"/>"),
      std::string::npos)
      << svg;
  EXPECT_NE(svg.find("fill=\"url(#g0)\""), std::string::npos);
  EXPECT_EQ(svg.find("#010203"), std::string::npos);
  std::size_t paths = 0;
  for (auto at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1)) ++paths;
  EXPECT_EQ(paths, 2u);
}

}  // namespace
}  // namespace gelbound
