#pragma once

#include <vector>

namespace gelbound {

class Button;
class GameObject;
class Scene;

// What the lobby screen hands to the screens it opens.
struct LobbyScreen {
  GameObject* root = nullptr;
  Button* openMarket = nullptr;    // its opening binding is the market screen's to add
  Button* openSettings = nullptr;  // likewise for the settings screen
  Button* exit = nullptr;          // opens the quit confirmation
  Button* play = nullptr;
  std::vector<Button*> links;  // each opens its link's confirmation
};

// The lobby, the menu's home screen: difficulty arrows and name, map,
// joystick kind with previews, element and buff choices with markers (the
// bought ones usable), play, remove-ads and consent buttons, the community
// links and exit. Adds the LobbyManager to `controllers`, switched off, for
// the profile load there to switch on.
//
// Pictures: "element/N" (elements 0-4), "buff/N" (buffs 0-1), "joystick/N"
// (kinds 0-2), "ui/frame" (the markers).
LobbyScreen BuildLobbyScreen(Scene& scene, GameObject* canvas, GameObject* controllers);
// The lobby's confirmations, over everything the menu shows: "Quit
// Gelbound?" ("PanelConfirmQuit", "ButtonQuitYes", "ButtonQuitNo") and, for
// each community link, where it goes before the browser opens it.
void BuildLobbyConfirmations(Scene& scene, GameObject* canvas, GameObject* controllers, const LobbyScreen& lobby);

}  // namespace gelbound
