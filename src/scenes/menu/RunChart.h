#pragma once

#include <vector>

#include "scenes/services/RunArchive.h"

namespace gelbound {

class GameObject;
class Scene;

// A kept run's small chart: a column of health for each slice of the run's
// time, and a mark at the enemies alive then, each against the run's own
// highest. Built once with its columns, filled for the run a row shows.
inline constexpr float kRunChartWidth = 240.0f;
inline constexpr float kRunChartHeight = 84.0f;

// The chart "chart" under `parent` at (`x`, `y`), with `columns` columns.
GameObject* BuildRunChart(Scene& scene, GameObject* parent, float x, float y, int columns);
// Sizes the chart's columns for `samples` over `seconds` of the run.
void FillRunChart(GameObject& chart, const std::vector<KeptRunSample>& samples, double seconds);

}  // namespace gelbound
