/*
 * Lays out the achievements and leaderboards window and wires it to a GameServicesOverlayView on
 * the root. All rows are created up front, because the view only fills, shows or hides the ones it
 * was given. The panel is hidden at the end, while the root stays active so the view can open it
 * later.
 */
#include "scenes/overlays/GameServicesPanel.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/overlays/GameServicesOverlayView.h"
#include "scenes/widgets/MenuWidgets.h"
#include "services/gameservices/GPGSIds.h"

namespace gelbound {

namespace {

// Enough rows for the longer screen, the achievements.
constexpr int kRows = GPGSIds::kAchievementCount;
constexpr float kWindowWidth = 760.0f;
constexpr float kWindowHeight = 680.0f;
constexpr float kRowHeight = 32.0f;
// Row tops are 86, 118, 150 and so on. Sixteen rows end by 86 + 16 x 32 = 598, just above a
// 56-high close button, whose top is at 680 - 24 - 56 = 600; more rows need a taller window or a
// smaller row height.
constexpr float kFirstRowTop = 86.0f;

Text* AddText(GameObject* object, int fontSize, TextAnchor alignment) {
  auto* text = object->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = alignment;
  // Keeps a long name on its own line instead of running into the next row.
  text->wrap = false;
  return text;
}

// Appends to the view's three lists together, so that one index means the same row in each;
// Refresh depends on this. Call it in rising index order, as the index also sets the row's height
// in the window.
void AddRow(Scene& scene, GameObject* window, int index, GameServicesOverlayView& view) {
  GameObject* row = scene.CreateObject("Row" + std::to_string(index), window);
  row->AddComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kFirstRowTop + index * kRowHeight},
                                            {kWindowWidth - 60.0f, kRowHeight - 2.0f}, {0.5f, 0.0f});
  GameObject* name = scene.CreateObject("name", row);
  // The name is held to the left edge and the value to the right: 460 + 220 leaves 20 of the row's
  // 700 between them.
  name->AddComponent<RectTransform>()->Place({0.0f, 0.5f}, {}, {460.0f, kRowHeight}, {0.0f, 0.5f});
  GameObject* value = scene.CreateObject("value", row);
  value->AddComponent<RectTransform>()->Place({1.0f, 0.5f}, {}, {220.0f, kRowHeight}, {1.0f, 0.5f});
  view.rows.emplace_back(row);
  view.rowNames.emplace_back(AddText(name, 22, TextAnchor::MiddleLeft));
  view.rowValues.emplace_back(AddText(value, 22, TextAnchor::MiddleRight));
}

}  // namespace

GameObject* BuildGameServicesOverlay(Scene& scene) {
  GameObject* root = scene.CreateObject("GameServicesOverlay");
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<GameServicesOverlayView>();

  GameObject* panel = scene.CreateObject("GameServicesPanel", root);
  panel->AddComponent<RectTransform>()->Stretch();
  panel->AddComponent<Image>()->color = Color::Rgb(0, 0, 0, 170);
  view->panel = panel;

  GameObject* window = scene.CreateObject("Window", panel);
  window->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {kWindowWidth, kWindowHeight});
  window->AddComponent<Image>()->color = Color::Rgb(36, 40, 60);

  GameObject* title = scene.CreateObject("title", window);
  title->AddComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 20.0f}, {kWindowWidth - 60.0f, 50.0f}, {0.5f, 0.0f});
  Text* titleText = AddText(title, 34, TextAnchor::MiddleCenter);
  titleText->bold = true;
  view->title = titleText;

  for (int i = 0; i < kRows; ++i) AddRow(scene, window, i, *view);

  GameObject* close = scene.CreateObject("ButtonCloseGameServices", window);
  // Under the last row on a phone too, where it takes a fingertip.
  const float closeHeight = PhoneLayout(scene) ? kFingertip : 56.0f;
  close->AddComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -24.0f}, {240.0f, closeHeight}, {0.5f, 1.0f});
  // Dark enough for its white caption to read (4.5:1).
  close->AddComponent<Image>()->color = Color::Rgb(50, 105, 190);
  auto* closeButton = close->AddComponent<Button>();
  // The target is the root because the view sits there, not on the window or the button.
  closeButton->onClick = {{"GameServicesOverlayView.Close()", root}};
  closeButton->cancel = true;
  GameObject* closeLabel = scene.CreateObject("text", close);
  closeLabel->AddComponent<RectTransform>()->Stretch();
  AddText(closeLabel, 26, TextAnchor::MiddleCenter)->text = N_("Close");

  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
