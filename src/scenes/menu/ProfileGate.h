#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Button;
class DataControll;
class GameObject;
class Scene;

// The menu's ways into what needs a profile (the class, inventory and shop
// screens, a run): until a profile has loaded each is shown as a stand-in
// that says "Sign in or register to start playing" and offers the sign-in,
// rather than screens full of zeros.
class ProfileGate : public ComponentOf<ProfileGate> {
 public:
  Ref<DataControll> keeper;
  std::vector<ObjectRef> withProfile;     // the real buttons
  std::vector<ObjectRef> withoutProfile;  // their stand-ins, in the same order

  void Start() override { Follow(); }
  void Update() override { Follow(); }
  void VisitRefs(RefVisitor& visit) override;

 private:
  void Follow();
};

// Builds the gate with its "PanelNeedProfile" dialog over `canvas` and a
// stand-in for each of `openers`, which keep their own bindings.
ProfileGate* GateOnProfile(Scene& scene, GameObject* canvas, DataControll& keeper, const std::vector<Button*>& openers);

}  // namespace gelbound
