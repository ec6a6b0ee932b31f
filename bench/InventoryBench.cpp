// Rebuilding the inventory screen, as every purchase, sale, equip, discard
// and upgrade does: every cell destroyed and made again from its template,
// the detail view cleared and the whole profile written. Goal: under 1 ms
// per rebuild with 200 pieces and 13 resource stacks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "profile/DataControll.h"
#include "profile/ProfileText.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "scenes/menu/ProgressionScreens.h"

namespace gelbound {
namespace {

class InventoryBenchDevice : public Device {
 public:
  LocalDateTime Now() const override { return {}; }
  char DecimalSeparator() const override { return ','; }
  bool IsNetworkReachable() const override { return false; }
  bool OpenURL(const std::string&) override { return false; }
};

// The menu's controllers with the progression screens, a loaded profile and
// `pieces` inventory pieces beside the 13 resource stacks.
class InventoryMenu {
 public:
  explicit InventoryMenu(int pieces) : engine_(prefs_, device_) {
    engine_.RegisterScene("menu", [](Scene& scene) {
      GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<RectTransform>()->Stretch();
      GameObject* controllers = scene.CreateObject("Controllers");
      controllers->tag = "itemsController";
      controllers->AddComponent<UIdataControll>()->SetEnabled(false);
      controllers->AddComponent<ItemsControll>()->SetEnabled(false);
      controllers->AddComponent<DataControll>();
      BuildProgressionScreens(scene, canvas, *controllers);
    });
    engine_.LoadSceneNow("menu");
    Scene& scene = *engine_.ActiveScene();
    scene.FindObjectOfType<DataControll>()->LoadProfileText("0%000000%0%" + ProfileText::NewProfileBody("Bench"));
    items = scene.FindObjectOfType<ItemsControll>();
    for (int n = 0; n < pieces; ++n) {
      items->AddEquipmentToInv(std::make_shared<Equipment>(n % 24, 1 + n % 20, "st00:74wst02:6,3wst10:11,6w;"));
    }
    for (int id = 0; id < 13; ++id) items->AddResoursToInv(std::make_shared<Item>(id, 10 + id * 7));
    // The screen is open, so the cells are live objects as the player sees them.
    items->ContentIvEq->transform.parent()->gameObject()->SetActive(true);
    engine_.Tick(0.0);
  }

  // One rebuild and the end of its frame, where the old cells go.
  void Rebuild() {
    items->GetUiInventory();
    engine_.ActiveScene()->FlushDestroyed();
  }

  ItemsControll* items = nullptr;

 private:
  MemoryPreferenceStore prefs_;
  InventoryBenchDevice device_;
  Engine engine_;
};

void BM_GetUiInventory(benchmark::State& state) {
  InventoryMenu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) menu.Rebuild();
  state.counters["cells"] = static_cast<double>(menu.items->InventoryCells().size() + 13);
}

BENCHMARK(BM_GetUiInventory)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
