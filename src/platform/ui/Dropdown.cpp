/*
 * Keeps the chosen index within the options and runs the bound calls only when a set really
 * changes it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Bindings.h"

namespace gelbound {

int Dropdown::Clamped(int index) const {
  // An empty list would give the clamp an upper bound of -1, below its lower one.
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
  const int next = Clamped(index);
  if (next == value_) return;
  value_ = next;
  InvokeBindings(*this, onValueChanged, OperationArg{value_});
}

void Dropdown::SetValueWithoutNotify(int index) { value_ = Clamped(index); }

void Dropdown::VisitRefs(RefVisitor& visit) {
  for (Binding& b : onValueChanged) visit(b.target);
}

}  // namespace gelbound
