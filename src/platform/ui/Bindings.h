#pragma once

#include <optional>
#include <vector>

#include "platform/core/OperationRegistry.h"

namespace gelbound {

class Component;

// Runs a control's bound calls. A binding written without arguments, on a
// control that has a value (a slider's number, a choice list's index, an
// input's text), receives that value, as controls pass their new state.
void InvokeBindings(const Component& control, const std::vector<Binding>& bindings,
                    const std::optional<OperationArg>& value = std::nullopt);

}  // namespace gelbound
