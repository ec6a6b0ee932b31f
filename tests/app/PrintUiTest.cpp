#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace gelbound {
namespace {

struct UiLine {
  std::string kind, path;
  long x = 0, y = 0, width = 0, height = 0;
  std::string text;
};

// The --print-ui lines of `out` by path; every one must have its seven fields.
std::map<std::string, UiLine> UiLines(const std::string& out) {
  std::map<std::string, UiLine> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("summary: ")) continue;
    std::vector<std::string> f;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) f.push_back(cell);
    if (f.size() == 6) f.emplace_back();  // an empty text ends the line with its tab
    EXPECT_EQ(f.size(), 7u) << line;
    if (f.size() != 7) continue;
    lines[f[1]] = {f[0], f[1], std::stol(f[2]), std::stol(f[3]), std::stol(f[4]), std::stol(f[5]), f[6]};
  }
  return lines;
}

// What a player sees at the end of a run, in window pixels of any size: the
// layout is fitted into the window and centred.
TEST(PrintUi, EveryShownWidgetIsALineWithItsKindPathRectangleAndText) {
  const struct {
    const char* window;
    long x, y, width, height;  // where the wave title is
  } windows[] = {{"1280x720", 540, 8, 200, 52}, {"2340x1080", 1020, 12, 300, 78}, {"800x600", 338, 80, 125, 33}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    const auto run = testing::RunGame("--headless --scene Game --seconds 4 --seed 3 --print-ui --window " +
                                      std::string(w.window) + " --data-dir " + testing::FreshFolder("print-ui"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::map<std::string, UiLine> lines = UiLines(run.out);
    const std::set<std::string> kinds{"button", "text", "image", "stick", "bar", "input"};
    for (const auto& [path, line] : lines) EXPECT_TRUE(kinds.contains(line.kind)) << path;
    ASSERT_TRUE(lines.contains("Canvas/TopBar/WaveText"));
    const UiLine& wave = lines.at("Canvas/TopBar/WaveText");
    EXPECT_EQ(wave.kind, "text");
    EXPECT_EQ(wave.text, "Wave 1");
    EXPECT_EQ(wave.x, w.x);
    EXPECT_EQ(wave.y, w.y);
    EXPECT_EQ(wave.width, w.width);
    EXPECT_EQ(wave.height, w.height);
    EXPECT_EQ(lines.at("Canvas/TopBar/HealthBar").kind, "bar");
    EXPECT_EQ(lines.at("Canvas/TopBar/HealthBar").text, "250/250");
    EXPECT_EQ(lines.at("Canvas/PauseButton").kind, "button");
    EXPECT_EQ(lines.at("Canvas/PauseButton/Image").text, "ui/pause");
    EXPECT_FALSE(lines.contains("Canvas/PausePanel")) << "a hidden panel is no line";
    EXPECT_FALSE(lines.contains("RunView/Vignette")) << "nor a clear one";
    EXPECT_FALSE(lines.contains("Canvas/TopBar")) << "nor a box that draws nothing";
  }
}

}  // namespace
}  // namespace gelbound
