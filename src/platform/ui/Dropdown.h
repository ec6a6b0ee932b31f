#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

// A choice list: one option chosen by index.
class Dropdown : public ComponentOf<Dropdown> {
 public:
  struct Option {
    std::string text;
    std::string image;  // picture id shown beside the text, may be empty
  };

  std::vector<Option> options;
  bool interactable = true;
  std::vector<Binding> onValueChanged;
  bool expanded = false;  // the frontend's open list

  int value() const { return value_; }
  // Clamps to the options; a change runs the bound calls with the index.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void VisitRefs(RefVisitor& visit) override;

 private:
  int Clamped(int index) const;
  int value_ = 0;
};

}  // namespace gelbound
