#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "scenes/services/RunArchive.h"

namespace gelbound {

class Text;

// The Runs screen: the kept runs, newest first, a page at a time, each with
// its figures, a small chart of its health and enemies alive over its time,
// and "Watch", which plays it again in a world of its own.
class RunsControll : public ComponentOf<RunsControll> {
 public:
  static constexpr int kChartColumns = 40;

  // Set up with the scene.
  ObjectRef PanelRuns;
  // A page's rows (as many as the layout has room for), each with a child "text", a child "chart" (its
  // columns "health0".. and "enemies0".. under "plot") and a "ButtonWatch".
  std::vector<ObjectRef> rows;
  Ref<Text> pageText;

  void VisitRefs(RefVisitor& visit) override;

  void OpenRuns();
  void CloseRuns();
  void NextPage();
  void PreviousPage();
  // The Watch button of row `row` on the page shown.
  void Watch(int row);
  // The run asked for could not be played (its file went or was damaged
  // since it was listed): says so over the screen, listed again.
  void WatchRefused();

  const std::vector<KeptRun>& Runs() const { return runs_; }
  // The run's figures as its row shows them: what and when, then what it reached.
  static std::string Figures(const KeptRun& run);

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void ShowPage();

  std::vector<KeptRun> runs_;
  int page_ = 0;
};

}  // namespace gelbound
