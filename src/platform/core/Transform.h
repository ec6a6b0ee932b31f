#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;

// Where an object is: a position, a rotation and a scale relative to its
// parent, and the tree of parents and children.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vector3 localPosition;
  Rotation localRotation;
  Vector3 localScale{1.0f, 1.0f, 1.0f};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Rotation rotation() const;
  void SetRotation(Rotation world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 euler) { SetRotation(Rotation::Euler(euler.x, euler.y, euler.z)); }
  Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 euler) { localRotation = Rotation::Euler(euler.x, euler.y, euler.z); }
  // The product of the scales up the tree.
  Vector3 lossyScale() const;

  // The object's own axes in the world (length 1).
  Vector2 right() const;
  Vector2 up() const;
  void Translate(Vector2 worldOffset) { SetPosition(position() + Vector3(worldOffset)); }
  void Rotate(float degrees) { localRotation = Rotation{localRotation.angle + degrees, localRotation.mirrored}; }
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world position (and rotation) when `worldPositionStays`.
  // Refused, with an error in the log, when `parent` is this object or under
  // it, or when one is a template and the other is not. Put under an object
  // being destroyed, this one is destroyed with it.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // This transform, or one of its parents, is `other`'s.
  bool IsAncestorOf(const Transform& other) const;
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  // A direct child by name, or a path of names separated by "/"; null if none.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  // Moves this object among its siblings (drawing order, grid order); the
  // index is clamped to the list.
  void SetSiblingIndex(int index);

 private:
  friend class GameObject;
  friend class Scene;

  void Detach();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace gelbound
