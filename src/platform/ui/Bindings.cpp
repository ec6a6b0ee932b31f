/*
 * Parses each binding's label into a call, fills in the control's value where it fits, and has the
 * scene's operations run it on the binding's target. A failure is logged with the control's path,
 * and the bindings after it still get their turn.
 */
#include "platform/ui/Bindings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Scene.h"

namespace gelbound {

void InvokeBindings(const Component& control, const std::vector<Binding>& bindings,
                    const std::optional<OperationArg>& value) {
  // A binding may load a scene or destroy the control; take copies first.
  const std::vector<Binding> calls = bindings;
  for (const Binding& binding : calls) {
    std::string error;
    auto call = OperationCall::Parse(binding.label, &error);
    if (!call) {
      Debug::LogError(control.gameObject()->Path() + ": bad binding \"" + binding.label + "\": " + error);
      continue;
    }
    // Arguments written in the label win over the control's value.
    if (call->args.empty() && value) call->args.push_back(*value);
    Scene& scene = control.GetScene();
    if (!scene.Operations().Invoke(*call, scene, binding.target.get(), &error)) {
      Debug::LogError(control.gameObject()->Path() + ": " + binding.label + ": " + error);
    }
  }
}

}  // namespace gelbound
