/*
 * Builds the object that holds a scene's adverts and the buttons that offer a rewarded one.
 * BuildAdverts hands over the unit ids, which the components read in OnEnable to create their
 * adverts. A button's press reaches RewAd as a named operation carrying the reward id, and a
 * RewAdButton on the same object is given the button, its label and its caption.
 */
#include "scenes/services/Advertising.h"

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "services/adverts/AdUnitIds.h"
#include "services/adverts/InterAd.h"
#include "services/adverts/RewAd.h"
#include "services/adverts/RewAdButton.h"

namespace gelbound {

GameObject* BuildAdverts(Scene& scene, bool interstitial, GameObject* player) {
  const AdUnitIds units = AdUnitIds::FromSettings(scene.GetEngine().GetSettings());
  GameObject* ads = scene.CreateObject("Ads");
  if (interstitial) ads->AddComponent<InterAd>()->interstitialUnitId = units.interstitial;
  auto* rewarded = ads->AddComponent<RewAd>();
  rewarded->RewardedUnitId = units.rewarded;
  rewarded->_player = player;
  return ads;
}

Button* AddRewardedAdButton(Scene& scene, GameObject* parent, const std::string& name, Box box,
                            const std::string& caption, RewAd& rewAd, int rewardId) {
  Button* button = AddButton(scene, parent, name, box, caption, "RewAd.ShowAd(" + std::to_string(rewardId) + ")",
                             rewAd.gameObject(), menu_colors::Accent);
  auto* keeper = button->gameObject()->AddComponent<RewAdButton>();
  keeper->rewAd = &rewAd;
  keeper->button = button;
  // AddButton makes the "text" child only for a caption that is not empty, so this needs a real
  // caption.
  keeper->label = button->gameObject()->transform.Find("text")->gameObject()->GetComponent<Text>();
  keeper->readyText = caption;
  // Until its first frame shows otherwise, no advert has loaded.
  button->interactable = false;
  keeper->label->text = RewAdButton::kNoAdvertText;
  return button;
}

}  // namespace gelbound
