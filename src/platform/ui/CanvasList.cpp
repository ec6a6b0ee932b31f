/*
 * Tracks a scene's listed rects and picks out the canvases, those with no RectTransform above
 * them. Each rect's entry stores its position in members_, so Remove needs no search; it leaves a
 * gap that Canvases later closes.
 */
#include "platform/ui/CanvasList.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

namespace {

bool IsCanvas(const RectTransform& rect) {
  // Walks all the way up, because plain transforms may sit between a rect and the one above it.
  for (const Transform* p = rect.transform().parent(); p; p = p->parent()) {
    if (p->gameObject()->GetComponent<RectTransform>()) return false;
  }
  return true;
}

}  // namespace

CanvasList::~CanvasList() {
  // Members leave as they are disabled, before the scene lets the list go.
  assert(Count() == 0 && "a RectTransform outlived its scene's list");
}

void CanvasList::Add(RectTransform& rect) {
  SceneListEntry& entry = rect.ListEntry();
  if (entry.Listed()) return;
  entry.SetIndex(static_cast<int>(members_.size()));
  members_.push_back(&rect);
}

void CanvasList::Remove(RectTransform& rect) {
  SceneListEntry& entry = rect.ListEntry();
  if (!entry.Listed()) return;
  // Erasing here would shift the later members and make their stored indexes wrong.
  members_[static_cast<std::size_t>(entry.Index())] = nullptr;
  entry.SetIndex(-1);
  ++holes_;
}

std::vector<RectTransform*> CanvasList::Canvases() {
  if (holes_ > 0) {
    std::erase(members_, nullptr);
    holes_ = 0;
    // Closing gaps moves members: in A, gap, B the index of B goes from 2 to 1.
    for (std::size_t i = 0; i < members_.size(); ++i) members_[i]->ListEntry().SetIndex(static_cast<int>(i));
  }
  std::vector<RectTransform*> canvases;
  for (RectTransform* rect : members_) {
    if (IsCanvas(*rect)) canvases.push_back(rect);
  }
  std::sort(canvases.begin(), canvases.end(), [](const RectTransform* a, const RectTransform* b) {
    return a->ListEntry().Sequence() < b->ListEntry().Sequence();
  });
  return canvases;
}

// Returns the first broken rule as text, or an empty string when indexes, enabled states and the
// gap count all agree.
std::string CanvasList::Validate() const {
  std::size_t holes = 0;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const RectTransform* rect = members_[i];
    if (!rect) {
      ++holes;
      continue;
    }
    const std::string path = rect->gameObject()->Path();
    if (rect->ListEntry().Index() != static_cast<int>(i)) return path + ": its rect is listed at another place";
    if (!rect->IsEnabled() || !rect->gameObject()->activeInHierarchy()) return path + ": a listed rect is switched off";
  }
  if (holes != holes_) return "the canvas list miscounts its gaps";
  return "";
}

}  // namespace gelbound
