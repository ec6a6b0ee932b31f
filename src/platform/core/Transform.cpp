/*
 * Converts points, rotations and scales between an object's own frame and the world, and keeps the
 * links between parents and children. Only local values are stored: world values are worked out by
 * recursion through parent_ up to the root, so a change to a parent shows at once in everything
 * under it. The setters go the other way and turn a world value into a local one under the current
 * parent. SetParent needs both directions, reading the world values before it relinks and writing
 * them back afterwards.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace gelbound {

namespace {

// A point's way from local to world: scale, then rotate (with the mirror),
// then move; composed up the tree.
Vector2 ToParent(const Transform& t, Vector2 local) {
  const Vector2 scaled{local.x * t.localScale.x, local.y * t.localScale.y};
  return t.localRotation.Apply(scaled) + t.localPosition.xy();
}

// Undoes ToParent's steps in reverse order. With position 10, scale 2 and no rotation, 16 in the
// parent becomes 6, then 3. A zero scale has flattened its axis and cannot be undone, so that
// coordinate becomes 0 instead of a division by zero.
Vector2 FromParent(const Transform& t, Vector2 inParent) {
  const Vector2 unrotated = t.localRotation.Inverse().Apply(inParent - t.localPosition.xy());
  return {t.localScale.x != 0.0f ? unrotated.x / t.localScale.x : 0.0f,
          t.localScale.y != 0.0f ? unrotated.y / t.localScale.y : 0.0f};
}

}  // namespace

Vector2 Transform::TransformPoint(Vector2 local) const {
  const Vector2 inParent = ToParent(*this, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  // The outermost frame must be undone first, so the parents' turn comes before this transform's
  // own.
  const Vector2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return FromParent(*this, inParent);
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition;
  const Vector2 xy = parent_->TransformPoint(localPosition.xy());
  // Depth only adds up the tree, untouched by scale or rotation; SetPosition subtracts it the same
  // way.
  return {xy.x, xy.y, parent_->position().z + localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Vector2 xy = parent_->InverseTransformPoint(world.xy());
  localPosition = {xy.x, xy.y, world.z - parent_->position().z};
}

Rotation Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

// World is parent * local, so the parent's inverse goes on the left: parent 90 and world 120 give
// local 30. The order matters once a mirror is involved.
void Transform::SetRotation(Rotation world) { localRotation = parent_ ? parent_->rotation().Inverse() * world : world; }

// Multiplies axis by axis and ignores rotation: a child of scale 1 turned 90 degrees under a
// parent scaled (2, 1) still reports x as 2.
Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  const Vector3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vector2 Transform::right() const { return rotation().Apply({1.0f, 0.0f}); }
Vector2 Transform::up() const { return rotation().Apply({0.0f, 1.0f}); }

bool Transform::IsAncestorOf(const Transform& other) const {
  // The walk starts at `other` itself, so a transform counts as its own ancestor; SetParent relies
  // on this to refuse itself as parent.
  for (const Transform* t = &other; t; t = t->parent_) {
    if (t == this) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the tree would make every recursion through parent_ endless.
  if (parent && IsAncestorOf(*parent)) {
    Debug::LogError("SetParent refused: " + parent->owner_->Path() + " is " + owner_->Path() + " or under it");
    return;
  }
  if (parent && parent->owner_->IsTemplate() != owner_->IsTemplate()) {
    Debug::LogError("SetParent refused: " + owner_->Path() + " and " + parent->owner_->Path() +
                    " are not both templates or both in the scene");
    return;
  }
  // Both depend on parent_, so they must be read before Detach clears it.
  const Vector3 worldPosition = position();
  const Rotation worldRotation = rotation();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // localScale is left alone, so the world scale can change under the new parent.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  owner_->GetScene().NotifyReparented(*owner_);
  owner_->RefreshActiveInHierarchy();
  // Put under a dying object: it goes with it.
  if (parent_ && parent_->owner_->IsDestroyed()) owner_->GetScene().Destroy(owner_);
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->name != first) continue;
    if (slash == std::string_view::npos) return child;
    // Names may repeat: if this child lacks the rest of the path, the search goes on to the next
    // sibling of the same name.
    if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Taken out first, so the index means the final place: in A, B, C, moving A to 2 gives B, C, A.
  // The erase needs this transform to be in its parent's list.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace gelbound
