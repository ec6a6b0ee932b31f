#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace gelbound {

class DataControll;

// What the start-up and the cloud save show, on the screens set up in
// DataControll's fields: the status text, the panels and the services
// buttons. It holds nothing; make one where it is needed.
class StartupPanels {
 public:
  explicit StartupPanels(DataControll& keeper) : keeper_(keeper) {}

  void Status(const std::string& status);
  // `status`, "\nTry: " and `trys`, in the language spoken; the try shown
  // becomes countTrys.
  void StatusWithTry(const std::string& status, int trys);
  static void Show(const ObjectRef& object, bool shown);
  // Entries 0 to 4 of ButtonsDisGoogleNon while signed in, else entry 5.
  void ServicesButtons(bool signedIn);
  void MainMenu();
  void Registration();
  // The game gives up on the services: only the sign-in button, the notice
  // about the cloud save, and the main menu.
  void Offline();
  // PanelChooseSave with each side's details.
  void Choice(const std::string& deviceDetails, const std::string& cloudDetails);
  void CloudUnreadable(bool holdsProfile);
  void RefuseNickname(const std::string& why);

 private:
  DataControll& keeper_;
};

}  // namespace gelbound
