#pragma once

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace gelbound {

// The components find the parts of their panels and cells by child name
// ("price", "Panel/text", "Image", "count", "name"). A missing part is left
// alone: a screen set up without it still works.
template <class T>
T* ChildComponent(GameObject* parent, std::string_view path) {
  if (!parent) return nullptr;
  Transform* child = parent->transform.Find(path);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

inline void SetChildText(GameObject* parent, std::string_view path, const std::string& text) {
  if (Text* widget = ChildComponent<Text>(parent, path)) widget->text = text;
}

inline void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace gelbound
