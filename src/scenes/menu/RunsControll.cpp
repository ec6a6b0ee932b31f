/*
 * Lists the kept runs a page at a time and starts the watching of one. OpenRuns copies the list
 * from the RunArchive into runs_, and ShowPage writes the part that page_ selects into a fixed set
 * of row objects; paging moves page_ and draws again. Watch turns a row back into an index by the
 * same sum, so both must count rows alike. The helpers in the unnamed namespace turn a KeptRun
 * into the text that Figures returns.
 */
#include "scenes/menu/RunsControll.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "lobby/LobbyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/MessagePanel.h"
#include "platform/ui/Text.h"
#include "profile/ProfileProgress.h"
#include "scenes/menu/ArenaChoices.h"
#include "scenes/menu/RunChart.h"

namespace gelbound {

namespace {

// Accepts an empty reference, so a panel that was not set is skipped.
void Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

// "2027-01-02 03:01" in local time.
std::string When(std::int64_t startedAt) {
  const std::time_t when = static_cast<std::time_t>(startedAt);
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string Duration(double seconds) {
  // Rounds to whole seconds before splitting, so 59.6 gives "1:00" and never "0:60"; a negative
  // time counts as 0.
  const long whole = std::lround(std::max(0.0, seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

// A missing figure and one that does not start with a number both read as 0.
long long Figure(const KeptRun& run, const std::string& key) {
  const auto it = run.figures.find(key);
  return it == run.figures.end() ? 0 : std::atoll(it->second.c_str());
}

// The name of the choice `key` the run started with, from `names`; "" when out of their range.
template <std::size_t N>
std::string Named(const KeptRun& run, const std::string& key, const std::array<const char*, N>& names) {
  const auto it = run.choices.find(key);
  // A choice that was not recorded counts as 0 and so gets the first name in `names`.
  const long long choice = it == run.choices.end() ? 0 : it->second;
  return choice >= 0 && choice < static_cast<long long>(N) ? Tr(names[static_cast<std::size_t>(choice)]) : "";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string line;
  for (const std::string& part : parts) {
    // Empty parts are dropped with their separator, which lets Named return "" for an unknown
    // choice without leaving a gap.
    if (part.empty()) continue;
    line += (line.empty() ? "" : "  ·  ") + part;
  }
  return line;
}

std::string Ending(const KeptRun& run) {
  // Checked before the "end" figure, so a run that never ended is "Cut short" whatever its figures
  // hold.
  if (!run.ended) return Tr("Cut short");
  const auto it = run.figures.find("end");
  const std::string end = it == run.figures.end() ? "" : it->second;
  if (end == "died") return Tr("Fell");
  if (end == "left") return Tr("Left");
  if (end == "restarted") return Tr("Restarted");
  if (end == "exit") return Tr("Reached the exit");
  // Also the answer when "end" is missing or holds a word not listed above.
  return Tr("Closed with the game");
}

std::string Kind(const KeptRun& run) {
  if (run.scene == "Game") {
    const auto complexity = run.choices.find("Complexity");
    // A missing Complexity counts as 1, unlike the other choices, which fall back to 0.
    return Joined({Tr("Arena"), Named(run, "Element", kElementNames),
                   Tr(LobbyManager::ComplexityName(complexity == run.choices.end() ? 1 : int(complexity->second))),
                   Named(run, "Map", kMapNames)});
  }
  // Any scene other than "Game" and "Dungeon" is named as the test room.
  return Joined({run.scene == "Dungeon" ? Tr("Dungeon") : Tr("Test room"), Named(run, "SelectedClass", kClassNames)});
}

std::string Results(const KeptRun& run) {
  const bool arena = run.scene == "Game";
  // Counted gets an unsigned number, so a negative figure is raised to 0 first rather than
  // wrapping to a huge one.
  const auto count = [&run](const char* key) { return static_cast<unsigned long>(std::max(0LL, Figure(run, key))); };
  // Two short lines rather than one long one, so a row reads at a phone's smallest text.
  const std::string reached = Joined({arena ? Placed(Tr("Wave %1"), {std::to_string(Figure(run, "wave"))})
                                            : Placed(Tr("Level %1"), {std::to_string(Figure(run, "dungeon"))}),
                                      Placed(Tr("%1 exp"), {std::to_string(Figure(run, "exp"))}),
                                      arena ? Counted("%1 crystal", "%1 crystals", count("crystals"))
                                            : Counted("%1 coin", "%1 coins", count("coins"))});
  return reached + "\n" + Joined({Counted("%1 kill", "%1 kills", count("kills")), Duration(run.seconds), Ending(run)});
}

}  // namespace

std::string RunsControll::Figures(const KeptRun& run) {
  // Comes first, so nothing else in a damaged run is put on show.
  if (run.damaged) return Tr("This run's file is damaged: it cannot be watched.");
  const std::string first = Joined({When(run.startedAt), Kind(run)});
  // A run of another version keeps its date and kind, but its results give way to the reason it
  // cannot be watched.
  if (!run.otherVersion.empty()) {
    return first + "\n" + Placed(Tr("Played in version %1: it cannot be watched in this one."), {run.otherVersion});
  }
  return first + "\n" + Results(run);
}

void RunsControll::VisitRefs(RefVisitor& visit) { visit(PanelRuns, rows, pageText); }

void RunsControll::OpenRuns() {
  Show(PanelRuns, true);
  RunArchive* archive = GetEngine().FindService<RunArchive>();
  // Read afresh on each opening; without an archive the list is empty. page_ is kept, and ShowPage
  // brings it back into range if the list has shrunk.
  runs_ = archive ? archive->List() : std::vector<KeptRun>{};
  ShowPage();
}

void RunsControll::CloseRuns() { Show(PanelRuns, false); }

void RunsControll::ShowPage() {
  const std::size_t perPage = std::max<std::size_t>(1, rows.size());
  // Rounded up and at least 1: 7 runs on 3 rows make (7 + 2) / 3 = 3 pages, and no runs still make
  // one.
  const int pages = std::max(1, static_cast<int>((runs_.size() + perPage - 1) / perPage));
  page_ = std::clamp(page_, 0, pages - 1);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::size_t index = static_cast<std::size_t>(page_) * perPage + static_cast<std::size_t>(row);
    GameObject* object = rows[row].get();
    if (!object) continue;
    // Rows past the end of the list are hidden: with 7 runs on 3 rows, the last page shows index 6
    // and hides the rows for 7 and 8.
    object->SetActive(index < runs_.size());
    if (index >= runs_.size()) continue;
    const KeptRun& run = runs_[index];
    // The row's children are found by name, and a row without one of them just goes without that
    // part.
    if (Transform* text = object->transform.Find("text")) text->gameObject()->GetComponent<Text>()->text = Figures(run);
    if (Transform* chart = object->transform.Find("chart")) {
      chart->gameObject()->SetActive(!run.samples.empty());
      FillRunChart(*chart->gameObject(), run.samples, run.seconds);
    }
    if (Transform* watch = object->transform.Find("ButtonWatch")) watch->gameObject()->SetActive(run.Watchable());
  }
  if (pageText) {
    pageText->text = runs_.empty() ? N_("No runs kept yet")
                                   : Placed(Tr("Page %1 of %2"), {std::to_string(page_ + 1), std::to_string(pages)});
  }
}

void RunsControll::NextPage() {
  // May step past the last page; the clamp in ShowPage undoes that, as it does for a step below 0
  // in PreviousPage.
  ++page_;
  ShowPage();
}

void RunsControll::PreviousPage() {
  --page_;
  ShowPage();
}

void RunsControll::Watch(int row) {
  // `row` counts from 0 on the page shown: row 2 of page_ 1 with 3 rows is run 5.
  const int index = page_ * static_cast<int>(rows.size()) + row;
  // Checked again here, although ShowPage hides the watch button of a run that is not watchable,
  // because the operation can be called with any number.
  if (row < 0 || index >= static_cast<int>(runs_.size()) || !runs_[index].Watchable()) return;
  if (RunArchive* archive = GetEngine().FindService<RunArchive>()) archive->Watch(runs_[index].path);
}

void RunsControll::WatchRefused() {
  // The panel is opened with a newly read list before the message is shown, so the player is back
  // among the runs.
  OpenRuns();
  MessagePanel::ShowIn(GetScene(), Tr("This run can no longer be watched: its file is gone or damaged."));
}

void RunsControll::RegisterOperations(OperationRegistry& registry) {
  // Bindings reach these methods by the texts given here, so renaming one means changing the
  // bindings that use it.
  registry.Class<RunsControll>("RunsControll")
      .Op("OpenRuns", &RunsControll::OpenRuns)
      .Op("CloseRuns", &RunsControll::CloseRuns)
      .Op("NextPage", &RunsControll::NextPage)
      .Op("PreviousPage", &RunsControll::PreviousPage)
      .Op("Watch", &RunsControll::Watch);
}

}  // namespace gelbound
