/*
 * Collects the enabled world widgets and puts off the tidying until they are read. Add appends and
 * Remove leaves a null; Members then closes gaps, sorts if an older widget was seen joining behind
 * a newer one, and renumbers the entries.
 */
#include "platform/ui/WorldWidgetList.h"

#include <algorithm>

#include "platform/ui/WorldWidget.h"

namespace gelbound {

void WorldWidgetList::Add(WorldWidget& widget) {
  SceneListEntry& entry = widget.ListEntry();
  if (entry.Listed()) return;
  // One shown again joins at the end, out of the scene's order.
  unordered_ = unordered_ ||
               (!widgets_.empty() && widgets_.back() && widgets_.back()->ListEntry().Sequence() > entry.Sequence());
  entry.SetIndex(static_cast<int>(widgets_.size()));
  widgets_.push_back(&widget);
}

void WorldWidgetList::Remove(WorldWidget& widget) {
  SceneListEntry& entry = widget.ListEntry();
  if (!entry.Listed()) return;
  // The slot stays, so other widgets' indices hold until Members renumbers them.
  widgets_[static_cast<std::size_t>(entry.Index())] = nullptr;
  entry.SetIndex(-1);
  ++holes_;
}

const std::vector<WorldWidget*>& WorldWidgetList::Members() {
  if (holes_ == 0 && !unordered_) return widgets_;
  // Nulls go first, as the sort and the renumbering dereference every pointer.
  std::erase(widgets_, nullptr);
  if (unordered_) {
    std::sort(widgets_.begin(), widgets_.end(), [](const WorldWidget* a, const WorldWidget* b) {
      return a->ListEntry().Sequence() < b->ListEntry().Sequence();
    });
  }
  for (std::size_t i = 0; i < widgets_.size(); ++i) widgets_[i]->ListEntry().SetIndex(static_cast<int>(i));
  holes_ = 0;
  unordered_ = false;
  return widgets_;
}

}  // namespace gelbound
