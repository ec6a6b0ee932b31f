/*
 * Keeps the enabled sprites and cameras of a scene, each with a different scheme. Sprites are
 * appended on Add and nulled on Remove, which costs no search; Ordered later closes the gaps,
 * restores the drawing order and renumbers the entries. Cameras are kept sorted at all times, so
 * the first is ready without such a step. Each sprite's stored index must match its slot, because
 * Remove writes through it.
 */
#include "platform/ui/SpriteList.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"

namespace gelbound {

namespace {

bool Drawn(const Component& member) { return member.IsEnabled() && member.gameObject()->activeInHierarchy(); }

bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
  // The sequence is unique to each entry, so no two sprites tie and std::sort, which is not
  // stable, still gives one fixed order.
  return std::tuple(a->sortingLayer, a->sortingOrder, a->ListEntry().Sequence()) <
         std::tuple(b->sortingLayer, b->sortingOrder, b->ListEntry().Sequence());
}

bool MadeBefore(const Camera* a, const Camera* b) { return a->ListEntry().Sequence() < b->ListEntry().Sequence(); }

}  // namespace

SpriteList::~SpriteList() {
  // Members leave as they are disabled, before the scene lets the list go.
  assert(Count() == 0 && cameras_.empty() && "a sprite or camera outlived its scene's list");
}

void SpriteList::Add(SpriteRenderer& sprite) {
  SceneListEntry& entry = sprite.ListEntry();
  // Adding a listed sprite again does nothing, so none appears twice.
  if (entry.Listed()) return;
  entry.SetIndex(static_cast<int>(sprites_.size()));
  sprites_.push_back(&sprite);
}

void SpriteList::Remove(SpriteRenderer& sprite) {
  SceneListEntry& entry = sprite.ListEntry();
  if (!entry.Listed()) return;
  // Nulling the slot instead of erasing it keeps the indices of all later sprites valid.
  sprites_[static_cast<std::size_t>(entry.Index())] = nullptr;
  entry.SetIndex(-1);
  ++holes_;
}

void SpriteList::Add(Camera& camera) {
  SceneListEntry& entry = camera.ListEntry();
  if (entry.Listed()) return;
  // For cameras the index is only a mark of being listed; it is not their position.
  entry.SetIndex(0);
  // An older camera that is enabled again goes back ahead of the newer ones and can become the
  // active one.
  cameras_.insert(std::upper_bound(cameras_.begin(), cameras_.end(), &camera, MadeBefore), &camera);
}

void SpriteList::Remove(Camera& camera) {
  SceneListEntry& entry = camera.ListEntry();
  if (!entry.Listed()) return;
  entry.SetIndex(-1);
  std::erase(cameras_, &camera);
}

const std::vector<SpriteRenderer*>& SpriteList::Ordered() {
  bool moved = false;
  if (holes_ > 0) {
    // Gaps must go before the order check, since the comparison dereferences its pointers.
    std::erase(sprites_, nullptr);
    holes_ = 0;
    moved = true;
  }
  // The sorting fields are plain fields anyone may write between frames:
  // check the order, and sort only when it broke.
  if (!std::is_sorted(sprites_.begin(), sprites_.end(), DrawsBefore)) {
    std::sort(sprites_.begin(), sprites_.end(), DrawsBefore);
    moved = true;
  }
  if (moved) {
    // Closing gaps or sorting shifts slots, so the entries are renumbered before any later Remove
    // relies on them.
    for (std::size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->ListEntry().SetIndex(static_cast<int>(i));
  }
  return sprites_;
}

std::string SpriteList::Validate() const {
  std::size_t holes = 0;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteRenderer* sprite = sprites_[i];
    if (!sprite) {
      ++holes;
      continue;
    }
    const std::string path = sprite->gameObject()->Path();
    if (sprite->ListEntry().Index() != static_cast<int>(i)) return path + ": its sprite is listed at another place";
    if (!Drawn(*sprite)) return path + ": a listed sprite is switched off";
  }
  // A wrong gap count would also make Count() wrong.
  if (holes != holes_) return "the sprite list miscounts its gaps";
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    const std::string path = cameras_[i]->gameObject()->Path();
    if (!cameras_[i]->ListEntry().Listed()) return path + ": a listed camera is marked out";
    if (!Drawn(*cameras_[i])) return path + ": a listed camera is switched off";
    if (i > 0 && !MadeBefore(cameras_[i - 1], cameras_[i])) return path + ": cameras out of the scene's order";
  }
  return "";
}

}  // namespace gelbound
