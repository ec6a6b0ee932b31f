#include "render/art/SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace gelbound {

namespace {

// Grid fineness and the simplification of traced outlines, in drawing units.
constexpr float kTraceStep = 0.25f;
constexpr float kTolerance = 0.03f;

// The grid's edges by number: horizontal ones between (i, j) and (i + 1, j)
// first, then vertical ones between (i, j) and (i, j + 1).
struct Grid {
  int columns;  // samples across
  int rows;
  long Horizontal(int i, int j) const { return static_cast<long>(j) * columns + i; }
  long Vertical(int i, int j) const { return static_cast<long>(columns) * rows + static_cast<long>(j) * columns + i; }
};

// The corners of a cell joined by each marching-squares case, as pairs of
// its edges (0 top, 1 right, 2 bottom, 3 left); the corners' bits are
// 1 top left, 2 top right, 4 bottom right, 8 bottom left, set when inside.
// The two saddles (5 and 10) are told apart by the cell's centre.
struct CellCase {
  int count;
  int edges[4];
};
constexpr CellCase kCases[16] = {
    {0, {}},     {1, {3, 0}}, {1, {0, 1}},       {1, {3, 1}}, {1, {1, 2}}, {2, {3, 0, 1, 2}}, {1, {0, 2}}, {1, {3, 2}},
    {1, {2, 3}}, {1, {0, 2}}, {2, {0, 1, 2, 3}}, {1, {1, 2}}, {1, {3, 1}}, {1, {0, 1}},       {1, {3, 0}}, {0, {}},
};

float Distance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float length = ab.Magnitude();
  if (length < 1e-6f) return (p - a).Magnitude();
  return std::abs(ab.x * (a.y - p.y) - ab.y * (a.x - p.x)) / length;
}

// Douglas-Peucker: the points of open[first..last] that keep the line
// within the tolerance.
void Simplify(const std::vector<Vector2>& points, std::size_t first, std::size_t last, std::vector<Vector2>& out) {
  float farthest = 0.0f;
  std::size_t at = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const float d = Distance(points[i], points[first], points[last]);
    if (d > farthest) {
      farthest = d;
      at = i;
    }
  }
  if (farthest > kTolerance) {
    Simplify(points, first, at, out);
    Simplify(points, at, last, out);
  } else {
    out.push_back(points[first]);
  }
}

std::vector<Vector2> Simplified(const std::vector<Vector2>& loop) {
  if (loop.size() < 4) return loop;
  // Split the loop at its first point and the point halfway round.
  std::vector<Vector2> closed(loop);
  closed.push_back(loop.front());
  std::vector<Vector2> out;
  const std::size_t half = loop.size() / 2;
  Simplify(closed, 0, half, out);
  Simplify(closed, half, closed.size() - 1, out);
  return out;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Hex(Color c) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

std::string Stop(const char* offset, Color c) {
  return std::string("<stop offset=\"") + offset + "\" stop-color=\"" + Hex(c) + "\" stop-opacity=\"" + Number(c.a) +
         "\"/>";
}

}  // namespace

std::vector<std::vector<Vector2>> TraceOutlines(const Shape& shape, Vector2 min, Vector2 max, float step) {
  // One ring of samples beyond the box on every side reads as outside, so
  // that every outline closes.
  const Grid grid{static_cast<int>(std::ceil((max.x - min.x) / step)) + 3,
                  static_cast<int>(std::ceil((max.y - min.y) / step)) + 3};
  const Vector2 origin = min - Vector2{step, step};
  const auto at = [&](int i, int j) { return origin + Vector2{i * step, j * step}; };
  std::vector<float> d(static_cast<std::size_t>(grid.columns) * grid.rows);
  for (int j = 0; j < grid.rows; ++j) {
    for (int i = 0; i < grid.columns; ++i) {
      const bool border = i == 0 || j == 0 || i == grid.columns - 1 || j == grid.rows - 1;
      d[static_cast<std::size_t>(j) * grid.columns + i] = border ? step : shape.distance(at(i, j));
    }
  }
  const auto value = [&](int i, int j) { return d[static_cast<std::size_t>(j) * grid.columns + i]; };
  // Where the outline crosses an edge, by linear interpolation of the distances.
  std::unordered_map<long, Vector2> crossing;
  std::map<long, std::vector<long>> joined;  // ordered, so that the picture comes out the same every time
  const auto cross = [&](int i0, int j0, int i1, int j1, long id) {
    if (!crossing.contains(id)) {
      const float a = value(i0, j0);
      const float b = value(i1, j1);
      crossing[id] = at(i0, j0) + (at(i1, j1) - at(i0, j0)) * (a / (a - b));
    }
    return id;
  };
  for (int j = 0; j + 1 < grid.rows; ++j) {
    for (int i = 0; i + 1 < grid.columns; ++i) {
      const int corners =
          (value(i, j) < 0) | (value(i + 1, j) < 0) << 1 | (value(i + 1, j + 1) < 0) << 2 | (value(i, j + 1) < 0) << 3;
      CellCase cell = kCases[corners];
      if (cell.count == 2 && shape.distance(at(i, j) + Vector2{step / 2, step / 2}) < 0) {
        cell = kCases[corners == 5 ? 10 : 5];  // the centre is inside: the diagonal corners meet
      }
      const auto edge = [&](int e) {
        switch (e) {
          case 0: return cross(i, j, i + 1, j, grid.Horizontal(i, j));
          case 1: return cross(i + 1, j, i + 1, j + 1, grid.Vertical(i + 1, j));
          case 2: return cross(i, j + 1, i + 1, j + 1, grid.Horizontal(i, j + 1));
          default: return cross(i, j, i, j + 1, grid.Vertical(i, j));
        }
      };
      for (int s = 0; s < cell.count; ++s) {
        const long a = edge(cell.edges[2 * s]);
        const long b = edge(cell.edges[2 * s + 1]);
        joined[a].push_back(b);
        joined[b].push_back(a);
      }
    }
  }
  // Every crossing joins two cells' segments: walking them gives the loops.
  std::vector<std::vector<Vector2>> loops;
  std::unordered_map<long, bool> walked;
  for (const auto& [start, next] : joined) {
    if (walked[start]) continue;
    std::vector<Vector2> loop;
    long previous = -1;
    long current = start;
    while (!walked[current]) {
      walked[current] = true;
      loop.push_back(crossing[current]);
      const std::vector<long>& around = joined[current];
      const long ahead = around[0] != previous ? around[0] : (around.size() > 1 ? around[1] : around[0]);
      previous = current;
      current = ahead;
    }
    loops.push_back(Simplified(loop));
  }
  return loops;
}

std::string SvgOf(const Canvas& canvas, int pixelWidth, int pixelHeight) {
  const float wide = Canvas::kUnits;
  const float high = canvas.UnitsHigh();
  std::string defs;
  std::string paths;
  int gradients = 0;
  for (const CanvasLayer& layer : canvas.Layers()) {
    // Only the part of the shape on the canvas (and a step beyond) is traced.
    const Vector2 min{std::max(layer.shape.min.x - 1, -1.0f), std::max(layer.shape.min.y - 1, -1.0f)};
    const Vector2 max{std::min(layer.shape.max.x + 1, wide + 1), std::min(layer.shape.max.y + 1, high + 1)};
    if (min.x >= max.x || min.y >= max.y) continue;
    std::string outline;
    for (const auto& loop : TraceOutlines(layer.shape, min, max, kTraceStep)) {
      if (loop.size() < 3) continue;
      for (std::size_t i = 0; i < loop.size(); ++i) {
        outline += (i == 0 ? "M" : "L") + Number(loop[i].x) + " " + Number(loop[i].y);
      }
      outline += "Z";
    }
    if (outline.empty()) continue;
    std::string fill;
    if (layer.top == layer.bottom) {
      fill = "fill=\"" + Hex(layer.top) + "\" fill-opacity=\"" + Number(layer.top.a) + "\"";
    } else {
      const std::string id = "g" + std::to_string(gradients++);
      defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
              Number(layer.shape.min.y) + "\" x2=\"0\" y2=\"" + Number(layer.shape.max.y) + "\">" +
              Stop("0", layer.top) + Stop("1", layer.bottom) + "</linearGradient>\n";
      fill = "fill=\"url(#" + id + ")\"";
    }
    paths += "<path " + fill + " fill-rule=\"evenodd\" d=\"" + outline + "\"/>\n";
  }
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pixelWidth) + "\" height=\"" +
         std::to_string(pixelHeight) + "\" viewBox=\"0 0 " + Number(wide) + " " + Number(high) + "\">\n" +
         (defs.empty() ? "" : "<defs>\n" + defs + "</defs>\n") + paths + "</svg>\n";
}

}  // namespace gelbound
