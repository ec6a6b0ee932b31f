/*
 * Switches the start-up panels and buttons and fills the texts that DataControll's fields refer
 * to. Every text and object is tested before it is touched, so a screen set up without one goes on
 * without it. MainMenu and Registration show one of the same two panels and hide the other;
 * Offline ends in MainMenu.
 */
#include "profile/StartupPanels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"

namespace gelbound {

void StartupPanels::Status(const std::string& status) {
  if (keeper_.loadingText) keeper_.loadingText->text = status;
}

void StartupPanels::StatusWithTry(const std::string& status, int trys) {
  // The count is kept even when there is no loadingText to show it.
  keeper_.countTrys = trys;
  Status(Tr(status) + "\n" + Placed(Tr("Try: %1"), {std::to_string(trys)}));
}

void StartupPanels::Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void StartupPanels::ServicesButtons(bool signedIn) {
  constexpr std::size_t kSignInButton = 5;
  for (std::size_t i = 0; i < keeper_.ButtonsDisGoogleNon.size(); ++i) {
    // Signed in, entry 5 gives true != true and hides, while entry 2 gives false != true and
    // shows; signed out, both results turn round.
    Show(keeper_.ButtonsDisGoogleNon[i], (i == kSignInButton) != signedIn);
  }
}

void StartupPanels::MainMenu() {
  Show(keeper_.PanelMainMenu, true);
  Show(keeper_.PunelRegistration, false);
}

void StartupPanels::Registration() {
  Show(keeper_.PanelMainMenu, false);
  Show(keeper_.PunelRegistration, true);
}

void StartupPanels::Offline() {
  ServicesButtons(false);
  Show(keeper_.PunelAboutGooglePlaySave, true);
  Show(keeper_.PanelLoading, false);
  MainMenu();
}

void StartupPanels::Choice(const std::string& deviceDetails, const std::string& cloudDetails) {
  if (keeper_.deviceSaveDetails) keeper_.deviceSaveDetails->text = deviceDetails;
  if (keeper_.cloudSaveDetails) keeper_.cloudSaveDetails->text = cloudDetails;
  Show(keeper_.PanelChooseSave, true);
}

void StartupPanels::CloudUnreadable(bool holdsProfile) {
  Show(keeper_.PanelCloudUnreadable, true);
  Show(keeper_.ButtonPlayOnDevice, holdsProfile);
}

void StartupPanels::RefuseNickname(const std::string& why) {
  if (!keeper_.registrationMessage) return;
  keeper_.registrationMessage->text = why;
  // The window hides the reason again as soon as the player edits the name.
  keeper_.registrationMessage->gameObject()->SetActive(!why.empty());
}

}  // namespace gelbound
