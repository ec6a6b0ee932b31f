#include "scenes/overlays/SaveFailureBanner.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/overlays/SaveFailureBannerView.h"

namespace gelbound {

void BuildSaveFailureBanner(Scene& scene) {
  // The root spans the screen only to anchor the panel; it draws nothing and
  // takes no taps. Built last, it lies above the scene's own screens.
  GameObject* root = scene.CreateObject("SaveFailureBanner");
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<SaveFailureBannerView>();

  GameObject* panel = scene.CreateObject("Panel", root);
  panel->AddComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {1280.0f, 56.0f}, {0.5f, 0.0f});
  panel->AddComponent<Image>()->color = Color::Rgb(150, 30, 30, 235);
  GameObject* message = scene.CreateObject("text", panel);
  message->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {1240.0f, 50.0f});
  auto* text = message->AddComponent<Text>();
  text->fontSize = 24;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;

  view->panel = panel;
  view->message = text;
  panel->SetActive(false);
}

}  // namespace gelbound
