/*
 * Builds the layer between a run's world and its HUD, on one canvas that also carries the
 * components driving it. The builders make the widgets and hand them to those components, together
 * with the player or the camera they work from. The vignette is added before the boss rows so that
 * the rows draw over it.
 */
#include "scenes/run/RunView.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "run/MovePlayer.h"
#include "scenes/run/BossBars.h"
#include "scenes/run/DangerVignette.h"
#include "scenes/run/ViewShake.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr int kBossRows = 4;
constexpr float kBossBarWidth = 440.0f;
constexpr float kBossRowHeight = 46.0f;
constexpr float kBossRowsTop = 100.0f;  // under the wave title and its seconds
constexpr float kArrowSize = 64.0f;
constexpr Color kBossFill = Color::Rgb(196, 60, 220);
constexpr Color kBossName = Color::Rgb(255, 214, 90);

void AddVignette(Scene& scene, GameObject* canvas, MovePlayer& player) {
  GameObject* edge = AddFill(scene, canvas, "Vignette");
  auto* image = edge->AddComponent<Image>();
  image->sprite = "ui/vignette";
  // Fully transparent until DangerVignette shows it. The picture fills the canvas, so it must not
  // be a raycast target, or it could take touches meant for what lies beneath.
  image->color = Color::Rgb(255, 255, 255, 0);
  image->raycastTarget = false;
  auto* vignette = canvas->AddComponent<DangerVignette>();
  vignette->player = &player;
  vignette->image = image;
}

void AddBossRows(Scene& scene, GameObject* canvas, Camera* camera) {
  auto* bars = canvas->AddComponent<BossBars>();
  bars->camera = camera;
  for (int row = 0; row < kBossRows; ++row) {
    const std::string id = std::to_string(row);
    // Centred on the reference width and stacked downwards: the four tops are at 100, 146, 192 and
    // 238, and each panel is 38 high, which leaves a gap of 8.
    const Box box{(RectTransform::kReferenceWidth - kBossBarWidth) / 2, kBossRowsTop + row * kBossRowHeight,
                  kBossBarWidth, kBossRowHeight - 8};
    GameObject* panel = AddImage(scene, canvas, "BossBar" + id, box, Color::Rgb(20, 18, 32, 230));
    panel->GetComponent<Image>()->raycastTarget = false;
    GameObject* fill = AddImage(scene, panel, "bar", {4, 4, box.width - 8, box.height - 8}, kBossFill);
    fill->GetComponent<Image>()->raycastTarget = false;
    auto* slider = fill->AddComponent<Slider>();
    // A full bar is 1, so the slider takes a share and not health points.
    slider->maxValue = 1;
    slider->SetValueWithoutNotify(1);
    Text* name = AddLabel(scene, panel, "name", {0, 0, box.width, box.height}, "", 24);
    name->bold = true;
    name->color = kBossName;
    panel->SetActive(false);
    // The arrow hangs from the canvas, not from the row's panel, so it can be shown, hidden and
    // moved apart from the bar.
    GameObject* arrow =
        AddIcon(scene, canvas, "BossArrow" + id, {0, 0, kArrowSize, kArrowSize}, "ui/pointer/0")->gameObject();
    arrow->SetActive(false);
    // The four lists run in parallel: entry n of each belongs to row n, so they have to be filled
    // together.
    bars->rows.emplace_back(panel);
    bars->names.emplace_back(name);
    bars->bars.emplace_back(slider);
    bars->arrows.emplace_back(arrow->GetComponent<Image>());
  }
}

}  // namespace

GameObject* BuildRunView(Scene& scene, MovePlayer& player, GameObject* camera) {
  GameObject* canvas = scene.CreateObject("RunView");
  canvas->AddComponent<RectTransform>()->Stretch();
  AddVignette(scene, canvas, player);
  // The camera object needs a Camera component, as the one from BuildRunCamera has; without it the
  // boss rows and the shake would both be given null.
  Camera* view = camera->GetComponent<Camera>();
  AddBossRows(scene, canvas, view);
  auto* shake = canvas->AddComponent<ViewShake>();
  shake->camera = view;
  shake->player = &player;
  return canvas;
}

}  // namespace gelbound
