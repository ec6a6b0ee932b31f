/*
 * Builds the notice's widgets and hands the panel and its text to a NotificationNoticeView on the
 * root. The close button calls back into that view by operation name, so the string and the root
 * as its target must stay in step with where the view sits.
 */
#include "scenes/overlays/NotificationNotice.h"

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/overlays/NotificationNoticeView.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

GameObject* BuildNotificationNotice(Scene& scene, GameObject* canvas) {
  // The root only spans the screen to anchor the panel; it draws nothing and
  // takes no taps, so the screen beneath stays usable.
  GameObject* root = scene.CreateObject("NotificationNotice", canvas);
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<NotificationNoticeView>();

  GameObject* panel = scene.CreateObject("Panel", root);
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 24.0f}, {660.0f, 120.0f}, {0.5f, 0.0f});
  panel->AddComponent<Image>()->color = Color::Rgb(30, 36, 58, 235);

  GameObject* message = scene.CreateObject("text", panel);
  // Ends at 24 + 470 = 494, while the close button starts at 660 - 20 - 130 = 510, so a full line
  // of text stops 16 short of it.
  message->AddComponent<RectTransform>()->Place({0.0f, 0.5f}, {24.0f, 0.0f}, {470.0f, 100.0f}, {0.0f, 0.5f});
  auto* text = message->AddComponent<Text>();
  text->fontSize = 26;
  text->alignment = TextAnchor::MiddleLeft;

  GameObject* close = scene.CreateObject("Close", panel);
  const float closeHeight = PhoneLayout(scene) ? kFingertip : 64.0f;
  close->AddComponent<RectTransform>()->Place({1.0f, 0.5f}, {-20.0f, 0.0f}, {130.0f, closeHeight}, {1.0f, 0.5f});
  close->AddComponent<Image>()->color = Color::Rgb(90, 170, 80);
  auto* closeButton = close->AddComponent<Button>();
  closeButton->onClick.push_back({"NotificationNoticeView.Close()", root});
  closeButton->cancel = true;
  GameObject* closeLabel = scene.CreateObject("text", close);
  closeLabel->AddComponent<RectTransform>()->Stretch();
  auto* label = closeLabel->AddComponent<Text>();
  label->text = N_("OK");
  label->bold = true;

  view->panel = panel;
  view->message = text;
  // Only the panel is hidden: the root carries the view and must stay active for it to bring the
  // panel back.
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
