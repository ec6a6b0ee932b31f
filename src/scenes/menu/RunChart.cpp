/*
 * Draws a run's health and enemy counts as coloured boxes. BuildRunChart creates the pairs
 * "health0", "enemies0" and so on once, and FillRunChart finds them by those names and only
 * resizes them, so the names must agree in both. Each pair shows the checkpoint in force at the
 * middle of its slice of time.
 */
#include "scenes/menu/RunChart.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kInset = 4.0f;
constexpr float kMarkHeight = 4.0f;
constexpr Color kBackground = Color::Rgb(20, 24, 40);
constexpr Color kHealth = Color::Rgb(80, 190, 100);
constexpr Color kEnemies = Color::Rgb(235, 90, 80);

constexpr float kPlotWidth = kRunChartWidth - 2 * kInset;
constexpr float kPlotHeight = kRunChartHeight - 2 * kInset;

void Size(GameObject* column, float x, float y, float width, float height) {
  if (!column) return;
  column->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {x, y}, {width, height}, {0.0f, 0.0f});
}

// The checkpoint in force at `seconds`: the last taken by then.
const KeptRunSample& SampleAt(const std::vector<KeptRunSample>& samples, double seconds) {
  // A binary search, so the samples must be sorted by seconds; they must not be empty either, as
  // front() is read.
  const auto after = std::upper_bound(samples.begin(), samples.end(), seconds,
                                      [](double t, const KeptRunSample& sample) { return t < sample.seconds; });
  // A time before the first checkpoint takes the first one.
  return after == samples.begin() ? samples.front() : *(after - 1);
}

}  // namespace

GameObject* BuildRunChart(Scene& scene, GameObject* parent, float x, float y, int columns) {
  GameObject* chart = AddImage(scene, parent, "chart", {x, y, kRunChartWidth, kRunChartHeight}, kBackground);
  GameObject* plot = AddBox(scene, chart, "plot", {kInset, kInset, kPlotWidth, kPlotHeight});
  const float step = kPlotWidth / static_cast<float>(columns);
  for (int i = 0; i < columns; ++i) {
    // Columns start flat on the plot's bottom edge; the 1 taken off the width leaves a gap between
    // neighbours.
    AddImage(scene, plot, "health" + std::to_string(i), {i * step, kPlotHeight, step - 1.0f, 0.0f}, kHealth);
    AddImage(scene, plot, "enemies" + std::to_string(i), {i * step, kPlotHeight, step - 1.0f, kMarkHeight}, kEnemies);
  }
  return chart;
}

void FillRunChart(GameObject& chart, const std::vector<KeptRunSample>& samples, double seconds) {
  Transform* plot = chart.transform.Find("plot");
  if (!plot) return;
  // Counts the columns by name from 0 until one is missing, so the caller need not pass their
  // number.
  int most = 0;
  // The highest values start at 1, which keeps the divisions below from dividing by zero when all
  // samples are 0.
  int mostHealth = 1;
  int mostEnemies = 1;
  while (plot->Find("health" + std::to_string(most))) ++most;
  for (const KeptRunSample& sample : samples) {
    mostHealth = std::max(mostHealth, sample.health);
    mostEnemies = std::max(mostEnemies, sample.enemies);
  }
  const float step = kPlotWidth / static_cast<float>(std::max(most, 1));
  for (int i = 0; i < most; ++i) {
    GameObject* health = plot->Find("health" + std::to_string(i))->gameObject();
    GameObject* enemies = plot->Find("enemies" + std::to_string(i))->gameObject();
    health->SetActive(!samples.empty());
    enemies->SetActive(!samples.empty());
    if (samples.empty()) continue;
    // The middle of the slice: with 4 columns over 80 seconds they look at 10, 30, 50 and 70.
    const KeptRunSample& sample = SampleAt(samples, (i + 0.5) * seconds / most);
    const float height = kPlotHeight * static_cast<float>(std::max(sample.health, 0)) / mostHealth;
    // y grows downwards, so a column stands on the bottom by starting at what its height leaves:
    // health 50 of 100 is 38 high from y 38.
    Size(health, i * step, kPlotHeight - height, step - 1.0f, height);
    // The mark's own height is taken off the range, so the highest count touches the top edge and
    // 0 rests on the bottom.
    const float level = (kPlotHeight - kMarkHeight) * static_cast<float>(std::max(sample.enemies, 0)) / mostEnemies;
    Size(enemies, i * step, kPlotHeight - kMarkHeight - level, step - 1.0f, kMarkHeight);
  }
}

}  // namespace gelbound
