// Composing and loading the profile, as every level-up, inventory change and
// start-up does: the new profile, a large one (200 inventory pieces, 13
// resource stacks), and a range of inventory sizes to show the cost grows
// with the text's length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/DataControll.h"
#include "profile/ProfileText.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"

namespace gelbound {
namespace {

class BenchDevice : public Device {
 public:
  LocalDateTime Now() const override { return {}; }
  char DecimalSeparator() const override { return ','; }
  bool IsNetworkReachable() const override { return false; }
  bool OpenURL(const std::string&) override { return false; }
};

void LoadNewProfile(ProfileProgress& progress, ProfileInventory& inventory) {
  progress.ResetProfile();
  inventory.ResetProfile();
  ProfileText::ReadBody(ProfileText::NewProfileBody("Benchmark"), progress, inventory);
}

// A played profile: fractional stat values, and `pieces` inventory pieces of
// three stats each beside the 13 resource stacks.
void Fill(ProfileProgress& progress, ProfileInventory& inventory, int pieces) {
  LoadNewProfile(progress, inventory);
  for (int c = 0; c < kClassCount; ++c) {
    for (int s = 0; s < kStatCount; ++s) progress.ClassStateParam[c][s] += 0.1 * s + 0.37;
  }
  for (int n = 0; n < pieces; ++n) {
    inventory.AddEquipmentToInv(std::make_shared<Equipment>(n % 24, 1 + n % 20, "st00:74wst02:6,3wst10:11,6w;"));
  }
  for (int id = 0; id < 13; ++id) inventory.AddResoursToInv(std::make_shared<Item>(id, 10 + id * 7));
}

struct Holders {
  ProfileProgress progress;
  ProfileInventory inventory;
};

void BM_ComposeText(benchmark::State& state) {
  Holders h;
  Fill(h.progress, h.inventory, static_cast<int>(state.range(0)));
  const ProfileHead head;
  std::size_t length = 0;
  for (auto _ : state) {
    std::string text = ProfileText::Compose(head, h.progress, h.inventory, ',');
    length = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["chars"] = static_cast<double>(length);
  state.SetComplexityN(static_cast<benchmark::IterationCount>(length));
}

void BM_LoadText(benchmark::State& state) {
  Holders h;
  Fill(h.progress, h.inventory, static_cast<int>(state.range(0)));
  const std::string body = ProfileText::Split(ProfileText::Compose({}, h.progress, h.inventory, ','))[3];
  for (auto _ : state) {
    h.progress.ResetProfile();
    h.inventory.ResetProfile();
    benchmark::DoNotOptimize(ProfileText::ReadBody(body, h.progress, h.inventory));
  }
  state.counters["chars"] = static_cast<double>(body.size());
  state.SetComplexityN(static_cast<benchmark::IterationCount>(body.size()));
}

BENCHMARK(BM_ComposeText)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadText)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// The menu's own operations, preference store included: compose
// (GetAllDataToString) and the start-up's load of "DATA" (LoadProfileText).
class Menu {
 public:
  static constexpr int kNew = -1;

  // kNew: the new profile as generated; otherwise a played one with `pieces` in the inventory.
  explicit Menu(int pieces) : engine_(prefs_, device_) {
    engine_.RegisterScene("menu", [](Scene& scene) {
      GameObject* object = scene.CreateObject("Menu");
      object->AddComponent<DataControll>();
      object->AddComponent<UIdataControll>()->SetEnabled(false);
      object->AddComponent<ItemsControll>()->SetEnabled(false);
    });
    engine_.LoadSceneNow("menu");
    keeper = engine_.ActiveScene()->FindObjectOfType<DataControll>();
    keeper->GenerateNewProfile("Benchmark");
    keeper->PublicData();
    auto* ui = engine_.ActiveScene()->FindObjectOfType<UIdataControll>();
    auto* items = engine_.ActiveScene()->FindObjectOfType<ItemsControll>();
    if (pieces != kNew) Fill(*ui, *items, pieces);
    keeper->GetAllDataToString();
    stored = keeper->mainData;
  }

  DataControll* keeper = nullptr;
  std::string stored;

 private:
  MemoryPreferenceStore prefs_;
  BenchDevice device_;
  Engine engine_;
};

void BM_MenuCompose(benchmark::State& state) {
  Menu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) menu.keeper->GetAllDataToString();
  state.counters["chars"] = static_cast<double>(menu.stored.size());
}

void BM_MenuLoad(benchmark::State& state) {
  Menu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(menu.keeper->LoadProfileText(menu.stored));
  state.counters["chars"] = static_cast<double>(menu.stored.size());
}

// The new profile, and the large one.
BENCHMARK(BM_MenuCompose)->Arg(Menu::kNew)->Arg(200);
BENCHMARK(BM_MenuLoad)->Arg(Menu::kNew)->Arg(200);

}  // namespace
}  // namespace gelbound
